# A brush of light: overlapping breaths of air, with a slow shimmer on top.
loop=1.6 loudness=-22 room=40
for start in 0 0.4 0.8 1.2; do
  swell $start -4 0.8 pinknoise bandpass 2400 1.2q
done
swell 0 -4 0.8 'sine 587' tremolo 10 50
swell 0.4 -6 0.8 'sine 880' tremolo 10 50
swell 0.8 -5 0.8 'sine 784' tremolo 10 50
swell 1.2 -8 0.8 'sine 1175' tremolo 10 50

# A latch, then wood sliding up.
loudness=-15.2
hit 0 -3 0.05 'triangle 700-450'
swell 0.03 -6 0.45 'sawtooth 85/150' tremolo 28 80 bandpass 520 1.5q
swell 0.03 -9 0.45 brownnoise lowpass 1100
notes 0.25 -2 108 'G2 c4' fade h 0 0.55 0.3

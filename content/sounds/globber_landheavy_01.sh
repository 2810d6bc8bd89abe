# Jelly: a splat, a wobble and a bubble.
loudness=-14.5
hit 0 -3 0.1 pinknoise bandpass 1500 1.5q
hit 0 0 0.12 'sine 520/130'
hit 0.07 -2 0.4 'sine 200/380' tremolo 17 95
hit 0.24 -10 0.06 'sine 600/1300'

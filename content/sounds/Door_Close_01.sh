# Wood sliding down on to its sill.
loudness=-13.7 headroom=1.4
swell 0 -8 0.28 'sawtooth 140-85' tremolo 28 80 bandpass 480 1.5q
hit 0.22 0 0.2 'sine 190/75'
hit 0.22 -5 0.09 pinknoise bandpass 650 1q
hit 0.33 -11 0.04 'triangle 620-480'

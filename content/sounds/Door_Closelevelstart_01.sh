# The first gate shuts behind him: ready, go.
loudness=-16.3 room=25
swell 0 -9 0.35 'sawtooth 120-65' tremolo 22 80 bandpass 400 1.5q
hit 0.28 0 0.35 'sine 160/55'
hit 0.28 -5 0.14 pinknoise bandpass 480 1q
notes 0.48 -4 108 'G3 d6' fade h 0 0.6 0.3

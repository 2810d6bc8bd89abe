# The rope runs out, and Tarrin whistles a sleepy hello.
room=30 loudness=-16.1
swell 0 -11 0.7 pinknoise bandpass 1700 3q tremolo 21 90
swell 0 -10 0.7 'sine 1100/450'
notes 0.3 0 79 'g4 e3 g7' fade h 0 1.0 0.25

# The rope creaks under two, and he whistles "here we are".
room=30 loudness=-16.4
swell 0 -10 0.7 'sawtooth 190-120' tremolo 15 90 bandpass 800 2q
notes 0.2 0 79 "e3 g3 c'8" fade h 0 1.0 0.25
notes 0.5 -7 46 '[CGe]10' fade h 0 0.8 0.5

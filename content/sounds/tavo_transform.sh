# The seed-lamp opens, gathers itself and flashes.
room=35 loudness=-16.8
notes 0 -2 46 "G, C D E G c d e g c' d' e'4" fade h 0 1.2 0.5
swell 0 -10 0.8 'triangle 130/1050' tremolo 18 60
swell 0.2 -13 0.7 pinknoise bandpass 3500 0.7q
notes 0.6 0 8 "[cegc']14" fade h 0 1.0 0.7
hit 0.6 -3 0.4 'sine 180/65'

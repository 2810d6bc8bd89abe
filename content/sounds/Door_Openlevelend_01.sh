# The last gate opens on light.
room=45 loudness=-16.7
hit 0 -5 0.06 'triangle 600-380'
swell 0.03 -10 0.6 'sawtooth 70/140' tremolo 24 80 bandpass 450 1.5q
notes 0.1 0 46 "G c d e g [ec']12" fade h 0 1.3 0.7
notes 0.3 -8 8 "[g'c'']12" fade h 0 1.0 0.7

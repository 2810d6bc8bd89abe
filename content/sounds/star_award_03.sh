# The third star, with a harp under it.
room=45 loudness=-17.3
notes 0 0 8 "g c' e' g' [e'c'']16" fade h 0 1.6 1.0
notes 0 -4 46 'C G c e [gc]16' fade h 0 1.6 1.0
hit 0 -7 0.15 'sine 300/780'
swell 0.1 -20 0.8 whitenoise highpass 7000

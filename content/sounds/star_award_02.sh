# The second star.
room=35 loudness=-16.6
notes 0 0 8 "e g c' [ge']8" fade h 0 1.0 0.6
hit 0 -7 0.15 'sine 250/660'
swell 0.05 -22 0.5 whitenoise highpass 7000

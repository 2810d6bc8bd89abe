# Each star rings higher and longer than the one before.
room=35 loudness=-16.2
notes 0 0 8 "c e [gc']8" fade h 0 0.9 0.6
hit 0 -7 0.15 'sine 200/520'
swell 0.05 -24 0.4 whitenoise highpass 7000

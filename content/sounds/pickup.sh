# Two small bells. It is heard in quick runs, so it is short and in tune with most of the music.
loudness=-15.4 room=20
notes 0 0 8 "g d'4" fade h 0 0.4 0.3
hit 0.05 -11 0.25 'sine 2349'
hit 0 -9 0.05 'sine 500/900'

# A wooden button, knocked upwards.
loudness=-14
notes 0 0 12 "g c'2" fade h 0 0.3 0.2
hit 0 -8 0.05 'sine 520/260'

# The same wood, stepping down.
loudness=-14.7
notes 0 0 12 'e3/2 G2' fade h 0 0.35 0.2
hit 0 -8 0.06 'sine 330/170'

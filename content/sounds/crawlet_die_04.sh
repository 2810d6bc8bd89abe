# A shell pops and its owner whistles off.
loudness=-14.3
hit 0 0 0.07 'sine 300/950'
hit 0 -6 0.06 whitenoise bandpass 2300 2q
hit 0.07 -3 0.45 'triangle 1050-300' tremolo 15 60
notes 0.2 -9 115 'g e3/2 c2' fade h 0 0.35 0.1

# A coil lets go.
loudness=-14.4
hit 0 0 0.45 'triangle 150/620' tremolo 26 75
hit 0 -10 0.35 'sawtooth 302/1250' tremolo 26 90 lowpass 2200
hit 0 -6 0.07 'sine 170/90'

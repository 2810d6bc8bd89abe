# The light settles.
loudness=-11.1
hit 0 0 0.14 'sine 880/520'
hit 0.03 -8 0.16 'sine 587'
hit 0 -15 0.06 pinknoise bandpass 1800 1q

# Bricks burst and tumble.
loudness=-15.1
hit 0 0 0.25 'sine 170/55' overdrive 12
hit 0 0 0.45 pinknoise lowpass 2600 tremolo 23 60
hit 0.13 -7 0.06 whitenoise bandpass 1100 4q
hit 0.22 -9 0.06 whitenoise bandpass 800 4q
hit 0.29 -12 0.05 whitenoise bandpass 1500 4q
hit 0.41 -15 0.05 whitenoise bandpass 950 4q

# A crack overhead, then a rain of grit.
room=25 loudness=-16.1
hit 0 -1 0.07 whitenoise bandpass 1800 0.8q
hit 0 0 0.35 'sine 120/42' overdrive 18
hit 0.02 -2 0.6 brownnoise lowpass 1200 tremolo 14 60
swell 0.12 -14 0.6 pinknoise bandpass 3200 1q tremolo 27 90
hit 0.36 -11 0.06 whitenoise bandpass 700 4q
hit 0.52 -14 0.05 whitenoise bandpass 1250 4q

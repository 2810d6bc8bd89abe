# A bolt leaves, with a little thunder behind it.
loudness=-13.6
hit 0 0 0.26 'sawtooth 1500-190' lowpass 3200 tremolo 55 50
hit 0 -9 0.18 whitenoise bandpass 4200 1.5q tremolo 60 100
hit 0.03 -7 0.35 brownnoise lowpass 420

# The same current only tickles a thundercloud.
loudness=-15.1
swell 0 -2 0.4 'sawtooth 147/294' tremolo 26 70 lowpass 1400
hit 0.02 -9 0.35 whitenoise bandpass 5000 2q tremolo 31 100
hit 0.14 -4 0.3 'sine 880/1320' tremolo 22 60

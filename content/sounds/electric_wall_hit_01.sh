# A buzzing jolt and a spit of sparks.
loudness=-14.4 headroom=1.4
hit 0 0 0.55 'sawtooth 140-70' tremolo 34 85 lowpass 2800
hit 0 -5 0.4 whitenoise bandpass 3200 0.8q tremolo 47 100
hit 0.03 -4 0.14 'square 1500-200' lowpass 3500

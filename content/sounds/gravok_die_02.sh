# Three sinking croaks, a thud, and the steam goes out of him.
room=30 loudness=-17.4
swell 0 -2 0.22 'sawtooth 150-120' tremolo 30 85 bandpass 600 1q
swell 0.22 -2 0.24 'sawtooth 125-98' tremolo 27 85 bandpass 500 1q
swell 0.46 -1 0.5 'sawtooth 104-50' tremolo 22 85 bandpass 400 1q
hit 0.85 0 0.6 'sine 130/38' overdrive 14
hit 0.85 -4 0.7 brownnoise lowpass 900
hit 0.95 -14 0.9 whitenoise bandpass 4500 0.8q

# A croak, and the furnace coughs.
loudness=-15.2
swell 0 -2 0.2 'sawtooth 75/110' tremolo 32 90 bandpass 420 1q
hit 0.1 0 0.6 pinknoise lowpass 1500 tremolo 19 35
hit 0.1 -4 0.25 'sine 170/70'

# Stone on stone, and his springs shudder.
loudness=-15.8
hit 0 0 0.4 'sine 130/42' overdrive 16
hit 0 -3 0.16 pinknoise bandpass 750 1q
hit 0.05 -10 0.45 'triangle 260-190' tremolo 24 95
hit 0.17 -14 0.04 whitenoise bandpass 1900 3q

# A swish, then the sole of a very large foot.
loudness=-12.8
swell 0 -7 0.13 pinknoise bandpass 2000 1q
hit 0.07 0 0.2 'sine 340/75' overdrive 12
hit 0.09 -2 0.08 whitenoise bandpass 1500 0.8q

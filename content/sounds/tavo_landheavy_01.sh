# A small bump, a rustle and a dazed wobble.
loudness=-13.1
hit 0 0 0.18 'sine 230/80'
hit 0 -7 0.14 pinknoise bandpass 1100 0.7q
hit 0.1 -11 0.3 'sine 700/480' tremolo 14 80

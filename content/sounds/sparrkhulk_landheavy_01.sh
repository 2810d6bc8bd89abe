# Someone big comes down on both feet.
loudness=-15.2
hit 0 0 0.35 'sine 160/48' overdrive 14
hit 0.07 -4 0.25 'triangle 190-60'
hit 0 -5 0.5 brownnoise lowpass 800

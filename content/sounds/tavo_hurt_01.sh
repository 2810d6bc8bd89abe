# A yip, more surprised than hurt.
loudness=-13.8
swell 0 -1 0.09 'triangle 620/1250'
hit 0.065 0 0.3 'triangle 1250-480' tremolo 24 40
hit 0.065 -13 0.2 'sawtooth 1250-660' lowpass 3000
hit 0 -6 0.1 'sine 220/100'

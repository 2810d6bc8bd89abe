# The light catches.
loudness=-12.4
hit 0 0 0.16 'sine 440/1175'
hit 0.04 -9 0.2 'sine 1760'
hit 0 -12 0.08 pinknoise bandpass 3000 1q

# Duller beads, running down.
loop=0.4 loudness=-19
hit 0.01 0 0.09 'triangle 587'
hit 0.11 -1 0.09 'triangle 523'
hit 0.21 0 0.09 'triangle 440'
hit 0.31 -1 0.09 'triangle 392'

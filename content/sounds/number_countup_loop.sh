# Beads running up a string.
loop=0.4 loudness=-19
hit 0.01 0 0.07 'sine 784'
hit 0.09 -2 0.07 'sine 880'
hit 0.17 -1 0.07 'sine 1047'
hit 0.25 -2 0.07 'sine 1175'
hit 0.33 -2 0.07 'sine 1319'

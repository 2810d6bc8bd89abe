# Horns meet shell: a hollow bonk.
loudness=-12.8
notes 0 0 115 'C4' fade h 0 0.3 0.2
hit 0 -1 0.25 'sine 260/70' overdrive 10
hit 0.02 -8 0.3 'triangle 415-370' tremolo 30 70

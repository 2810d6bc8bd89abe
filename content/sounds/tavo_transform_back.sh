# The spell runs out, and a fox pops out of it.
room=30 loudness=-15.6
notes 0 -1 46 "e' c' a g e c G4" fade h 0 0.8 0.4
swell 0 -10 0.45 'triangle 900-200' tremolo 16 60
hit 0.38 0 0.12 'sine 260/700'

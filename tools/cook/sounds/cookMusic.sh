# Cooks one ABC score into an MP3. A score with the line "% loop" is made to repeat without a seam.

. "$(dirname "$0")/studio.sh"

# The time to the end of the last bar that has a note in it.
scoreSeconds() {
  local metre tempo
  metre=$(sed -n 's/^M://p' "$source")
  tempo=$(sed -n 's|^Q:1/4=||p' "$source")
  [[ $tempo =~ ^[0-9]+$ ]] || fail "a loop needs one tempo, written Q:1/4=N"
  midi2abc "$work/score.mid" -midigram | awk -v beatsPerBar="$(calc "4 * $metre")" -v tempo="$tempo" '
    /^Header/ { ticksPerBeat = $NF }
    NF == 6 && $1 > lastNote { lastNote = $1 }
    END { printf "%.6f", (int(lastNote / ticksPerBeat / beatsPerBar) + 1) * beatsPerBar * 60 / tempo }'
}

perform "$source" "$work/score.mid" "$work/dry.wav"
sox "$work/dry.wav" "$work/hall.wav" highpass 40 pad 0 3 reverb 45 60 80 100 15 -4

# Every piece sounds equally loud, a loop as much as the jingle that takes its place; the effects stand over them.
if grep -qx '% loop' "$source"; then
  seconds=$(scoreSeconds)
  wrap "$work/hall.wav" "$work/cut.wav" "$seconds"
else
  finish "$work/hall.wav" "$work/cut.wav"
fi
master "$work/cut.wav" "$work/master.wav" LUFS -22.6

# LAME notes in the first frame how much silence it adds at each end, and the game's decoder drops it again.
lame --quiet -V 4 --resample 44.1 "$work/master.wav" "$output"

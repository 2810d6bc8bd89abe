# Cooks one recipe into a mono WAV. The words of a recipe are described in content/sounds/README.md.

. "$(dirname "$0")/studio.sh"

layers=()
loudness=-13
room=12
loop=
# The game turns effects down a little, so they may come nearer full scale than the music.
headroom=2

# Keeps layer.wav as a layer: START DB [EFFECT...]
keep() {
  local file=$work/layer${#layers[@]}.wav start=$1 level=$2
  shift 2
  sox "$work/layer.wav" "$file" remix - norm -20 "$@" norm $((level - 20)) pad "$start"
  layers+=(-v 1 "$file")
}

# $2 is split into sox's words on purpose.
synthesise() { sox -r $rate -c 1 -n -b 32 "$work/layer.wav" synth "$1" $2; }

hit() {
  local decay=(fade t 0 -0 "$(calc "$3 - 0.001")")
  synthesise "$3" "$4"
  keep "$1" "$2" "${@:5}" fade h 0.003 "${decay[@]}" "${decay[@]}" "${decay[@]}"
}

swell() {
  local half
  half=$(calc "$3 / 2 - 0.001")
  synthesise "$3" "$4"
  keep "$1" "$2" "${@:5}" fade h "$half" -0 "$half"
}

notes() {
  local instrument="program $3"
  [[ $3 != drums ]] || instrument="channel 10"
  printf '%s\n' X:1 T:Effect M:none L:1/16 Q:1/4=300 K:C "%%MIDI $instrument" "%%MIDI beat 100 100 100 1" "$4" \
    >"$work/notes.abc"
  perform "$work/notes.abc" "$work/notes.mid" "$work/layer.wav"
  keep "$1" "$2" silence 1 1s -70d "${@:5}"
}

. "$source"
((${#layers[@]} > 0)) || fail "the recipe has no layers"

# sox will not mix fewer than two files.
sox -r $rate -c 1 -n "$work/silence.wav" trim 0 0.01
sox -m "${layers[@]}" -v 1 "$work/silence.wav" "$work/mix.wav" pad 0 1 highpass 45 reverb "$room" 70 50 0 0 -8
if [[ $loop ]]; then
  wrap "$work/mix.wav" "$work/cut.wav" "$loop"
else
  # The game fades every start in over 15 ms, so a knock in the first of them is heard softer anyway. The file
  # takes the same fade, so that the knock does not hold the rest of the sound under full scale.
  finish "$work/mix.wav" "$work/whole.wav"
  sox "$work/whole.wav" "$work/cut.wav" fade h 0.015
fi
# Its loudest instants are held down a little, a few milliseconds ahead, so that a knock or a crack stands out by
# its body and not by a peak that the sum has no room for.
sox "$work/cut.wav" "$work/held.wav" compand 0.001,0.05 -15,-15,0,-9 0 -90 0.001
master "$work/held.wav" "$output" "RMS Pk" "$loudness"

# What cookMusic.sh and cookEffect.sh share. Both take: SOUND_FONT SOURCE OUTPUT LOUDNESS_TOOL.

set -euo pipefail
export LC_ALL=C

soundFont=$1 source=$2 output=$3 loudnessTool=$4
rate=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$(dirname "$output")"

fail() {
  echo "$source: $*" >&2
  exit 1
}

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# The same noise on every run, and no dither, so that silence is silent.
sox() { command sox -R -D -V1 "$@"; }

# perform SCORE MIDI WAV: plays a score, dry and quietly enough never to clip. A bar of the wrong length
# only draws a warning from abc2midi, but would put the voices out of step.
perform() {
  local report
  report=$(abc2midi "$1" -o "$2" 2>&1) || fail "$report"
  if grep -E 'Error|Warning' <<<"$report" >&2; then fail "the score has mistakes"; fi
  fluidsynth -niq -R0 -C0 -g 0.3 -r $rate -O s32 -o synth.dynamic-sample-loading=1 -F "$3" "$soundFont" "$2"
}

# wrap IN OUT SECONDS: cuts a loop to length and lays what rings on past its end over its start, just as
# it would sound if the players went round again.
wrap() {
  local samples
  samples=$(calc "$3 * $rate + 0.5")
  samples=${samples%.*}s
  sox "$1" "$work/body.wav" pad 0 "$samples" trim 0 "$samples"
  sox "$1" "$work/tail.wav" pad 0 "$samples" trim "$samples" "$samples"
  sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$2"
}

# finish IN OUT: ends a sound that plays once where it has died away.
finish() { sox "$1" "$2" norm -3 reverse silence 1 1s -56d fade h 0.03 reverse fade h 0.001; }

# master IN OUT MEASURE DB: writes 16 bits with a line of `sox stats`, or LUFS as heard in mono, brought to
# that level, or as near as leaves the peaks $headroom dB of room. The game fades every start in over 15 ms, so a
# peak within them counts only as loud as it is heard; the file itself never clips.
headroom=3
master() {
  local gain most whole
  if [[ $3 == LUFS ]]; then
    gain=$(calc "$4 - $(sox "$1" -t f32 -c 1 - | "$loudnessTool" $rate)")
  else
    # Deep bass counts for little, as it does to the ear. Stats skips a quarter second while it settles.
    gain=$(sox "$1" -n highpass -1 150 pad 0.3 stats 2>&1 | awk -v measure="^$3 dB" -v wanted="$4" '
      $0 ~ measure { print wanted - $4 }')
  fi
  most=$(sox "$1" -n fade h 0.015 stats 2>&1 | awk -v room="$headroom" '/^Pk lev dB/ { print -room - $4 }')
  whole=$(sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print -0.1 - $4 }')
  most=$(calc "($most < $whole ? $most : $whole)")
  sox "$1" -b 16 "$2" gain "$(calc "($gain < $most ? $gain : $most)")"
}

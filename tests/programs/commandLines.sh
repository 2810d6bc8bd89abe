#!/usr/bin/env bash
# The two programs as a script or a user meets them. Usage: commandLines.sh BUILD_FOLDER
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$scratch XDG_DATA_HOME=$scratch

fail() { echo "FAILED: $*" >&2; exit 1; }

# refuses PATTERN COMMAND...: the command fails, and says why in one line.
refuses() {
  local pattern=$1 said
  shift
  if said=$(timeout 20 "$@" 2>&1 >/dev/null); then fail "$* succeeded"; else status=$?; fi
  [[ $said == *$pattern* && $said != *$'\n'* ]] || fail "$* said: $said"
}

refuses --display "$build/dravel" --display 12
refuses --bogus "$build/dravel" --bogus
refuses "cannot open a display" "$build/dravel"
# A choice asked for by name that is not on offer is named with those that are, as any wrong option is, even
# a language that the game would show in English were it the user's own.
for program in "$build/dravel" "$build/dravel-replay -"; do
  for wrong in "--platform nokia:{iphone,android,linux}" "--language de:{en,fr,es,it,tr,ru,ar,tk,hr,sr}" \
    "--language xx:{en,fr,es,it,tr,ru,ar,tk,hr,sr}"; do
    option=${wrong%%:*}
    refuses "${option% *}: ${option#* } not in ${wrong#*:}" $program --verbose $option
    [[ $status == 2 ]] || fail "$program $option ended with $status"
  done
done
cp "$build/dravel" "$scratch"
refuses "no data folder" "$scratch/dravel"
refuses --level "$build/dravel-replay" --level 4-1 -
refuses --flag "$build/dravel-replay" --flag nonsense -
refuses "-:2: unknown command" "$build/dravel-replay" - <<<$'wait 1\njump'
refuses "-:1: screen = 6 not reached" "$build/dravel-replay" - <<<'until screen 6 10'
refuses "-:1: wrong number" "$build/dravel-replay" - <<<'stroke 0 0 10 10 20'
refuses '-:2: "1e99" lies off every display' "$build/dravel-replay" - <<<$'wait 1\nstroke 0 0 1e99 1e99'

# A sound of no channels is no sound, as in the game: named, and the play goes on.
mkdir -p "$scratch/silent/audio/sfx"
printf 'RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\0\0\x44\xac\0\0\0\0\0\0\0\0\x10\0data\x04\0\0\0\0\0\0\0' \
  >"$scratch/silent/audio/sfx/draw_start.wav"
printed=$("$build/dravel-replay" --data "$scratch/silent" --level 1-1 - 2>&1 <<<$'stroke 0 90 60 90\nstate') ||
  fail "a sound of no channels: $printed"
[[ $printed == *'"missing":["audio/sfx/draw_start.wav"]'* ]] || fail "a sound of no channels: $printed"

printed=$("$build/dravel-replay" --level 1-1 - <<<$'stroke 0 90 60 90 # a remark\nstate\nevents\nshot '"$scratch/shot.png")
[[ $printed == '{"frame":'*'"missing":[],'*'"pieces":2,'*'}'$'\n''["analytics STARTED_LEVEL_1",'*']' ]] || fail "printed $printed"
[[ $(head -c 4 "$scratch/shot.png" | tail -c 3) == PNG ]] || fail "no screenshot"

# A screenshot that a file-size limit cuts short is refused as one on a full disk would be, and nothing is killed.
(ulimit -f 1 && refuses "-:1: cannot write $scratch/cut.png" "$build/dravel-replay" --level 1-1 - <<<"shot $scratch/cut.png")

# Strokes that run far off the display, drawn with no graphics card, and the screen at the end of the level,
# whose banners fill the display turned round.
solution=$(dirname "$0")/../../levels/solutions/1-1.replay
for display in 480x320 1136x640 2048x1536; do
  SDL_VIDEODRIVER=dummy "$build/dravel-replay" --display $display --level 1-1 - <<EOF || fail "far strokes at $display"
wait 60
down 0 90
move 9999 0
wait 1
shot $scratch/far.png
up 9999 -9999
stroke -40 -20 -9999 9999
shot $scratch/far.png
stroke -97.8 -28.3 6806.3 5518.6
wait 40
shot $scratch/far.png
EOF
  SDL_VIDEODRIVER=dummy "$build/dravel-replay" --display $display --level 1-1 - < <(cat "$solution" - <<<'wait 40
shot '"$scratch/complete.png") || fail "the end of the level at $display"
done

# An icon larger than a window system takes is made smaller, and the game plays on.
mkdir -p "$scratch/icon"
"$build/dravel-replay" --display 2048x2048 - <<<"shot $scratch/icon/icon.png"
said=$(SDL_AUDIODRIVER=none xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24" \
  timeout --preserve-status 5 "$build/dravel" --data "$scratch/icon" --storage "$scratch/icon" 2>&1) || fail "$said"
[[ -z $said ]] || fail "with a large icon the game said: $said"

# Installed, it finds its data from anywhere, and runs without a sound device until it is told to stop. Nor
# does it say a word of a locale that it has no texts for.
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
said=$(cd / && LANG=de_DE.UTF-8 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none timeout --preserve-status 5 "$scratch/usr/bin/dravel" 2>&1) ||
  fail "$said"
[[ -z $said ]] || fail "the installed game said: $said"

# Beside it lie the notices of every library it links, but for the compiler's own, and of what its data is made with.
docs=$scratch/usr/share/doc/dravel
declare -A notices=([libSDL2-2.0]=SDL2 [libSDL2_image-2.0]=SDL2_image [libSDL2_mixer-2.0]=SDL2_mixer [libpng16]=libpng
                    [libpugixml]=pugixml [libfmt]=fmt [libmpg123]=mpg123)
for library in $(readelf -d "$scratch/usr/bin/dravel" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
  name=${library%%.so*}
  case $name in libc | libm | libstdc++ | libgcc_s) continue ;; esac
  [[ -n ${notices[$name]:-} ]] || fail "the game links $library, whose notice is not installed"
done
for notice in "${notices[@]}" CLI11 mpg123 LGPL-2.1 Yanone-Kaffeesatz Lemonada MuseScore-General; do
  [[ -s $docs/$notice.txt ]] || fail "no $notice.txt in share/doc/dravel"
done

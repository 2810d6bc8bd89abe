#!/usr/bin/env bash
# Plays the real window with the mouse, on a virtual display. Usage: xvfb-run realWindow.sh BUILD_FOLDER [LIMIT [held]]
# It follows the game by its debug log, and presses again until something happens, so a slow machine only takes longer.
# With a file-size limit, in the blocks of `ulimit -f`, small enough that no room picture fits, the game plays on as
# it does on a full disk. With "held", another process holds the storage folder all along, as a game stopped in the
# middle of its save would: the game plays on all the same, never writes past it, and quits in good time, leaving
# what it could not write beside the file for the next game.
set -euo pipefail
build=$1
limit=${2:-unlimited}
held=${3:-}
scratch=$(mktemp -d)
log=$scratch/log
holder=
if [[ $held == held ]]; then
  # One process, which holds the lock through its own descriptor, so that killing it lets go.
  (exec 9<"$scratch" && flock 9 && exec sleep 600) >/dev/null 2>&1 &
  holder=$!
  until ! flock -n "$scratch" true; do sleep 0.05; done
fi
(ulimit -f "$limit" && SDL_AUDIODRIVER=dummy exec "$build/dravel" --verbose --language en --storage "$scratch") 2>"$log" &
game=$!
trap 'kill $game $holder 2>/dev/null || true; rm -rf "$scratch"' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Dravel$')

moveTo() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.1; }
click() { moveTo "$1" "$2"; xdotool click 1 sleep 0.6; }
# drag BUTTON Y X...
drag() {
  local button=$1 y=$2 x
  moveTo "$3" "$y"
  xdotool mousedown "$button"
  for x in "${@:4}"; do moveTo "$x" "$y"; done
  xdotool mouseup "$button"
}
# keepTrying TEXT COMMAND...: until the log has the text.
keepTrying() {
  local text=$1 try
  shift
  for ((try = 0; try < 100; ++try)); do
    grep -q "$text" "$log" && return
    "$@"
  done
  echo "FAILED: never saw $text in:" >&2
  cat "$log" >&2
  exit 1
}

passTheGate() { click 943 141; drag 3 320 800 600 400; }
startFirstLevel() { click 829 525; click 418 220; }

# The lower edge of the title card's button, where a click too many hits nothing on the main menu.
keepTrying "TEARING DOWN SCENE" click 909 608
keepTrying "PRESSED_MORE_GAMES_FROM_MAIN" passTheGate
keepTrying "STARTED_LEVEL_1" startFirstLevel
keepTrying "achievement meters" drag 1 200 400 460 520

kill -TERM $game
wait $game
grep -q "analytics off" "$log"
if [[ -n $holder ]]; then
  if [[ -e $scratch/records.txt || -e $scratch/savegame16.txt ]]; then
    echo "FAILED: a file was replaced while another process held the folder" >&2
    exit 1
  fi
  if ! cat "$scratch"/records.txt.*.change 2>/dev/null | grep -q "^meters "; then
    echo "FAILED: the game quit without leaving what it could not write" >&2
    exit 1
  fi
fi
if [[ $limit != unlimited && -n $(find "$scratch/rooms" -name '*.png') ]]; then
  echo "FAILED: a room picture was written under a limit of $limit blocks" >&2
  exit 1
fi

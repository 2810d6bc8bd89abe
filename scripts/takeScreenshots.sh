#!/usr/bin/env bash
# Takes the README's pictures from the game as it now is. Run ./play --version first.
set -euo pipefail
cd "$(dirname "$0")/.."
replay=build/release/dravel-replay

# during LEVEL ROOM FRAMES NAME: that many frames after the solution's last stroke in that room.
during() {
  {
    awk -v room="$2" '/^until room/ && $3 > room { exit }
                      { held = held $0 "\n" }
                      /^stroke/ { printf "%s", held; held = "" }' "levels/solutions/$1.replay"
    printf 'wait %s\nshot docs/screenshots/%s.png\n' "$3" "$4"
  } | $replay --level "$1" -
}

printf 'wait 160\nshot docs/screenshots/title.png\n' | $replay -
during 1-5 3 98 mosswood
during 2-2 1 150 glimmerDeep

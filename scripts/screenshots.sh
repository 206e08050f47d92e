#!/usr/bin/env bash
# Makes the README's screenshots with the game's own --screenshot: a level in play, the win window,
# the menu and the start window, phone-shaped (540 x 960), rendered offscreen on Mesa's software
# renderer. Each shot starts the same level on its own scratch progress record with a fixed seed,
# so the pictures come out the same on every run. Usage: scripts/screenshots.sh [output folder]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
dw_install_missing
dw_build release >/dev/null

out="${1:-$DW_ROOT/docs/screenshots}"
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2
# window, file, frames: enough frames for the level to be under way and the window's animation done.
shots=(
    "PlayWindow play.png 900"
    "WinWindow win.png 300"
    "MenuWindow menu.png 300"
    "StartWindow start.png 300"
)
# The game's log is kept back and shown only when a shot fails.
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
for shot in "${shots[@]}"; do
    read -r window file frames <<<"$shot"
    if ! "$DW_ROOT/build/release/src/app/driftwood" --screenshot "$out/$file" --frames "$frames" --window "$window" \
        --size 540x960 --seed 7 --level 4 --analytics-delay 0 2>"$log"; then
        cat "$log" >&2
        echo "screenshots: $window failed" >&2
        exit 1
    fi
done

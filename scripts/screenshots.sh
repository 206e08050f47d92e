#!/usr/bin/env bash
# Makes the README's screenshots with the game's own --screenshot: a level in play (the bot playing
# it for 40 s), the win window once the bot has won it, the menu and the start window, phone-shaped (540 x 960), rendered
# offscreen on Mesa's software renderer. Each shot starts the same level on its own scratch progress
# record with a fixed seed, so the pictures come out the same on every run.
# Usage: scripts/screenshots.sh [output folder]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
dw_install_missing game
dw_build release driftwood packed_bundle >/dev/null

out="${1:-$DW_ROOT/docs/screenshots}"
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2
# file, frames, how the game gets there: enough frames for the raft to have grown, for the bot to
# win the level (the shot is taken once the window has come up), or for the window's animation.
shots=(
    "play.png 2440 --bot"
    "win.png 6000 --bot --window WinWindow"
    "menu.png 300 --window MenuWindow"
    "start.png 300 --window StartWindow"
)
# The game's log is kept back and shown only when a shot fails.
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
for shot in "${shots[@]}"; do
    read -r file frames how <<<"$shot"
    # $how is several words, split on purpose.
    # shellcheck disable=SC2086
    if ! "$DW_ROOT/build/release/src/app/driftwood" --screenshot "$out/$file" --frames "$frames" $how \
        --size 540x960 --seed 7 --level 4 --analytics-delay 0 >/dev/null 2>"$log"; then
        cat "$log" >&2
        echo "screenshots: $file failed" >&2
        exit 1
    fi
    echo "screenshots: $out/$file"
done

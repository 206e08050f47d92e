#!/usr/bin/env bash
# Builds what is missing of the game and opens its window; arguments go to the game (try --help).
# Only the game is built here (the driftwood program and its packed configuration bundle); the
# tests and benchmarks are scripts/test.sh's.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

game="$DW_ROOT/build/release/src/app/driftwood"
if [ ! -x "$game" ]; then
    mapfile -t missing < <(dw_missing_packages "${DW_GAME_PACKAGES[@]}")
    cores="$(nproc)"
    # About 300 s of compiler time for the game alone, spread over the cores.
    minutes=$(((300 / cores + 59) / 60))
    echo "play: first start: ${missing[*]:+installing ${#missing[@]} missing packages (a minute or two), then }building the game (about $minutes min on $cores cores); later starts build only what changed" >&2
fi
dw_install_missing game
dw_build release driftwood packed_bundle >&2
exec "$game" "$@"

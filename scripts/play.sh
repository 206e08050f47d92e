#!/usr/bin/env bash
# Builds what is missing and runs the game; arguments go to the game (try --help).
# Until the windowed game exists, it runs a headless world and prints what it does.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
dw_install_missing
dw_build release >/dev/null
exec "$DW_ROOT/build/release/src/app/driftwood" --headless "$@"

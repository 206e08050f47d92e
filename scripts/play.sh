#!/usr/bin/env bash
# Builds what is missing and opens the game's window; arguments go to the game (try --help).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
dw_install_missing
dw_build release >/dev/null
exec "$DW_ROOT/build/release/src/app/driftwood" "$@"

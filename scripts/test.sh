#!/usr/bin/env bash
# Builds what is missing and runs every test: the release build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, after checking that every C++ file is formatted,
# then the browser build and its tests (scripts/web-test.sh).
# Options:
#   --quick   the release build only
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
dw_install_missing

presets=(release asan)
[ "${1:-}" = "--quick" ] && presets=(release)

echo "== format check"
"$DW_ROOT/scripts/check-format.sh"

# Each step reports its CPU seconds, so that a slower CI shows which step grew.
TIMEFORMAT="   %R s wall, %U s user, %S s sys"
for preset in "${presets[@]}"; do
    echo "== $preset: build"
    time dw_build "$preset"
    echo "== $preset: tests"
    time ctest --preset "$preset" -j "$(nproc)" --timeout 300
done

# The release build carries the benchmarks: each runs once, briefly, so that one that stops working
# is seen here (their figures come from full runs).
echo "== release: benchmarks run once"
time "$DW_ROOT/scripts/bench-smoke.sh" "$DW_ROOT/build/release"

if [ "${1:-}" != "--quick" ]; then
    echo "== web: build and tests"
    time "$DW_ROOT/scripts/web-test.sh"
fi

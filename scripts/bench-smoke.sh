#!/usr/bin/env bash
# Runs every benchmark of a build once, briefly, and fails when one of them reports an error (a case
# that cannot set up what its name says ends with one), so that a benchmark that stops working is
# seen in CI. It measures nothing: the figures come from full runs (see bench/).
# Usage: scripts/bench-smoke.sh BUILD_FOLDER
set -euo pipefail
build="${1:?usage: bench-smoke.sh BUILD_FOLDER}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
failed=0
for bench in "$build"/bench/bench_*; do
    [ -x "$bench" ] || continue
    args=(--benchmark_min_time=0.001)
    # bench_metagen measures in paired rounds of its own; one is enough here.
    [ "$(basename "$bench")" = bench_metagen ] && args+=(--rounds=1)
    if ! output="$("$bench" "${args[@]}" 2>&1)"; then
        echo "bench-smoke: $(basename "$bench") exited with an error:" >&2
        echo "$output" | tail -20 >&2
        failed=1
    elif errors="$(grep 'ERROR OCCURRED' <<<"$output")"; then
        echo "bench-smoke: $(basename "$bench") has cases that report errors:" >&2
        echo "$errors" >&2
        failed=1
    else
        echo "bench-smoke: $(basename "$bench") ran every case"
    fi
done
exit "$failed"

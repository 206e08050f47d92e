#!/usr/bin/env bash
# The desktop and browser builds play alike: the bot's 20 autoplay levels from a fresh record print
# the same lines natively and in the browser build under Node, and a run recorded by either build
# plays back on the other (the replay checks that it prints the recorded lines).
# Usage: same-lines.sh NATIVE_GAME WEB_GAME_JS [SEED]
set -euo pipefail
native="$1" web="$2" seed="${3:-3}"
runner="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/run-node.js"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "same-lines: $1 failed; its last log lines:" >&2
    tail -n 5 "$2" >&2
    exit 1
}
on_node() {
    node --no-experimental-fetch "$runner" "$web" "$@"
}

"$native" --headless --autoplay --levels 20 --seed "$seed" --data-dir "$work/native" 2>"$work/native.log" \
    >"$work/native.txt" || fail "the native run" "$work/native.log"
on_node --headless --autoplay --levels 20 --seed "$seed" --data-dir /tmp/driftwood-autoplay 2>"$work/web.log" \
    >"$work/web.txt" || fail "the run under Node" "$work/web.log"
if ! diff -u "$work/native.txt" "$work/web.txt"; then
    echo "same-lines: the browser build's autoplay differs from the native one (seed $seed)" >&2
    exit 1
fi
[ "$(grep -c '"outcome"' "$work/native.txt")" -eq 20 ] || { echo "same-lines: not 20 level lines" >&2; exit 1; }
echo "same-lines: 20 levels, seed $seed: the same lines natively and under Node"

"$native" --headless --autoplay --levels 4 --seed $((seed + 1)) --data-dir "$work/native-record" \
    --record "$work/native-run.json" >/dev/null 2>"$work/record.log" || fail "the native recording" "$work/record.log"
on_node --replay "$work/native-run.json" >/dev/null 2>"$work/replay.log" ||
    fail "the native recording played back under Node" "$work/replay.log"
on_node --headless --autoplay --levels 4 --seed $((seed + 2)) --data-dir /tmp/driftwood-record \
    --record "$work/web-run.json" >/dev/null 2>"$work/record.log" || fail "the recording under Node" "$work/record.log"
"$native" --replay "$work/web-run.json" >/dev/null 2>"$work/replay.log" ||
    fail "the recording from Node played back natively" "$work/replay.log"
echo "same-lines: 4-level recordings play back on the other build, both ways"

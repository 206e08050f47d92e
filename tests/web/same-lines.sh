#!/usr/bin/env bash
# The desktop and browser builds play alike: the bot's 20 autoplay levels from a fresh record print
# the same lines natively and in the browser build under Node; a run recorded by either build plays
# back on the other (the replay checks that it prints the recorded lines); and a progress record the
# desktop wrote goes on in the browser build with the same lines, leaving the same bytes in its data
# directory as going on natively does.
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
on_node --headless --autoplay --levels 20 --seed "$seed" --data-dir "$work/web" 2>"$work/web.log" \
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
on_node --headless --autoplay --levels 4 --seed $((seed + 2)) --data-dir "$work/web-record" \
    --record "$work/web-run.json" >/dev/null 2>"$work/record.log" || fail "the recording under Node" "$work/record.log"
"$native" --replay "$work/web-run.json" >/dev/null 2>"$work/replay.log" ||
    fail "the recording from Node played back natively" "$work/replay.log"
echo "same-lines: 4-level recordings play back on the other build, both ways"

"$native" --headless --autoplay --levels 2 --seed "$seed" --data-dir "$work/progress-native" >/dev/null 2>&1 ||
    { echo "same-lines: the native run that makes a progress record failed" >&2; exit 1; }
cp -r "$work/progress-native" "$work/progress-web"
"$native" --headless --autoplay --levels 3 --seed $((seed + 3)) --data-dir "$work/progress-native" \
    >"$work/native-on.txt" 2>"$work/native-on.log" || fail "the native run going on" "$work/native-on.log"
on_node --headless --autoplay --levels 3 --seed $((seed + 3)) --data-dir "$work/progress-web" \
    >"$work/web-on.txt" 2>"$work/web-on.log" || fail "the run under Node going on" "$work/web-on.log"
grep -q "Save loaded: level 3 " "$work/web-on.log" || fail "reading the desktop's save under Node" "$work/web-on.log"
if ! diff -u "$work/native-on.txt" "$work/web-on.txt" || ! diff -r "$work/progress-native" "$work/progress-web"; then
    echo "same-lines: going on from the desktop's progress differs between the builds" >&2
    exit 1
fi
echo "same-lines: the desktop's progress goes on alike in both builds, to the same bytes"

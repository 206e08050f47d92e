#!/usr/bin/env bash
# The bot's autoplay lines are the same natively and in the browser build under Node: 20 levels from
# a fresh record with one seed. Usage: same-lines.sh NATIVE_GAME WEB_GAME_JS [SEED]
set -euo pipefail
native="$1" web="$2" seed="${3:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "same-lines: $1 failed; its last log lines:" >&2
    tail -n 5 "$2" >&2
    exit 1
}
"$native" --headless --autoplay --levels 20 --seed "$seed" --data-dir "$work/native" 2>"$work/native.log" \
    >"$work/native.txt" || fail "the native run" "$work/native.log"
# The browser build's files live in its own memory file system; its data directory is made there.
(cd "$(dirname "$web")" && node --no-experimental-fetch "$(basename "$web")" --headless --autoplay --levels 20 \
    --seed "$seed" --data-dir /tmp/driftwood-autoplay) 2>"$work/web.log" >"$work/web.txt" ||
    fail "the run under Node" "$work/web.log"
if ! diff -u "$work/native.txt" "$work/web.txt"; then
    echo "same-lines: the browser build's autoplay differs from the native one (seed $seed)" >&2
    exit 1
fi
[ "$(grep -c '"outcome"' "$work/native.txt")" -eq 20 ] || { echo "same-lines: not 20 level lines" >&2; exit 1; }
echo "same-lines: 20 levels, seed $seed: the same lines natively and under Node"

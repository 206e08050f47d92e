#!/usr/bin/env bash
# Figures of the browser build (after scripts/web.sh --build-only): the gzip'd sizes of what a phone
# downloads, the time to the first frame in headless Chromium, and the frame rate of the bot's level 4
# there (swiftshader) beside the native build's (llvmpipe, offscreen) at the same 390 x 844 size, as
# a ratio. Neither build's frame rate is capped for this.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/web.sh"
cd "$DW_ROOT"
app=build/web/src/app
total=0
for file in driftwood.wasm driftwood.data driftwood.js; do
    size=$(gzip -9 -c "$app/$file" | wc -c)
    total=$((total + size))
    printf '%-16s %9d bytes, %9d gzip\n' "$file" "$(stat -c %s "$app/$file")" "$size"
done
printf 'download (gzip)  %9d bytes\n' "$total"

browser=$(NODE_PATH="$DW_WEB_CACHE/node/node_modules" node tests/web/figures.js "$app")
echo "browser: $browser"

# The native build's unpaced frames: the screenshot run steps as fast as it can; two lengths cancel
# out the start-up.
native_seconds() {
    local start end
    start=$(date +%s.%N)
    SDL_VIDEODRIVER=offscreen build/release/src/app/driftwood --screenshot "$(mktemp -u).png" --size 390x844 \
        --bot --level 4 --seed 7 --frames "$1" --data-dir "$(mktemp -d)" >/dev/null 2>&1
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}
short=$(native_seconds 60)
long=$(native_seconds 660)
native_fps=$(awk -v s="$short" -v l="$long" 'BEGIN { print 600 / (l - s) }')
browser_fps=$(echo "$browser" | sed -n 's/.*"browserFps":\([0-9.]*\).*/\1/p')
printf 'native fps (llvmpipe, 390x844): %.1f\n' "$native_fps"
printf 'browser fps (swiftshader, 390x844, pixel ratio 1): %.1f\n' "$browser_fps"
printf 'browser / native: %.2f\n' "$(awk -v b="$browser_fps" -v n="$native_fps" 'BEGIN { print b / n }')"

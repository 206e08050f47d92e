#!/bin/sh
# Times the bot playing 20 levels headless from a fresh progress record; fails when it takes 30 s or
# more. Usage: scripts/time-autoplay.sh [path/to/driftwood]
set -eu
game=${1:-build/release/src/app/driftwood}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
start=$(date +%s%N)
"$game" --headless --autoplay --levels 20 --seed 1 --data-dir "$data" 2>/dev/null | tail -n 1
end=$(date +%s%N)
ms=$(( (end - start) / 1000000 ))
echo "autoplay of 20 levels: $ms ms (limit 30000 ms)"
[ "$ms" -lt 30000 ]

#!/usr/bin/env bash
# The browser build's tests, after building it (scripts/web.sh --build-only): the same autoplay lines
# natively (the release build) and under Node, then the phone test in headless Chromium
# (tests/web/browser-test.js), whose screenshots are kept in build/web/browser-test. Installs
# Chromium and, into the cache outside the tree, puppeteer-core when they are missing. Sourced by
# test.sh; usable alone.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/web.sh"

DW_PUPPETEER_VERSION=23.11.1

dw_web_test() {
    dw_web_build
    dw_install_missing chromium
    # Node.js may come with its own npm rather than Debian's package.
    command -v npm >/dev/null || dw_install_missing npm
    local node_dir="$DW_WEB_CACHE/node"
    if [ ! -f "$node_dir/node_modules/puppeteer-core/package.json" ] ||
        ! grep -q "\"version\": \"$DW_PUPPETEER_VERSION\"" "$node_dir/node_modules/puppeteer-core/package.json"; then
        mkdir -p "$node_dir"
        npm install --prefix "$node_dir" --no-audit --no-fund --no-save "puppeteer-core@$DW_PUPPETEER_VERSION" >/dev/null
    fi
    cd "$DW_ROOT"
    cmake --build --preset release --target driftwood packed_bundle
    tests/web/same-lines.sh build/release/src/app/driftwood build/web/src/app/driftwood.js 3
    NODE_PATH="$node_dir/node_modules" node tests/web/browser-test.js build/web/src/app build/web/browser-test
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    dw_web_test
fi

#!/usr/bin/env bash
# The game in the browser (WebAssembly + WebGL 2), to play on a phone: installs the Debian packages
# that are missing, builds SDL2, FreeType, SDL2_ttf and mbed TLS from Debian's sources once into a
# cache outside the tree (scripts/web-deps.sh), builds the game with the `web` preset through
# emcmake, then serves build/web/src/app on 127.0.0.1 and prints the address.
# Options:
#   --lan          serve on this machine's network address instead, for a phone on the same network
#   --port N       the port (default 8080)
#   --build-only   build, do not serve
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$DW_ROOT/scripts/web-deps.sh"

DW_WEB_PACKAGES=(emscripten dpkg-dev fonts-dejavu-core fonttools python3 nodejs)
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

dw_web_build() {
    dw_install_missing
    dw_install_missing "${DW_WEB_PACKAGES[@]}"
    dw_web_deps
    cd "$DW_ROOT"
    # The configuration bundle is packed by the desktop's metagen tool.
    [ -f build/release/build.ninja ] || cmake --preset release >/dev/null
    cmake --build --preset release --target metagen
    if [ ! -f build/web/build.ninja ]; then
        emcmake cmake --preset web -DDW_WEB_SYSROOT="$DW_WEB_SYSROOT" >/dev/null
    fi
    cmake --build --preset web
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    host=127.0.0.1 port=8080 serve=1
    while [ $# -gt 0 ]; do
        case "$1" in
            --lan) host="$(hostname -I | awk '{print $1}')" ;;
            --port) port="$2"; shift ;;
            --build-only) serve=0 ;;
            *) echo "web.sh: unknown option '$1' (try --lan, --port N, --build-only)" >&2; exit 2 ;;
        esac
        shift
    done
    dw_web_build
    [ "$serve" -eq 1 ] || exit 0
    [ -n "$host" ] || { echo "web.sh: this machine has no network address for --lan" >&2; exit 1; }
    echo "Serving Driftwood at http://$host:$port/ (Ctrl-C stops)"
    exec python3 -m http.server "$port" --bind "$host" --directory "$DW_ROOT/build/web/src/app"
fi

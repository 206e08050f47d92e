#!/usr/bin/env bash
# Installs the Debian packages a build needs (only those missing), then configures and builds
# incrementally. Sourced by play.sh, test.sh and screenshots.sh; usable alone: setup.sh [preset]
# builds everything of that preset, tests included.
set -euo pipefail

DW_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# What the game itself needs to build and run.
DW_GAME_PACKAGES=(
    build-essential cmake ninja-build pkg-config git lld
    libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libepoxy-dev libgl1-mesa-dri libegl1 libegl-mesa0
    libopenal-dev libopenal1 libglm-dev nlohmann-json3-dev libssl-dev libfmt-dev libcli11-dev libstb-dev
    liblz4-dev libmsgpack-cxx-dev libboost-dev libfast-float-dev
)
# What only the tests, benchmarks, fuzz targets and the format check need besides.
DW_TEST_PACKAGES=(
    clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev libbullet-dev
    glslang-tools clang-format-14 libmbedtls-dev
)
# The game alone: no tests, no benchmarks (test.sh turns them on again in the same build folder).
DW_GAME_ONLY_OPTIONS=(-DDW_TESTS=OFF -DDW_BENCH=OFF)

dw_missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || echo "$package"
    done
}

# dw_install_missing [game|all|PACKAGE...]: installs the missing packages of the game, of everything
# (the default), or the packages named.
dw_install_missing() {
    local packages=()
    case "${1:-all}" in
        game) packages=("${DW_GAME_PACKAGES[@]}") ;;
        all) packages=("${DW_GAME_PACKAGES[@]}" "${DW_TEST_PACKAGES[@]}") ;;
        *) packages=("$@") ;;
    esac
    local missing
    mapfile -t missing < <(dw_missing_packages "${packages[@]}")
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "setup: installing ${#missing[@]} missing packages through apt-get: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    # apt-get's own progress lines (-q keeps them to one per package) show how far it is.
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# dw_build PRESET [TARGET...]: configures when needed and builds the targets (default: everything,
# tests included). Ninja shows its step counter ([done/total]) as it goes.
dw_build() {
    local preset="$1"
    shift
    cd "$DW_ROOT"
    local cache="build/$preset/CMakeCache.txt"
    if [ $# -gt 0 ]; then
        [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" "${DW_GAME_ONLY_OPTIONS[@]}" >/dev/null
        cmake --build --preset "$preset" --target "$@"
        return
    fi
    if [ ! -f "build/$preset/build.ninja" ]; then
        cmake --preset "$preset" >/dev/null
    elif grep -q '^DW_TESTS:BOOL=OFF' "$cache"; then
        # A folder that play.sh configured for the game alone.
        cmake --preset "$preset" -DDW_TESTS=ON -DDW_BENCH=ON >/dev/null
    fi
    cmake --build --preset "$preset"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    dw_install_missing
    dw_build "${1:-release}"
fi

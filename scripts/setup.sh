#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures and builds
# the given preset incrementally. Sourced by play.sh and test.sh; usable alone: setup.sh [preset].
set -euo pipefail

DW_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DW_PACKAGES=(
    build-essential cmake ninja-build pkg-config git clang libclang-rt-14-dev
    libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libepoxy-dev libgl1-mesa-dri libegl1 libegl-mesa0
    libopenal-dev libopenal1 libglm-dev nlohmann-json3-dev libssl-dev libfmt-dev libcli11-dev libstb-dev
    libgtest-dev libgmock-dev libbenchmark-dev liblz4-dev libmsgpack-cxx-dev libboost-dev zlib1g-dev
    libbullet-dev glslang-tools clang-format-14
    lld libfast-float-dev libmbedtls-dev
)

# Installs those of the given packages (default: DW_PACKAGES) that are missing.
dw_install_missing() {
    local missing=() wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${DW_PACKAGES[@]}")
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "setup: installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

dw_build() {
    local preset="$1"
    cd "$DW_ROOT"
    if [ ! -f "build/$preset/build.ninja" ]; then
        cmake --preset "$preset" >/dev/null
    fi
    cmake --build --preset "$preset"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    dw_install_missing
    dw_build "${1:-release}"
fi

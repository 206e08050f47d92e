#!/usr/bin/env bash
# Builds the browser build's C libraries (SDL2, FreeType, SDL2_ttf, mbed TLS's crypto) from Debian's
# source packages with emscripten, once, into a cache outside the source tree that later builds
# reuse: $DW_WEB_CACHE, else $XDG_CACHE_HOME/driftwood-web, else ~/.cache/driftwood-web. The
# sources come through apt-get source with a private list of deb-src lines, so the machine's own apt
# set-up is not changed. Sourced by web.sh; usable alone: web-deps.sh (prints the sysroot).
set -euo pipefail

DW_WEB_CACHE="${DW_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/driftwood-web}"
DW_WEB_SCRIPTS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Bumped when what is built below changes, so that an old cache is not taken for a new one.
DW_WEB_DEPS_VERSION=1
DW_WEB_SYSROOT="$DW_WEB_CACHE/sysroot-$DW_WEB_DEPS_VERSION"
DW_WEB_SOURCES=(libsdl2 libsdl2-ttf freetype mbedtls)

dw_web_fetch_sources() {
    local apt="$DW_WEB_CACHE/apt" sources="$DW_WEB_CACHE/src"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$sources"
    cat >"$apt/sources.list.d/debian-src.sources" <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    local options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources.list.d"
                   -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o APT::Sandbox::User=root)
    apt-get "${options[@]}" update -qq
    (cd "$sources" && apt-get "${options[@]}" source -qq "${DW_WEB_SOURCES[@]}" >/dev/null)
}

# The one unpacked source folder of a source package (name-version).
dw_web_source_dir() {
    local dirs=("$DW_WEB_CACHE/src/$1"-[0-9]*/)
    [ -d "${dirs[0]}" ] || { echo "web-deps: no unpacked source of $1 in $DW_WEB_CACHE/src" >&2; return 1; }
    echo "${dirs[0]%/}"
}

dw_web_build_sdl2() {
    local source build="$DW_WEB_CACHE/build/sdl2"
    source="$(dw_web_source_dir libsdl2)"
    emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$DW_WEB_SYSROOT" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF >/dev/null
    cmake --build "$build" >/dev/null
    cmake --install "$build" >/dev/null
}

# FreeType trimmed to what the UI's fonts need: TrueType outlines, the sfnt tables, the smooth
# renderer and the glyph and stroker helpers SDL2_ttf calls; no compression or image libraries.
dw_web_build_freetype() {
    local source build="$DW_WEB_CACHE/build/freetype"
    source="$(dw_web_source_dir freetype)"
    rm -rf "$build" && mkdir -p "$build/config/freetype/config" "$build/objects"
    sed -e 's|^#define FT_CONFIG_OPTION_USE_ZLIB|/* no zlib */|' \
        "$source/include/freetype/config/ftoption.h" >"$build/config/freetype/config/ftoption.h"
    cat >"$build/config/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
    local files=(base/ftsystem.c base/ftinit.c base/ftdebug.c base/ftbase.c base/ftbbox.c base/ftglyph.c
                 base/ftbitmap.c base/ftstroke.c base/ftsynth.c base/ftmm.c truetype/truetype.c sfnt/sfnt.c
                 smooth/smooth.c)
    local file objects=()
    for file in "${files[@]}"; do
        local object="$build/objects/$(basename "$file" .c).o"
        emcc -O2 -DFT2_BUILD_LIBRARY -I"$build/config" -I"$source/include" -c "$source/src/$file" -o "$object"
        objects+=("$object")
    done
    mkdir -p "$DW_WEB_SYSROOT/lib" "$DW_WEB_SYSROOT/include"
    rm -f "$DW_WEB_SYSROOT/lib/libfreetype.a"
    emar rcs "$DW_WEB_SYSROOT/lib/libfreetype.a" "${objects[@]}"
    cp -r "$source/include/." "$DW_WEB_SYSROOT/include/"
    cp -r "$build/config/freetype/config/." "$DW_WEB_SYSROOT/include/freetype/config/"
}

dw_web_build_sdl2_ttf() {
    local source build="$DW_WEB_CACHE/build/sdl2_ttf"
    source="$(dw_web_source_dir libsdl2-ttf)"
    mkdir -p "$build" "$DW_WEB_SYSROOT/include/SDL2"
    emcc -O2 -DTTF_USE_HARFBUZZ=0 -I"$DW_WEB_SYSROOT/include" -I"$DW_WEB_SYSROOT/include/SDL2" \
        -c "$source/SDL_ttf.c" -o "$build/SDL_ttf.o"
    rm -f "$DW_WEB_SYSROOT/lib/libSDL2_ttf.a"
    emar rcs "$DW_WEB_SYSROOT/lib/libSDL2_ttf.a" "$build/SDL_ttf.o"
    cp "$source/SDL_ttf.h" "$DW_WEB_SYSROOT/include/SDL2/"
}

dw_web_build_mbedtls() {
    local source build="$DW_WEB_CACHE/build/mbedtls"
    source="$(dw_web_source_dir mbedtls)"
    emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$DW_WEB_SYSROOT" -DENABLE_PROGRAMS=OFF -DENABLE_TESTING=OFF \
        -DUSE_SHARED_MBEDTLS_LIBRARY=OFF -DUSE_STATIC_MBEDTLS_LIBRARY=ON >/dev/null
    cmake --build "$build" --target mbedcrypto >/dev/null
    mkdir -p "$DW_WEB_SYSROOT/lib" "$DW_WEB_SYSROOT/include"
    cp "$build/library/libmbedcrypto.a" "$DW_WEB_SYSROOT/lib/"
    cp -r "$source/include/mbedtls" "$source/include/psa" "$DW_WEB_SYSROOT/include/"
}

# Builds what the cache lacks; a finished sysroot carries a stamp and is left alone.
dw_web_deps() {
    [ -f "$DW_WEB_SYSROOT/.complete" ] && return 0
    echo "web-deps: building SDL2, FreeType, SDL2_ttf and mbed TLS for the browser into $DW_WEB_SYSROOT"
    rm -rf "$DW_WEB_SYSROOT" "$DW_WEB_CACHE/build"
    dw_web_fetch_sources
    dw_web_build_sdl2
    dw_web_build_freetype
    dw_web_build_sdl2_ttf
    dw_web_build_mbedtls
    touch "$DW_WEB_SYSROOT/.complete"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
    dw_web_deps
    echo "$DW_WEB_SYSROOT"
fi

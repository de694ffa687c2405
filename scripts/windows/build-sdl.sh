#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds SDL2 and SDL2_mixer for 64-bit Windows, static, from Debian's own source packages
# (libsdl2, libsdl2-mixer, with Debian's patches) with Debian's MinGW-w64 cross compiler, into
# a cache beside Qt's (scripts/windows/build-qt.sh, whose cache handling and fetching and
# checking it shares), keyed by versions, compiler and options, and reused whenever it is there. The last line printed on
# success is the prefix that holds both.
#
#   scripts/windows/build-sdl.sh            # build if needed, print the prefix
#   scripts/windows/build-sdl.sh --prefix   # only print where the prefix is (built or not)
#   scripts/windows/build-sdl.sh --check    # exit 0 when the cache is ready, 1 when not
#
# Environment: QUABBLE_CACHE_DIR, QUABBLE_JOBS as for build-qt.sh.
#
# Options and why:
#   SDL_SHARED=OFF, SDL_STATIC=ON, BUILD_SHARED_LIBS=OFF
#                                  linked into quabble.exe, no DLL beside it
#   SDL_TEST=OFF, SDL2MIXER_SAMPLES=OFF
#                                  not needed
#   SDL_STATIC_PIC=OFF             an .exe on Windows needs no position-independent code
#   SDL2MIXER_VENDORED=OFF, every codec OFF but WAVE
#                                  the game synthesises its sounds and hands SDL_mixer raw
#                                  samples; no decoder is ever used, and Debian's tarball drops
#                                  the vendored codec sources
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
toolchain=$repo/cmake/toolchains/x86_64-w64-mingw32.cmake

# shellcheck source=SCRIPTDIR/cache.sh
. "$repo/scripts/windows/cache.sh"
# shellcheck source=SCRIPTDIR/debian-source.sh
. "$repo/scripts/windows/debian-source.sh"

sdl_version=2.26.5
mixer_version=2.6.2

sdl_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DSDL_SHARED=OFF
    -DSDL_STATIC=ON
    -DSDL_STATIC_PIC=OFF
    -DSDL_TEST=OFF
)
mixer_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DSDL2MIXER_VENDORED=OFF
    -DSDL2MIXER_SAMPLES=OFF
    -DSDL2MIXER_CMD=OFF
    -DSDL2MIXER_FLAC=OFF
    -DSDL2MIXER_MOD=OFF
    -DSDL2MIXER_MP3=OFF
    -DSDL2MIXER_MIDI=OFF
    -DSDL2MIXER_OPUS=OFF
    -DSDL2MIXER_VORBIS=OFF
    -DSDL2MIXER_WAVE=ON
)

if [ -z "${1:-}" ]; then
    "$repo/scripts/install-deps.sh" play windows
fi

key=$(cache_key "$sdl_version" "$mixer_version" "$(compiler_id)" "${sdl_options[@]}" \
    "${mixer_options[@]}")
prefix=$cache_root/sdl-$sdl_version-mixer-$mixer_version-mingw64-static-$key
work=$cache_root/work-$key
cache_answer build-sdl "$key" "$prefix" \
    "SDL $sdl_version and SDL_mixer $mixer_version for Windows are cached" "${1:-}"

rm -rf "$work" "$prefix"
debian_source_fetch build-sdl "$work" libsdl2 libsdl2-mixer
sdl_src=$(debian_source_dir build-sdl "$work" libsdl2 "$sdl_version")
mixer_src=$(debian_source_dir build-sdl "$work" libsdl2-mixer "$mixer_version")
sdl_debian=$(dpkg-parsechangelog -l "$sdl_src/debian/changelog" -S Version)
mixer_debian=$(dpkg-parsechangelog -l "$mixer_src/debian/changelog" -S Version)
echo "build-sdl: libsdl2 $sdl_debian and libsdl2-mixer $mixer_debian unpacked with Debian's patches"

jobs=${QUABBLE_JOBS:-$(nproc)}
cmake -G Ninja -S "$sdl_src" -B "$work/build-sdl" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${sdl_options[@]}"
cmake --build "$work/build-sdl" -j "$jobs"
cmake --install "$work/build-sdl" >/dev/null

cmake -G Ninja -S "$mixer_src" -B "$work/build-mixer" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" \
    "${mixer_options[@]}"
cmake --build "$work/build-mixer" -j "$jobs"
cmake --install "$work/build-mixer" >/dev/null

# Their licences travel with the game's zip, as Qt's do.
mkdir -p "$prefix/licenses/SDL2" "$prefix/licenses/SDL2_mixer"
cp "$sdl_src/LICENSE.txt" "$sdl_src/debian/copyright" "$prefix/licenses/SDL2/"
cp "$mixer_src/LICENSE.txt" "$mixer_src/debian/copyright" "$prefix/licenses/SDL2_mixer/"
{
    echo "libsdl2: $sdl_debian"
    echo "libsdl2-mixer: $mixer_debian"
    echo "compiler: $(compiler_id | head -n1)"
    echo "sdl_options: ${sdl_options[*]}"
    echo "mixer_options: ${mixer_options[*]}"
} >"$prefix/quabble-build.txt"
cat "$prefix/quabble-build.txt"

rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"

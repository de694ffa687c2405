#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Debian packages Quabble needs, when they are missing, so that a fresh Debian 12
# machine needs nothing else. Each script of the project asks for the groups it uses:
#
#   scripts/install-deps.sh play      # build and play: compiler, CMake, Qt (X11 and Wayland), fonts,
#                                     # SDL2 and SDL2_mixer (pads and sound), Qt's translation
#                                     # tools and Qt's own translations
#   scripts/install-deps.sh headless  # play without a display: Xvfb and the VNC server
#   scripts/install-deps.sh package   # building the .deb with cpack: dpkg-shlibdeps and file
#   scripts/install-deps.sh test      # everything ./test.sh runs: sanitizers, Xvfb, sway, valgrind, ...
#   scripts/install-deps.sh bench     # Google Benchmark and what ./bench.sh measures with
#   scripts/install-deps.sh windows   # the MinGW-w64 cross compilers, Wine, and wixl and
#                                     # ImageMagick for the installer
#
# Several groups may be given at once; with none, "play" is meant.
set -euo pipefail

declare -A groups
groups[play]="build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-wayland fonts-liberation
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libsdl2-dev libsdl2-mixer-dev"
groups[headless]="xvfb xauth x11vnc iproute2"
groups[test]="${groups[play]} ${groups[headless]}
    clang libclang-rt-14-dev valgrind
    xdotool x11-utils imagemagick procps
    sway wtype grim jq
    desktop-file-utils appstream dpkg-dev file lintian man-db clang-format reuse"
groups[package]="${groups[play]} dpkg-dev file"
groups[bench]="${groups[play]} libbenchmark-dev xvfb xauth valgrind"
groups[windows]="g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 xz-utils dpkg-dev
    wixl imagemagick"

[ $# -gt 0 ] || set -- play

packages=()
for group in "$@"; do
    if [ -z "${groups[$group]+set}" ]; then
        echo "install-deps: unknown group '$group' (known: ${!groups[*]})" >&2
        exit 2
    fi
    # shellcheck disable=SC2206 # the lists are plain words
    packages+=(${groups[$group]})
done

missing=()
for pkg in $(printf '%s\n' "${packages[@]}" | sort -u); do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "install-deps: these Debian packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi

echo "install-deps: installing ${missing[*]}"
# Several builds may install at once; the second waits for the first's lock instead of failing.
lock=(-o DPkg::Lock::Timeout=600)
if ! "${sudo[@]}" apt-get "${lock[@]}" update -qq ||
    ! DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "install-deps: apt-get could not install: ${missing[*]}" >&2
    exit 1
fi

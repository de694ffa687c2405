#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Quabble for 64-bit Windows on Debian and packs it for players:
#   scripts/windows.sh
# leaves build-windows/quabble-<version>-windows-x64.zip and, with the same files, the installer
# build-windows/quabble-<version>-windows-x64.msi (scripts/windows/make-msi.sh): one quabble.exe (Qt, SDL2 and
# SDL2_mixer linked in statically, so it needs only the DLLs every Windows has), the game's
# licence, Qt's licences with a note on where Qt's source is, SDL's licences, and a short
# read-me. The first run builds Qt and SDL for Windows into a cache outside the clone
# (scripts/windows/build-qt.sh, about 9,000 CPU-seconds; scripts/windows/build-sdl.sh), later
# runs reuse it. Also builds the argument-vector probe the Wine tests run, quabble-peer.exe that
# plays an online match against the Linux build's under Wine, and the game model alone
# (build-windows/model: no Qt in it) whose state hashes a Wine test compares with Linux's.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh play windows

# The model and its state-hash program need no Qt: built first, with the same toolchain.
cmake -S tests/exact/model -B build-windows/model -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/x86_64-w64-mingw32.cmake" -DCMAKE_BUILD_TYPE=Release
cmake --build build-windows/model --parallel "$(nproc)"

# Qt's build, when it runs, reports as it goes.
scripts/windows/build-qt.sh
qt_prefix=$(scripts/windows/build-qt.sh --prefix)
[ -f "$qt_prefix/.complete" ] || {
    echo "windows: no Qt for Windows at '$qt_prefix'" >&2
    exit 1
}

# SDL2 and SDL2_mixer for the pads and the sound, static too, cached the same way (about ten
# minutes the first time).
scripts/windows/build-sdl.sh
sdl_prefix=$(scripts/windows/build-sdl.sh --prefix)
[ -f "$sdl_prefix/.complete" ] || {
    echo "windows: no SDL for Windows at '$sdl_prefix'" >&2
    exit 1
}

out="build-windows"
build=$out/build
mingw=x86_64-w64-mingw32

# The "windows" preset of CMakePresets.json, in build-windows/build, against that Qt and SDL. It
# links with -static: libstdc++, libgcc and winpthread go into the program as well, not beside
# it.
# A build tree configured against another cached Qt (its options changed) keeps that Qt's paths
# in its cache: start it afresh.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^Qt6_DIR:PATH=$qt_prefix/" "$build/CMakeCache.txt"; then
    echo "windows: $build was configured against another Qt; configuring it afresh"
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
QUABBLE_WINDOWS_PREFIX="$qt_prefix;$sdl_prefix" cmake --preset windows
cmake --build --preset windows --parallel "$(nproc)"

exe=$build/quabble.exe
# The entry point must be the game's own WinMain (gui/winmain.cpp), not Qt's.
symbols=$("$mingw-nm" "$exe")
if ! grep -q ' T WinMain$' <<<"$symbols" ||
    ! grep -q ' T _ZN4tamo4qbbl23CallMainWithCommandLineEPKwj$' <<<"$symbols"; then
    echo "windows: quabble.exe does not hold the game's WinMain" >&2
    exit 1
fi
headers=$("$mingw-objdump" -p "$exe")
if ! grep -q '^Subsystem.*(Windows GUI)' <<<"$headers"; then
    echo "windows: quabble.exe is not a GUI program" >&2
    exit 1
fi

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=quabble-$version-windows-x64
stage=$out/stage/$name
rm -rf "$out/stage"
mkdir -p "$stage/qt-licenses" "$stage/sdl-licenses"
"$mingw-strip" -o "$stage/quabble.exe" "$exe"

# Only DLLs of Windows itself: anything else would have to travel in the zip.
imports=$("$mingw-objdump" -p "$stage/quabble.exe" | sed -n 's/^\tDLL Name: //p' | sort -u)
echo "windows: quabble.exe imports: $(tr '\n' ' ' <<<"$imports")"
for dll in $imports; do
    case ${dll,,} in
    libstdc++* | libgcc* | libwinpthread* | qt6*)
        echo "windows: quabble.exe needs $dll, which Windows does not have" >&2
        exit 1
        ;;
    esac
done

cp COPYING "$stage/COPYING.txt"
cp -r "$qt_prefix"/licenses/. "$stage/qt-licenses/"
cp -r "$sdl_prefix"/licenses/. "$stage/sdl-licenses/"
debian_version=$(cat "$qt_prefix/debian-version")
# One option a line.
options=$(sed -n 's/^options: //p' "$qt_prefix/quabble-build.txt" | sed 's/ -D/\n    -D/g')
cat >"$stage/qt-licenses/README.txt" <<EOF
Qt in quabble.exe
=================

quabble.exe holds parts of Qt $(cut -d+ -f1 <<<"$debian_version") (Core, Gui, Widgets, Network, the
windows platform plugin and the Windows styles), linked in statically, with the copies of
zlib, libpng, FreeType, HarfBuzz, PCRE2 and double-conversion that Qt bundles.

Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.0-only.txt, with
the GNU GPL version 3 it builds on, GPL-3.0-only.txt). The licences of Qt are in this folder,
those of the libraries in Qt's source in 3rdparty/, and "copyright" (Debian's) lists every
file of Qt's source with its licence.

The source is Debian's package qt6-base, version $debian_version, with Debian's own
patches. It can be had from Debian with

    apt-get source qt6-base=$debian_version

or from https://snapshot.debian.org/package/qt6-base/$debian_version/ . It was built
for this program with Debian's MinGW-w64 compiler and these options:

    $options

Quabble's own source, including the scripts that build Qt and this program the same way
(scripts/windows/build-qt.sh and scripts/windows.sh), comes with the game under the GNU GPL
version 3 or later (COPYING.txt). With it and Qt's source, quabble.exe can be rebuilt against
a changed Qt.
EOF
title="Quabble $version for Windows (64-bit)"
cat >"$stage/README.txt" <<EOF
$title
${title//?/=}

A two-player arcade game for one keyboard: each player steers a round sprite with two keys,
one to push it forward and one to turn it, and knocks the balls out through the other side's
goal.

Playing: unpack this folder anywhere and double-click quabble.exe; to remove the game, delete
the folder. The installer, quabble-$version-windows-x64.msi, puts the same files into your own
programs folder (no administrator needed) with an entry in the Start menu, and "Installed
apps" removes them again. What the game keeps for you (settings, replays) lies in your own
AppData folder, and neither way of removing the game removes it.

In the menu, "Start game" (Alt+S) starts a match; "Set arena" (Alt+A) and "Set controls"
(Alt+C) choose the field and the keys. The default keys are W (forward) and D (turn) for
red, Up and Right for blue. Escape closes any window; F2 in a match quits at once.

Game pads: the first pad plugged in steers red, the second blue, beside the keyboard. A (or
cross) pushes, B (circle) or the right shoulder button turns, Back (Select) leaves the match.
In the menu and the dialogs the D-pad or the left stick moves between the buttons, A presses,
B goes back, and Start starts a match.

Sound: on by default; "Set arena" has the choice to turn it off.

quabble.exe needs nothing but Windows itself (64-bit Windows 10 or later).

Quabble is free software under the GNU General Public License version 3 or later
(COPYING.txt). It contains Qt, under the GNU LGPL version 3: see qt-licenses/README.txt;
and SDL2 and SDL2_mixer, under the zlib licence: see sdl-licenses/.
EOF

zip=$out/$name.zip
rm -f "$zip"
(cd "$out/stage" && cmake -E tar cf "../$name.zip" --format=zip "$name")
echo "windows: $zip, $(du -k "$zip" | cut -f1) kB (quabble.exe $(du -k "$stage/quabble.exe" | cut -f1) kB)"

msi=$out/$name.msi
scripts/windows/make-msi.sh "$stage" "$version" "$msi"
echo "windows: $msi, $(du -k "$msi" | cut -f1) kB"

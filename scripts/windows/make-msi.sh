#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Packs the Windows build's folder (what the zip holds) into an installer with wixl:
#   scripts/windows/make-msi.sh STAGE_DIR VERSION OUT.msi
# STAGE_DIR holds quabble.exe, COPYING.txt, README.txt, qt-licenses/ and sdl-licenses/;
# VERSION is major.minor. scripts/windows.sh runs it beside the zip; the installer test runs
# it again with a lower VERSION to have an older release to upgrade from.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: make-msi.sh STAGE_DIR VERSION OUT.msi" >&2
    exit 2
fi
stage=$(cd "$1" && pwd)
version=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
icons=$here/../../images/icons/hicolor

# Windows Installer compares versions as major.minor.build with major and minor below 256.
if ! [[ $version =~ ^([0-9]+)\.([0-9]+)$ ]] || ((BASH_REMATCH[1] > 255 || BASH_REMATCH[2] > 255)); then
    echo "make-msi: '$version' is not a version Windows Installer takes (major.minor, each 0 to 255)" >&2
    exit 2
fi
for file in quabble.exe COPYING.txt README.txt qt-licenses sdl-licenses; do
    [ -e "$stage/$file" ] || {
        echo "make-msi: $stage has no $file" >&2
        exit 1
    }
done
for tool in wixl wixl-heat convert; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "make-msi: $tool is missing (scripts/install-deps.sh windows installs it)" >&2
        exit 1
    }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quabble-msi.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The Start menu's and the uninstall entry's icon: the desktop icon's sizes in one .ico.
pngs=()
for size in 16 24 32 48 64 128 256; do
    pngs+=("$icons/${size}x$size/apps/io.github.tamo.Quabble.png")
done
convert "${pngs[@]}" "$work/quabble.ico"

# wixl takes the files' sources relative to the folder it runs in.
ln -s "$stage" "$work/stage"

# Every file of the licence folders, as components of the group Licences.
(cd "$work" && find -L stage/qt-licenses stage/sdl-licenses -type f | LC_ALL=C sort |
    wixl-heat --prefix stage/ --var var.StageDir --directory-ref INSTALLDIR \
        --component-group Licences >licences.wxs)

out=$(realpath -m "$out")
(cd "$work" && wixl --arch x64 -D Version="$version" -D StageDir=stage -D IconFile=quabble.ico \
    -o "$out" "$here/quabble.wxs" licences.wxs)

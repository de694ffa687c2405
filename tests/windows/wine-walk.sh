#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Plays the Windows build the way a Windows player gets it: unpacks the zip into a scratch
# folder and walks through the game under Wine on a private Xvfb, with the very checks of the
# X11 walk (tests/e2e/walk.sh): menu, Alt+A and back, Alt+S to a 640x400 match, background and
# sprites, W moves red, Escape back, F2 ends with 1 and Quit with 0.
#   wine-walk.sh ZIP [--allow-missing]
# Exit status 0 when everything holds, 1 on the first failure, 77 when no X server can start or
# when the zip is absent and --allow-missing is given.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=SCRIPTDIR/../../scripts/sessions/wine.sh
source "$here/../../scripts/sessions/wine.sh"
wine_test_start wine "wine-walk.sh ZIP" "scripts/windows.sh packs it" "$@"
zip=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$WINE_TEST_WORK

started=$SECONDS
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip") || {
    echo "FAIL: cannot unpack $zip"
    exit 1
}
exe=$(find "$work/unpacked" -name quabble.exe -type f | head -n1)
[ -n "$exe" ] || {
    echo "FAIL: no quabble.exe in $zip"
    exit 1
}

wine_make_prefix "$work/prefix" || {
    echo "FAIL: Wine cannot set up a prefix"
    cat "$work/prefix.log" 2>/dev/null
    exit 1
}

# The walk starts the program it is given: here that is Wine with the unpacked game.
wine_wrapper "$work/quabble" "$exe"

bash "$here/../e2e/walk.sh" wine "$work/quabble"
status=$?
echo "the walk under Wine took $((SECONDS - started)) s (unpacking and the Wine prefix included)"
exit "$status"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Plays the Windows build the way a Windows player gets it: unpacks the zip into a scratch
# folder and walks through the game under Wine on a private Xvfb, with the very checks of the
# X11 walk (tests/e2e/play.sh): menu, Alt+A and back, Alt+S to a 640x400 match, background and sprites,
# W moves red, Escape back, F2 ends with 1 and Quit with 0.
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

# play.sh starts the program it is given: here that is Wine with the unpacked game, beside the
# stand-in for a window manager's focus. Wine hands the environment to Windows programs, where
# an xcb platform would not load.
cat >"$work/quabble" <<WRAPPER
#!/usr/bin/env bash
source "$here/../../scripts/sessions/wine.sh"
unset QT_QPA_PLATFORM
wine "$exe" "\$@" &
game=\$!
trap 'kill \$game 2>/dev/null' TERM INT
wine_focus_new_windows \$game &
focus=\$!
while kill -0 \$game 2>/dev/null; do
    wait \$game
    status=\$?
done
kill \$focus 2>/dev/null
wait \$focus 2>/dev/null
exit \$status
WRAPPER
chmod +x "$work/quabble"

# A Windows title bar is well under 40 pixels high at a scale of 1. Wine's first start in a
# prefix brings up its own services as well, which takes a while on a busy machine.
QUABBLE_E2E_FRAME_MAX=40 QUABBLE_E2E_START_TIMEOUT=90 bash "$here/../e2e/play.sh" "$work/quabble"
status=$?
echo "the walk under Wine took $((SECONDS - started)) s (unpacking and the Wine prefix included)"
exit "$status"

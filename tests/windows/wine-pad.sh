#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Plays the Windows build with a game pad under Wine: the pad probe (padprobe.cpp, the whole
# game with SDL's virtual pad plugged in) on a private Xvfb, through the pad session of the walk
# (tests/e2e/walk.sh wine PROGRAM pad): A held pushes red, the pad pulled out mid-match leaves
# the keyboard steering red.
#   wine-pad.sh PROBE_EXE [--allow-missing]
# Exit status 0 when everything holds, 1 on the first failure, 77 when no X server can start or
# when the probe is absent and --allow-missing is given.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=SCRIPTDIR/../../scripts/sessions/wine.sh
source "$here/../../scripts/sessions/wine.sh"
wine_test_start wine-pad "wine-pad.sh PROBE_EXE" "scripts/windows.sh builds it" "$@"
probe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$WINE_TEST_WORK

wine_make_prefix "$work/prefix" || {
    echo "FAIL: Wine cannot set up a prefix"
    cat "$work/prefix.log" 2>/dev/null
    exit 1
}
wine_wrapper "$work/quabble" "$probe"
bash "$here/../e2e/walk.sh" wine "$work/quabble" pad

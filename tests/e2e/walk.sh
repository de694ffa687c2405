#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Plays Quabble the way a person does: the real program on a display server of its own, real
# key events through that server, and screenshots of the screen to see what it shows.
#   walk.sh x11 QUABBLE_BINARY [SCALE [DEPTH]]   Xvfb; SCALE is QT_SCALE_FACTOR (1 or 2), DEPTH
#                                                the X screen's bits (16, 24 or 30; default 24)
#   walk.sh wayland QUABBLE_BINARY [SCALE]       a native Wayland client of a headless sway whose
#                                                output has that scale (1 or 2)
#   walk.sh wine PROGRAM [pad]                   the Windows build under Wine on Xvfb; PROGRAM
#                                                starts it (tests/windows/wine-walk.sh); with
#                                                "pad", PROGRAM is the game with a virtual pad
#                                                (tests/windows/wine-pad.sh) and the walk plays
#                                                with it
# The screenshots are read by shotreader (tests/e2e/shotreader.cpp), found through
# QUABBLE_SHOTREADER, and the sound by soundreader (tests/e2e/soundreader.cpp), found through
# QUABBLE_SOUNDREADER; CTest sets both. QUABBLE_WALK_LANGUAGE=de walks through the game in
# German (any language the game speaks; English by default), with the titles and keys of that
# language, which uitext (tests/e2e/uitext.cpp, found through QUABBLE_UITEXT) reads from the
# game's translations.
#
# The session is the list of steps at the end (tests/e2e/steps.sh holds them); the display
# server's part is in display-x11.sh and display-wayland.sh.
# Exit status 0 when everything holds, 1 on the first failure, 77 when the display server
# cannot start here.
set -uo pipefail

usage() {
    echo "usage: walk.sh x11 QUABBLE_BINARY [SCALE [DEPTH]] | wayland QUABBLE_BINARY [SCALE] | wine PROGRAM [pad]" >&2
    exit 2
}
[ $# -ge 2 ] && [ -x "$2" ] || usage
display=$1
binary=$2
session=play
if [ "$display" = wine ]; then
    session=${3:-play}
    scale=1
    depth=24
else
    scale=${3:-1}
    depth=${4:-24}
fi
case "$display:$#" in x11:[234] | wayland:[23] | wine:2) ;; wine:3) [ "$session" = pad ] || usage ;; *) usage ;; esac
case "$scale" in 1 | 2) ;; *) usage ;; esac
case "$depth" in 16 | 24 | 30) ;; *) usage ;; esac
shotreader=${QUABBLE_SHOTREADER:-}
[ -x "$shotreader" ] || {
    echo "walk.sh: QUABBLE_SHOTREADER names no program: '$shotreader'" >&2
    exit 2
}
soundreader=${QUABBLE_SOUNDREADER:-}
[ -x "$soundreader" ] || {
    echo "walk.sh: QUABBLE_SOUNDREADER names no program: '$soundreader'" >&2
    exit 2
}
walk_language=${QUABBLE_WALK_LANGUAGE:-en}
uitext=${QUABBLE_UITEXT:-}
if [ "$walk_language" != en ] && [ ! -x "$uitext" ]; then
    echo "walk.sh: QUABBLE_UITEXT names no program: '$uitext'" >&2
    exit 2
fi
# The desktop's language, as the game reads it; LANG's own name need not be a locale installed
# here.
export LANGUAGE=$walk_language
[ "$walk_language" = en ] || export LANG=${walk_language}_${walk_language^^}.UTF-8
here="$(cd "$(dirname "$0")" && pwd)"

# The name of this walk, for its failure screenshot: parallel walks must not overwrite each
# other's.
case $display in
x11) walk_name=x11-depth$depth-scale$scale ;;
wayland) walk_name=wayland-scale$scale ;;
wine) walk_name=wine-$session ;;
esac
[ "$walk_language" = en ] || walk_name=$walk_name-$walk_language
work=$(mktemp -d "${TMPDIR:-/tmp}/quabble-walk-$walk_name.XXXXXX")
# The game keeps its choices in a configuration place of the walk's own, read by the walk's
# later starts and by no one else's, and the replays of its matches in a data place of its own.
# (Under Wine the walk's own Wine prefix holds them.)
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
game_pid=
# A second program that takes the keyboard from the game's window.
other_pid=
shot=
# How long the program may take to show its menu. Wine's first start in a prefix brings up
# its own services as well, which takes a while on a busy machine.
start_timeout=15
[ "$display" != wine ] || start_timeout=90

fail() {
    echo "FAIL: $*"
    if [ -n "$shot" ] && [ -f "$shot" ]; then
        # Left beside the test for a look at what the screen showed.
        cp "$shot" "$PWD/e2e-failure-$walk_name.png" 2>/dev/null &&
            echo "last screenshot: $PWD/e2e-failure-$walk_name.png"
    fi
    display_describe
    if [ -s "$work/quabble.log" ]; then
        echo "--- program output ---"
        cat "$work/quabble.log"
    fi
    exit 1
}

ok() {
    echo "ok: $*"
}

if [ "$display" = wayland ]; then
    # shellcheck source=SCRIPTDIR/display-wayland.sh
    source "$here/display-wayland.sh"
else
    # shellcheck source=SCRIPTDIR/display-x11.sh
    source "$here/display-x11.sh"
fi
# shellcheck source=SCRIPTDIR/steps.sh
source "$here/steps.sh"

display_start
read_start_places

# --- The sessions -----------------------------------------------------------------------------

# With a pad (the game with a virtual pad plugged in): A held pushes red, the pad pulled out
# mid-match leaves the keyboard steering red, and the match is left as usual.
if [ "$session" = pad ]; then
    step_menu_appears
    step_match_starts
    step_pad_a_pushes_red
    step_pulled_pad_leaves_the_keyboard
    step_escape_ends_the_match
    step_quit_ends_with_0
    echo "all end-to-end checks passed ($walk_name)"
    exit 0
fi

# Menu, arena dialog and back, a match, back to the menu, the computer's matches, quit.
step_menu_appears
step_tab_marks_the_focus
step_arena_dialog_and_back
step_match_starts
step_whistle_is_heard
step_w_pushes_red
step_knock_is_heard
step_escape_ends_the_match
step_menu_is_silent

# Two players holding keys at once, and the match waiting while another window is in front.
step_match_starts
step_both_hold_their_turn_keys
step_one_holds_the_other_taps
step_another_window_pauses_the_match
step_escape_ends_the_match

# Playing alone, and a match of two computers.
step_computer_plays_blue
step_two_computers_play
step_first_to_3_of_two_computers
step_people_play_again
step_full_screen_counters

# A changed arena row survives a restart.
step_formation_set_to_line
step_quit_ends_with_0
step_menu_appears
step_kept_formation_plays

# F2 in a match leaves at once.
step_f2_ends_with_1

echo "all end-to-end checks passed ($walk_name)"

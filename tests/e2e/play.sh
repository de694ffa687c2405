#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Plays Quabble the way a person does: the real program on its own X server, real key events
# through that server, and screenshots of the screen to see what it shows.
#   play.sh QUABBLE_BINARY [DEPTH [SCALE]]
# DEPTH is the X screen's colour depth (16, 24 or 30; default 24), SCALE the program's
# QT_SCALE_FACTOR (1 or 2; default 1). The screen is 1280 x 1024 times SCALE, so that the
# program sees the same 1280 x 1024 desktop at either scale.
# QUABBLE_E2E_FRAME_MAX: the most pixels a window frame the X server does not show may add left of
# and above a window (default 0); QUABBLE_E2E_START_TIMEOUT: the seconds the program may take to
# show its menu (default 15). The Wine walk sets both.
# Exit status 0 when everything holds, 1 on the first failure, 77 when no X server can start.
set -uo pipefail

usage() {
    echo "usage: play.sh QUABBLE_BINARY [DEPTH [SCALE]]   (DEPTH 16, 24 or 30; SCALE 1 or 2)" >&2
    exit 2
}
[ $# -ge 1 ] && [ $# -le 3 ] && [ -x "$1" ] || usage
binary=$1
depth=${2:-24}
scale=${3:-1}
case "$depth" in 16 | 24 | 30) ;; *) usage ;; esac
case "$scale" in 1 | 2) ;; *) usage ;; esac
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=SCRIPTDIR/../../scripts/sessions/x11.sh
source "$here/../../scripts/sessions/x11.sh"
# shellcheck source=SCRIPTDIR/walk.sh
source "$here/walk.sh"
start_timeout=${QUABBLE_E2E_START_TIMEOUT:-15}

work=$(mktemp -d "${TMPDIR:-/tmp}/quabble-e2e.XXXXXX")
game_pid=
shot=

x11_cleanup_on_exit "$work" game_pid

fail() {
    echo "FAIL: $*"
    if [ -n "$shot" ] && [ -f "$shot" ]; then
        # Left beside the test for a look at what the screen showed.
        cp "$shot" "$PWD/e2e-failure.png" 2>/dev/null && echo "last screenshot: $PWD/e2e-failure.png"
    fi
    if [ -f "$work/quabble.log" ] && [ -s "$work/quabble.log" ]; then
        echo "--- program output ---"
        cat "$work/quabble.log"
    fi
    # A client that cannot connect: say whether the server is still there.
    if [ -n "${X11_SERVER_PID:-}" ]; then
        if kill -0 "$X11_SERVER_PID" 2>/dev/null; then
            echo "the X server ($DISPLAY, pid $X11_SERVER_PID) is still running"
        else
            echo "the X server ($DISPLAY, pid $X11_SERVER_PID) has gone"
        fi
        [ -s "$work/xvfb.log" ] && { echo "--- X server output ---"; cat "$work/xvfb.log"; }
        ls -l "$work/Xauthority" "/tmp/.X11-unix/X${DISPLAY#:}" 2>&1
    fi
    exit 1
}

ok() {
    echo "ok: $*"
}

if ! x11_start_server "$work" "$((1280 * scale))x$((1024 * scale))x$depth"; then
    echo "SKIP: Xvfb cannot start here"
    [ -f "$work/xvfb.log" ] && cat "$work/xvfb.log"
    exit 77
fi
for tool in xdotool xwininfo xdpyinfo import convert; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (scripts/install-deps.sh installs it)"
done

export QT_QPA_PLATFORM=xcb
# Only the scale asked for: nothing from the caller's desktop may add to it.
unset QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
export QT_SCALE_FACTOR=$scale
# Only takes effect in a sanitized build (test.sh --sanitize).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$here/x11-asan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/x11-lsan.supp"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

read -r screen_width screen_height < <(xdotool getdisplaygeometry)
echo "X screen ${screen_width}x$screen_height, depth $depth; QT_SCALE_FACTOR=$scale"

# The bits of red, green and blue of the root window's visual ("5 6 5" on a 16-bit screen,
# "10 10 10" on a 30-bit one), so that colours are compared at the screen's own precision and
# nothing assumes a pixel format.
visual_bits() {
    xdpyinfo | awk -v root_visual="$(xwininfo -root | awk '/Visual:/ { print $NF }')" '
        # Set bits of a mask written as 0x..., one hex digit at a time (mawk has no strtonum).
        function bits(mask, n, i) {
            n = 0
            for (i = 3; i <= length(mask); ++i) n += ones[tolower(substr(mask, i, 1))]
            return n
        }
        BEGIN {
            split("0 1 1 2 1 2 2 3 1 2 2 3 2 3 3 4", counts, " ")
            for (i = 0; i < 16; ++i) ones[substr("0123456789abcdef", i + 1, 1)] = counts[i + 1]
        }
        $1 == "visual" && $2 == "id:" { this = ($3 == root_visual) }
        this && /red, green, blue masks:/ { gsub(/,/, ""); print bits($5), bits($6), bits($7); exit }'
}
read -r red_bits green_bits blue_bits < <(visual_bits)
[ -n "${blue_bits:-}" ] || fail "cannot tell the colour bits of the screen's visual (xdpyinfo)"

press() {
    xdotool key --clearmodifiers "$@"
}

take_shot() {
    shot="$work/screen.png"
    import -window root "$shot"
}

# --- A session: menu, arena dialog, a match, back to the menu, quit ---------------------------

start_game
menu=$(x11_wait_window Quabble "$start_timeout") || fail "no window titled \"Quabble\" appeared"
ok "the menu appears with the title \"Quabble\""

x11_focus "$menu" || fail "the menu does not take the keyboard focus"
expect_focus_mark
press alt+a
arena=$(x11_wait_window "Set up arena") || fail "Alt+A opened no \"Set up arena\" window"
x11_wait_state "$menu" hidden || fail "the menu stays on screen behind the arena dialog"
ok "Alt+A opens \"Set up arena\" and hides the menu"

# The dialog takes the focus itself; nobody clicks it.
x11_wait_focus "$arena" || fail "the arena dialog did not get the keyboard focus"
press Escape
x11_wait_state "$arena" hidden || fail "Escape left the arena dialog open"
x11_wait_state "$menu" shown || fail "the menu did not come back after the arena dialog"
ok "Escape closes the arena dialog and brings the menu back"

x11_focus "$menu" || fail "the menu does not take the keyboard focus"
press alt+s
match=$(x11_wait_window Quabble 15 "$menu") || fail "Alt+S opened no game window"
x11_wait_state "$menu" hidden || fail "the menu stays on screen during the match"
read -r win_x win_y win_w win_h < <(x11_geometry "$match")
[ "$win_w" = $((640 * scale)) ] && [ "$win_h" = $((400 * scale)) ] ||
    fail "game window is ${win_w}x$win_h screen pixels, expected 640x400 times $scale"
want_x=$(((screen_width - win_w) / 2))
want_y=$(((screen_height - win_h) / 2))
# The program places its window's frame. Without a window manager X draws no frame, so the
# window's inside lands exactly there; under Wine, Windows counts a frame (the title bar) the
# X server never shows, and the inside lands that much lower and to the right.
frame=${QUABBLE_E2E_FRAME_MAX:-0}
((win_x >= want_x && win_x - want_x <= frame && win_y >= want_y && win_y - want_y <= frame)) ||
    fail "game window at ($win_x, $win_y), expected the centre of a ${screen_width}x$screen_height screen: ($want_x, $want_y), plus a frame of at most $frame pixels"
ok "Alt+S starts a match in a 640x400 window at ($win_x, $win_y), centred on the screen (frame $((win_x - want_x)), $((win_y - want_y)))"

expect_background
expect_sprite "red player" red 144 184
expect_sprite "ball" green 304 184
expect_sprite "blue player" blue 464 184

# The red player faces right, towards the ball: W pushes it that way once the countdown is
# over. A few pushes during the countdown count just the same.
x11_wait_focus "$match" || fail "the game window did not get the keyboard focus"
press --delay 30 w w w
expect_red_moves_right

press Escape
x11_wait_state "$match" hidden || fail "Escape did not close the game window"
x11_wait_state "$menu" shown || fail "the menu did not come back after the match"
ok "Escape closes the match and brings the menu back"

x11_focus "$menu" || fail "the menu does not take the keyboard focus"
press alt+q
wait_exit || fail "\"&Quit\" did not end the program"
[ "$exit_status" = 0 ] || fail "\"&Quit\" ended the program with status $exit_status, expected 0"
ok "\"&Quit\" ends the program with status 0"

# --- F2 in a match leaves at once -------------------------------------------------------------

start_game
menu=$(x11_wait_window Quabble "$start_timeout") || fail "no window titled \"Quabble\" appeared"
x11_focus "$menu" || fail "the menu does not take the keyboard focus"
press alt+s
match=$(x11_wait_window Quabble 15 "$menu") || fail "Alt+S opened no game window"
x11_wait_focus "$match" || fail "the game window did not get the keyboard focus"
press F2
wait_exit || fail "F2 did not end the program"
[ "$exit_status" = 1 ] || fail "F2 ended the program with status $exit_status, expected 1"
ok "F2 in a match ends the program with status 1"

echo "all end-to-end checks passed"

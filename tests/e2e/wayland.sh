#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Plays Quabble the way a person on a Wayland desktop does: the real program as a native
# Wayland client of its own headless sway, real key events through a virtual keyboard (wtype),
# screenshots through the compositor (grim), and the compositor's own account of the windows
# and of which one has the keyboard (swaymsg).
#   wayland.sh QUABBLE_BINARY [SCALE]
# SCALE (1 or 2, default 1) is the output's scale in sway, as a HiDPI laptop sets it: the
# program learns it from the compositor and draws at that many device pixels a pixel.
# Exit status 0 when everything holds, 1 on the first failure, 77 when sway cannot start.
set -uo pipefail

usage() {
    echo "usage: wayland.sh QUABBLE_BINARY [1|2]" >&2
    exit 2
}
[ $# -ge 1 ] && [ $# -le 2 ] && [ -x "$1" ] || usage
binary=$1
scale=${2:-1}
case "$scale" in 1 | 2) ;; *) usage ;; esac
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=SCRIPTDIR/../../scripts/sessions/sway.sh
source "$here/../../scripts/sessions/sway.sh"
# shellcheck source=SCRIPTDIR/walk.sh
source "$here/walk.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/quabble-wayland.XXXXXX")
game_pid=
shot=

cleanup() {
    trap - EXIT INT TERM HUP
    stop_process "$game_pid"
    sway_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

fail() {
    echo "FAIL: $*"
    if [ -n "$shot" ] && [ -f "$shot" ]; then
        # Left beside the test for a look at what the screen showed.
        cp "$shot" "$PWD/e2e-wayland-failure.png" 2>/dev/null &&
            echo "last screenshot: $PWD/e2e-wayland-failure.png"
    fi
    if [ -n "${SWAYSOCK:-}" ]; then
        echo "--- windows: id, focused, x, y, width, height, title ---"
        sway_windows
    fi
    if [ -s "$work/quabble.log" ]; then
        echo "--- program output ---"
        cat "$work/quabble.log"
    fi
    exit 1
}

ok() {
    echo "ok: $*"
}

for tool in wtype grim swaymsg jq convert identify setpriv; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (scripts/install-deps.sh installs it)"
done
sway_start "$work" "$scale"
case $? in
0) ;;
1)
    echo "SKIP: sway cannot start here"
    [ -f "$work/sway.log" ] && tail -n 20 "$work/sway.log"
    exit 77
    ;;
*)
    echo "--- sway ---" && tail -n 20 "$work/sway.log"
    echo "--- wtype ---" && cat "$work/wtype.log"
    fail "sway runs, but the virtual keyboard of wtype never reached its seat"
    ;;
esac

export QT_QPA_PLATFORM=wayland
if grep -qa __asan_init "$binary"; then
    # A sanitized build (test.sh --sanitize). To ask whether it could draw window decorations,
    # Qt loads Mesa's EGL driver, which leaks and is unloaded before the leak check can name
    # it. sway draws the title bars here, so Qt never draws its own either way.
    export QT_WAYLAND_DISABLE_WINDOWDECORATION=1
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/wayland-lsan.supp"
fi
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Types keys named as xkb names them, each alone or with one modifier: "alt+a", "Escape".
press() {
    local key args=()
    for key in "$@"; do
        if [[ $key == *+* ]]; then
            args+=(-M "${key%%+*}" -k "${key#*+}" -m "${key%%+*}")
        else
            args+=(-k "$key")
        fi
    done
    timeout 10 wtype -d 30 "${args[@]}" || fail "wtype could not type $*"
}

# sway floats, centres and decorates a new window in steps after it first reports it, so
# the game window's place is read again with every screenshot, and a shot taken while it
# moved is taken again. sway gives places in logical pixels; grim's screenshot has the
# output's device pixels, and the walk reads it in those.
take_shot() {
    shot="$work/screen.png"
    local before after tries
    for ((tries = 0; tries < 20; ++tries)); do
        [ -n "${match:-}" ] && before=$(sway_geometry "$match")
        timeout 10 grim "$shot" || fail "grim could not take a screenshot"
        [ -n "${match:-}" ] || return 0
        after=$(sway_geometry "$match")
        if [ -n "$after" ] && [ "$before" = "$after" ]; then
            read -r win_x win_y win_w win_h <<<"$after"
            win_x=$((win_x * scale)) win_y=$((win_y * scale))
            win_w=$((win_w * scale)) win_h=$((win_h * scale))
            return 0
        fi
        sleep 0.1
    done
    fail "the game window kept moving: $before, then $after"
}

# The program draws at the scale of sway's output; nothing from the caller's desktop may add
# to it.
unset QT_SCALE_FACTOR QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
# grim hands the output over at so many bits a channel; colours are compared at that
# precision.
take_shot
read -r red_bits green_bits blue_bits < <(identify -format '%z %z %z\n' "$shot")
[ -n "${blue_bits:-}" ] || fail "cannot tell the bits a channel of grim's screenshots"

# A window the program shows (or shows again) must have the keyboard without anybody
# clicking it: that is what the player's next key press relies on.
expect_focus() {
    sway_wait_focus "$1" || fail "$2 is on the screen without the keyboard focus"
}

# --- A session: menu, arena dialog, a match, back to the menu, quit ---------------------------

start_game
menu=$(sway_wait_window Quabble) || fail "no window titled \"Quabble\" appeared"
expect_focus "$menu" "the menu"
[ "$(sway_msg -t get_tree | jq -r --argjson id "$menu" '.. | objects | select(.id == $id) | .shell')" = xdg_shell ] ||
    fail "the menu is not a native Wayland window"
ok "the menu appears with the title \"Quabble\", natively on Wayland, with the keyboard focus"
expect_focus_mark

press alt+a
arena=$(sway_wait_window "Set up arena") || fail "Alt+A opened no \"Set up arena\" window"
sway_wait_gone "$menu" || fail "the menu stays on screen behind the arena dialog"
expect_focus "$arena" "the arena dialog"
ok "Alt+A opens \"Set up arena\" with the keyboard focus and hides the menu"

press Escape
sway_wait_gone "$arena" || fail "Escape left the arena dialog open"
menu=$(sway_wait_window Quabble) || fail "the menu did not come back after the arena dialog"
expect_focus "$menu" "the menu, back after the arena dialog,"
ok "Escape closes the arena dialog and brings the menu back with the keyboard focus"

press alt+s
match=$(sway_wait_window Quabble 15 "$menu") || fail "Alt+S opened no game window"
sway_wait_gone "$menu" || fail "the menu stays on screen during the match"
expect_focus "$match" "the game window"
read -r win_x win_y win_w win_h < <(sway_geometry "$match")
if [ "$win_w" != 640 ] || [ "$win_h" != 400 ]; then
    fail "game window is ${win_w}x$win_h, expected 640x400"
fi
# The compositor places windows on Wayland; the game cannot centre itself, so only the size
# is the game's.
ok "Alt+S starts a match in a 640x400 window with the keyboard focus (scale $scale)"

expect_background
expect_sprite "red player" red 144 184
expect_sprite "ball" green 304 184
expect_sprite "blue player" blue 464 184

# The red player faces right, towards the ball: W pushes it that way once the countdown is
# over. A few pushes during the countdown count just the same.
press w w w
expect_red_moves_right

press Escape
sway_wait_gone "$match" || fail "Escape did not close the game window"
menu=$(sway_wait_window Quabble 15 "$match") || fail "the menu did not come back after the match"
expect_focus "$menu" "the menu, back after the match,"
ok "Escape closes the match and brings the menu back with the keyboard focus"

press alt+q
wait_exit || fail "\"&Quit\" did not end the program"
[ "$exit_status" = 0 ] || fail "\"&Quit\" ended the program with status $exit_status, expected 0"
ok "\"&Quit\" ends the program with status 0"

# --- F2 in a match leaves at once -------------------------------------------------------------

start_game
menu=$(sway_wait_window Quabble) || fail "no window titled \"Quabble\" appeared"
expect_focus "$menu" "the menu"
press alt+s
match=$(sway_wait_window Quabble 15 "$menu") || fail "Alt+S opened no game window"
expect_focus "$match" "the game window"
press F2
wait_exit || fail "F2 did not end the program"
[ "$exit_status" = 1 ] || fail "F2 ended the program with status $exit_status, expected 1"
ok "F2 in a match ends the program with status 1"

echo "all Wayland end-to-end checks passed"

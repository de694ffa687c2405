# shellcheck shell=bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The end-to-end walk's display server for Wayland (walk.sh wayland): the program as a native
# Wayland client of its own headless sway, keys through a virtual keyboard (wtype), screenshots
# through the compositor (grim), and the compositor's own account of the windows and of which
# one has the keyboard (swaymsg). The output's scale is set in sway, as a HiDPI laptop sets it:
# the program learns it from the compositor. Gives the functions steps.sh names. Nothing here
# runs on its own.
# shellcheck disable=SC2154,SC2034 # the variables go between walk.sh, steps.sh and this file

# shellcheck source=SCRIPTDIR/../../scripts/sessions/sway.sh
source "$here/../../scripts/sessions/sway.sh"

# The desktop entry the game installs: the compositor matches a window to it by the app id.
wayland_app_id=io.github.tamo.Quabble

display_start() {
    trap display_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
    local tool
    for tool in wtype grim swaymsg jq setpriv; do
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
        # A sanitized build (test.sh --sanitize). To ask whether it could draw window
        # decorations, Qt loads Mesa's EGL driver, which leaks and is unloaded before the leak
        # check can name it. sway draws the title bars here, so Qt never draws its own either
        # way.
        export QT_WAYLAND_DISABLE_WINDOWDECORATION=1
        export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/wayland-lsan.supp"
    fi
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # The program draws at the scale of sway's output; nothing from the caller's desktop may
    # add to it.
    unset QT_SCALE_FACTOR QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI

    # grim hands the output over at so many bits a channel; colours are compared at that
    # precision.
    take_shot
    read -r red_bits green_bits blue_bits < <("$shotreader" bits "$shot")
    [ -n "${blue_bits:-}" ] || fail "cannot tell the bits a channel of grim's screenshots"
}

display_cleanup() {
    trap - EXIT INT TERM HUP
    stop_process "$game_pid"
    stop_process "${other_pid:-}"
    sway_stop
    rm -rf "$work"
}

display_describe() {
    [ -n "${SWAYSOCK:-}" ] || return 0
    echo "--- windows: id, focused, x, y, width, height, title ---"
    sway_windows
}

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

# Holds and lets go of keys in one timed sequence of "down KEY", "up KEY" and "wait MS", as two
# players at one keyboard do. One wtype holds them all, so that the keys stay down between the
# steps.
press_sequence() {
    local step what arg args=()
    for step in "$@"; do
        read -r what arg <<<"$step"
        case $what in
        down) args+=(-P "$arg") ;;
        up) args+=(-p "$arg") ;;
        wait) args+=(-s "$arg") ;;
        esac
    done
    timeout 30 wtype "${args[@]}" || fail "wtype could not play: $*"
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

window_wait() {
    sway_wait_window "$1" "${2:-15}" "${3:-}"
}

window_wait_gone() {
    sway_wait_gone "$1" "${2:-15}"
}

# A window that Qt hides is unmapped, and sway drops its node; shown again, it comes back as a
# new node with a new id.
window_wait_back() {
    sway_wait_window "$2" 15 "${3:-}"
}

# The compositor hands a window the keyboard when it appears: a window the program shows (or
# shows again) must have it without anybody clicking it, which is what the player's next key
# press relies on.
window_click() {
    window_expect_focus "$@"
}

# A player can hand the keyboard back to a window that lost it: the compositor's focus command
# stands for the click.
window_give_focus() {
    sway_msg "[con_id=$1] focus" >/dev/null && window_expect_focus "$1" "$2"
}

# Moves the window's top-left corner to (X, Y) on the output, in logical pixels.
window_move() {
    sway_msg "[con_id=$1] move absolute position $(($2 / scale)) $(($3 / scale))" >/dev/null
}

window_expect_focus() {
    sway_wait_focus "$1" || fail "$2 is on the screen without the keyboard focus"
}

# In the output's device pixels, as the screenshots have them.
window_geometry() {
    local x y w h
    read -r x y w h < <(sway_geometry "$1")
    echo "$((x * scale)) $((y * scale)) $((w * scale)) $((h * scale))"
}

# The compositor places windows on Wayland; the game cannot centre itself, so only the size
# is the game's.
window_expect_placed() {
    :
}

# A native Wayland window, which the desktop can match to the game's desktop entry (its icon
# and name in the task switcher) by the app id.
window_expect_native() {
    local shell app_id
    read -r shell app_id < <(sway_msg -t get_tree |
        jq -r --argjson id "$1" '.. | objects | select(.id == $id) | "\(.shell) \(.app_id)"')
    [ "$shell" = xdg_shell ] || fail "the window is no native Wayland window (shell \"$shell\")"
    [ "$app_id" = "$wayland_app_id" ] ||
        fail "the window's app id is \"$app_id\", not \"$wayland_app_id\" of the desktop entry"
    ok "a native Wayland window with the app id of the desktop entry, $app_id"
}

# shellcheck shell=bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The end-to-end walk's display server for X11 (walk.sh x11 and walk.sh wine): a private Xvfb
# without a window manager, keys through xdotool, screenshots through ImageMagick's import.
# The screen is 1280 x 1024 times the scale, so that the program sees the same 1280 x 1024
# desktop at either scale. Gives the functions steps.sh names. Nothing here runs on its own.
# shellcheck disable=SC2154,SC2034 # the variables go between walk.sh, steps.sh and this file

# shellcheck source=SCRIPTDIR/../../scripts/sessions/x11.sh
source "$here/../../scripts/sessions/x11.sh"

display_start() {
    x11_cleanup_on_exit "$work" game_pid other_pid
    if ! x11_start_server "$work" "$((1280 * scale))x$((1024 * scale))x$depth"; then
        echo "SKIP: Xvfb cannot start here"
        [ -f "$work/xvfb.log" ] && cat "$work/xvfb.log"
        exit 77
    fi
    local tool
    for tool in xdotool xwininfo xdpyinfo import; do
        command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (scripts/install-deps.sh installs it)"
    done

    # Wine hands the environment to Windows programs, where an xcb platform would not load.
    if [ "$display" = wine ]; then
        unset QT_QPA_PLATFORM
    else
        export QT_QPA_PLATFORM=xcb
    fi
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
    read -r red_bits green_bits blue_bits < <(x11_visual_bits)
    [ -n "${blue_bits:-}" ] || fail "cannot tell the colour bits of the screen's visual (xdpyinfo)"
}

# The bits of red, green and blue of the root window's visual ("5 6 5" on a 16-bit screen,
# "10 10 10" on a 30-bit one), so that colours are compared at the screen's own precision and
# nothing assumes a pixel format.
x11_visual_bits() {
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

# A client that cannot connect: say whether the server is still there.
display_describe() {
    [ -n "${X11_SERVER_PID:-}" ] || return 0
    if kill -0 "$X11_SERVER_PID" 2>/dev/null; then
        echo "the X server ($DISPLAY, pid $X11_SERVER_PID) is still running"
    else
        echo "the X server ($DISPLAY, pid $X11_SERVER_PID) has gone"
    fi
    [ -s "$work/xvfb.log" ] && { echo "--- X server output ---"; cat "$work/xvfb.log"; }
    ls -l "$work/Xauthority" "/tmp/.X11-unix/X${DISPLAY#:}" 2>&1
}

press() {
    xdotool key --clearmodifiers --delay 30 "$@"
}

# Holds and lets go of keys in one timed sequence of "down KEY", "up KEY" and "wait MS", as two
# players at one keyboard do.
press_sequence() {
    local step what arg args=()
    for step in "$@"; do
        read -r what arg <<<"$step"
        case $what in
        down) args+=(keydown "$arg") ;;
        up) args+=(keyup "$arg") ;;
        wait) args+=(sleep "$(awk -v ms="$arg" 'BEGIN { printf "%.3f", ms / 1000 }')") ;;
        esac
    done
    timeout 30 xdotool "${args[@]}" || fail "xdotool could not play: $*"
}

take_shot() {
    shot="$work/screen.png"
    import -window root "$shot"
}

window_wait() {
    x11_wait_window "$1" "${2:-15}" "${3:-}"
}

window_wait_gone() {
    x11_wait_state "$1" hidden "${2:-15}"
}

# X keeps a hidden window's id: it is the same window, mapped again.
window_wait_back() {
    x11_wait_state "$1" shown && echo "$1"
}

# No window manager: a window shown without being activated has no keyboard until a player
# clicks it.
window_click() {
    x11_focus "$1" || fail "$2 does not take the keyboard focus"
}

# Without a window manager a player clicks the window to hand it the keyboard back.
window_give_focus() {
    window_click "$@"
}

# Moves the window's top-left corner to (X, Y) on the screen.
window_move() {
    timeout 10 xdotool windowmove --sync "$1" "$2" "$3" >/dev/null 2>&1
}

window_expect_focus() {
    x11_wait_focus "$1" || fail "$2 did not get the keyboard focus"
}

window_geometry() {
    x11_geometry "$1"
}

# The program centres its window's frame. Without a window manager X draws no frame, so the
# window's inside lands exactly there; under Wine, Windows counts a frame (the title bar) the
# X server never shows, and the inside lands that much lower and to the right: a Windows title
# bar is well under 40 pixels high at a scale of 1.
window_expect_placed() {
    local want_x=$(((screen_width - win_w) / 2)) want_y=$(((screen_height - win_h) / 2)) frame=0
    [ "$display" != wine ] || frame=40
    ((win_x >= want_x && win_x - want_x <= frame && win_y >= want_y && win_y - want_y <= frame)) ||
        fail "game window at ($win_x, $win_y), expected the centre of a ${screen_width}x$screen_height screen: ($want_x, $want_y), plus a frame of at most $frame pixels"
    ok "the game window is centred on the screen (frame $((win_x - want_x)), $((win_y - want_y)))"
}

window_expect_native() {
    :
}

# shellcheck shell=bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shell functions for running Quabble on a private X server: the end-to-end test, the
# screenshots, headless play and the benchmarks source this file. Nothing here runs on its own.
#
# There is no window manager on these servers. A window shown without being activated does not
# get the keyboard, so a caller gives it the focus where a person would click it.

# shellcheck source=SCRIPTDIR/process.sh
source "$(dirname "${BASH_SOURCE[0]}")/process.sh"

# Starts Xvfb on a free display, reachable only through a private cookie in DIR, and exports
# DISPLAY and XAUTHORITY for it. Sets X11_SERVER_PID. Returns non-zero when no server comes up.
x11_start_server() {
    local dir=$1 screen=${2:-1280x1024x24}
    X11_SERVER_PID=
    command -v Xvfb >/dev/null 2>&1 || return 1
    command -v xauth >/dev/null 2>&1 || return 1

    local cookie
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    (umask 077 && : >"$dir/Xauthority")

    # A display number picked at random among a few thousand rather than the lowest free one,
    # which on a shared machine may belong to a server that has lost its lock file (seen here).
    # A number in use fails to start, and the next one is tried.
    local attempt number
    for ((attempt = 0; attempt < 20; ++attempt)); do
        number=$((1000 + RANDOM % 9000))
        if [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] ||
            { command -v ss >/dev/null 2>&1 && ss -xl 2>/dev/null | grep -q "/tmp/.X11-unix/X$number "; }; then
            continue
        fi
        xauth -q -f "$dir/Xauthority" add ":$number" . "$cookie" || return 1
        : >"$dir/display"
        # -displayfd tells when the server is ready to take clients. A session of its own keeps
        # the server out of reach of the terminal's Ctrl-C, which would end it under the
        # programs still using it; the caller's cleanup stops it last. Under job control the
        # server has a process group of its own already, and setsid would fork, so that $!
        # would no longer be the server. -noreset: by default the server resets when its last
        # client leaves, and a client that connects during the reset (the game started again
        # right after it quit, one tool right after another) is turned away.
        local detach=(setsid)
        [[ $- != *m* ]] || detach=()
        "${detach[@]}" Xvfb ":$number" -displayfd 3 -noreset -auth "$dir/Xauthority" -screen 0 "$screen" -nolisten tcp \
            3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
        X11_SERVER_PID=$!
        if wait_until --while "$X11_SERVER_PID" 15 grep -qs '^[0-9]' "$dir/display"; then
            export DISPLAY=":$number" XAUTHORITY="$dir/Xauthority"
            unset WAYLAND_DISPLAY
            # No session bus: this private display has no desktop whose services (accessibility,
            # portals, notifications) a program could reach. Without an address, libdbus would
            # start a bus for the display through dbus-launch wherever dbus-x11 is installed, a
            # bus that outlives the program and a dbus-launch that sits in the caller's
            # terminal, where Ctrl-C would end it out of order. "disabled:" names no bus at all.
            export DBUS_SESSION_BUS_ADDRESS=disabled:
            return 0
        fi
        x11_stop_server
    done
    return 1
}

# Cleans up when the calling script ends, however it ends: stops the processes whose ids are in
# the variables named after DIR (read at the end, so they may change meanwhile), then the
# server, and removes DIR. Ctrl-C ends the script with status 130, TERM and HUP with 143; a
# caller may set its own INT trap after this one.
#   x11_cleanup_on_exit "$work" game_pid vnc_pid
x11_cleanup_on_exit() {
    X11_CLEANUP_DIR=$1
    shift
    X11_CLEANUP_PIDS=("$@")
    trap x11_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP
}

x11_cleanup() {
    trap - EXIT INT TERM HUP
    local name
    for name in "${X11_CLEANUP_PIDS[@]}"; do
        stop_process "${!name:-}"
    done
    x11_stop_server
    if [ -n "${X11_CLEANUP_DIR:-}" ]; then
        rm -rf "$X11_CLEANUP_DIR"
    fi
}

# Stops the server that x11_start_server started, if it still runs.
x11_stop_server() {
    stop_process "${X11_SERVER_PID:-}"
    X11_SERVER_PID=
}

# Prints the id of the one mapped window whose title is exactly TITLE, waiting up to TIMEOUT
# seconds (default 15). With EXCLUDE, a window of that id does not count.
x11_wait_window() {
    wait_until "${2:-15}" x11_find_window "$1" "${3:-}"
}

# Prints the id of a mapped window whose title is exactly TITLE, other than EXCLUDE.
x11_find_window() {
    local title=$1 exclude=${2:-} id
    for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
        if [ "$id" != "$exclude" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Succeeds when the window is mapped and viewable.
x11_is_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Waits up to TIMEOUT seconds (default 15) until the window is viewable (STATE "shown") or
# unmapped or destroyed (STATE "hidden").
x11_wait_state() {
    wait_until "${3:-15}" x11_in_state "$1" "$2"
}

# Succeeds when the window is in STATE: "shown" or "hidden".
x11_in_state() {
    if x11_is_viewable "$1"; then
        [ "$2" = shown ]
    else
        [ "$2" = hidden ]
    fi
}

# Waits up to TIMEOUT seconds (default 15) until the window holds the keyboard focus.
x11_wait_focus() {
    wait_until "${2:-15}" x11_has_focus "$1"
}

x11_has_focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Gives the window the keyboard focus, as a click on it would.
x11_focus() {
    timeout 15 xdotool windowfocus --sync "$1" >/dev/null 2>&1 && x11_wait_focus "$1" 5
}

# Prints "X Y WIDTH HEIGHT" of the window on the screen.
x11_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

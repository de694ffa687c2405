# shellcheck shell=bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shell functions for running Quabble as a native Wayland client of a private, headless sway:
# the Wayland end-to-end test sources this file. Nothing here runs on its own.
#
# On Wayland the compositor, not the program, places the windows and decides which one has the
# keyboard. sway reports both through its IPC socket (swaymsg -t get_tree). A window that Qt
# hides is unmapped, and sway drops its node; shown again, it comes back as a new node with a
# new id. So "hidden" below means "its node is gone".

# shellcheck source=SCRIPTDIR/process.sh
source "$(dirname "${BASH_SOURCE[0]}")/process.sh"

# Starts sway on its own socket in DIR/sway, with one output of 1280 x 1024 logical pixels at
# SCALE (default 1) device pixels each, and exports WAYLAND_DISPLAY (an absolute path) and
# SWAYSOCK for it; then starts the virtual keyboard that sends the keys. Sets SWAY_PID and
# SWAY_KEYBOARD_PID. Returns 1 when sway does not come up (the caller skips), 2 when the
# keyboard does not (the caller fails).
sway_start() {
    local dir=$1 runtime=$1/sway scale=${2:-1}
    SWAY_PID=
    SWAY_KEYBOARD_PID=
    command -v sway >/dev/null 2>&1 || return 1

    # sway refuses to run as root; as root it runs as nobody, in a runtime directory of its own
    # that only it can read (root reaches the sockets all the same). --pdeathsig takes sway and
    # the keyboard down with this shell even when the shell is killed without a chance to clean
    # up.
    local as_user=(setpriv --pdeathsig TERM)
    mkdir -m 700 "$runtime" || return 1
    if [ "$(id -u)" -eq 0 ]; then
        chmod 711 "$dir" || return 1
        chown 65534:65534 "$runtime" || return 1
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --pdeathsig TERM)
        if ! "${as_user[@]}" test -w "$runtime"; then
            echo "uid 65534 cannot reach $runtime: a parent directory shuts it out" >"$dir/sway.log"
            return 1
        fi
    fi

    # Every window floats at the size it asks for; no X server for X clients.
    cat >"$dir/sway.config" <<EOF
output HEADLESS-1 mode $((1280 * scale))x$((1024 * scale)) scale $scale
for_window [title=".*"] floating enable
xwayland disable
EOF
    chmod 644 "$dir/sway.config"

    # No GPU and no input devices here: wlroots draws in memory and takes the keys that a
    # virtual keyboard sends.
    env -u DISPLAY -u WAYLAND_DISPLAY -u SWAYSOCK -u XAUTHORITY \
        HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        "${as_user[@]}" sway -c "$dir/sway.config" >"$dir/sway.log" 2>&1 &
    SWAY_PID=$!

    local socket='' ipc=''
    if wait_until --while "$SWAY_PID" 15 sway_has_sockets "$runtime"; then
        socket=$(sway_socket "$runtime" 'wayland-*')
        ipc=$(sway_socket "$runtime" 'sway-ipc.*.sock')
    fi
    if [ -z "$socket" ] || [ -z "$ipc" ] || ! SWAYSOCK=$ipc sway_msg -t get_version >/dev/null; then
        sway_stop
        return 1
    fi
    export WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc
    unset DISPLAY

    # The seat has no keyboard until a virtual one exists, and the first key of the program
    # that brings it is lost. One that lives as long as the session (it only sleeps) keeps the
    # seat's keyboard, so every later wtype call delivers all its keys.
    setpriv --pdeathsig TERM wtype -s 86400000 >"$dir/wtype.log" 2>&1 &
    SWAY_KEYBOARD_PID=$!
    wait_until --while "$SWAY_KEYBOARD_PID" 15 sway_has_keyboard || return 2
}

# Prints the socket in RUNTIME whose name matches PATTERN, once sway has made it.
sway_socket() {
    find "$1" -maxdepth 1 -type s -name "$2" 2>/dev/null | head -n 1
}

# Succeeds when sway has made both its sockets in RUNTIME: the Wayland one and the IPC one.
sway_has_sockets() {
    [ -n "$(sway_socket "$1" 'wayland-*')" ] && [ -n "$(sway_socket "$1" 'sway-ipc.*.sock')" ]
}

sway_has_keyboard() {
    [ "$(sway_msg -t get_inputs | jq 'any(.[]; .type == "keyboard")' 2>/dev/null)" = true ]
}

# Stops the keyboard and sway, if they still run.
sway_stop() {
    stop_process "${SWAY_KEYBOARD_PID:-}"
    SWAY_KEYBOARD_PID=
    stop_process "${SWAY_PID:-}"
    SWAY_PID=
}

# swaymsg that cannot hang the test.
sway_msg() {
    timeout 10 swaymsg "$@"
}

# Prints one line per window on the screen: "ID FOCUSED X Y WIDTH HEIGHT TITLE", with the
# position and size of the window's own contents (without the compositor's title bar and
# border) in output coordinates.
sway_windows() {
    sway_msg -t get_tree | jq -r '
        .. | objects
        | select((.type == "con" or .type == "floating_con") and .pid != null and .visible == true)
        | "\(.id) \(.focused) \(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height) \(.name)"'
}

# Prints the id of a window on the screen whose title is exactly TITLE, waiting up to TIMEOUT
# seconds (default 15). With EXCLUDE, a window of that id does not count.
sway_wait_window() {
    wait_until "${2:-15}" sway_find_window "$1" "${3:-}"
}

# Prints the id of a window on the screen whose title is exactly TITLE, other than EXCLUDE.
sway_find_window() {
    local id
    id=$(sway_windows | awk -v title="$1" -v exclude="${2:-}" '
        { name = $0; for (i = 1; i <= 6; ++i) sub(/^[^ ]+ /, "", name) }
        name == title && $1 != exclude { print $1; exit }')
    [ -n "$id" ] && echo "$id"
}

# Waits up to TIMEOUT seconds (default 15) until the window is no longer on the screen.
sway_wait_gone() {
    wait_until "${2:-15}" sway_is_gone "$1"
}

# A compositor that does not answer proves nothing: only a window list without it counts.
sway_is_gone() {
    local windows
    windows=$(set -o pipefail && sway_windows) &&
        ! awk -v id="$1" '$1 == id { found = 1 } END { exit !found }' <<<"$windows"
}

# Waits up to TIMEOUT seconds (default 15) until the window holds the keyboard focus.
sway_wait_focus() {
    wait_until "${2:-15}" sway_has_focus "$1"
}

sway_has_focus() {
    sway_windows | awk -v id="$1" '$1 == id && $2 == "true" { found = 1 } END { exit !found }'
}

# Prints "X Y WIDTH HEIGHT" of the window's contents on the output.
sway_geometry() {
    sway_windows | awk -v id="$1" '$1 == id { print $3, $4, $5, $6 }'
}

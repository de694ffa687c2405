#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# An online match as two people play it on one display: two copies of the real program on a
# private Xvfb, one hosts through "Play online", the other joins it over loopback with the
# join code the host was given; keys held in the joiner's window move blue on both screens;
# blue steps aside and red drives the ball into blue's goal, which both screens count; then the
# joiner's program stops (as a pulled cable does) and both windows end the match with its
# result and "Connection lost".
#   online-walk.sh QUABBLE_BINARY
# Exit status 0 when everything holds, 1 on the first failure, 77 when Xvfb cannot start here.
set -uo pipefail

binary=$1
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d "${TMPDIR:-/tmp}/quabble-online-walk.XXXXXX")
host_pid=
join_pid=

fail() {
    echo "FAIL: $*"
    if [ -n "${QUABBLE_WALK_SHOTS:-}" ]; then
        import -window root "$QUABBLE_WALK_SHOTS/online-failed.png" 2>/dev/null
    fi
    for side in host join; do
        [ -f "$work/$side.log" ] && sed "s/^/$side: /" "$work/$side.log"
    done
    exit 1
}

# shellcheck source=SCRIPTDIR/../../scripts/sessions/x11.sh
source "$here/../../scripts/sessions/x11.sh"
x11_cleanup_on_exit "$work" host_pid join_pid
if ! x11_start_server "$work" 1280x1024x24; then
    echo "SKIP: Xvfb cannot start here"
    exit 77
fi
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
# Only takes effect in a sanitized build (test.sh --sanitize): the X11 libraries' own reports,
# as the other walks leave out.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$here/x11-asan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/x11-lsan.supp"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy

# The window of PID whose title matches TITLE, once it is shown.
window_of() {
    local pid=$1 title=$2 id
    for _ in $(seq 150); do
        id=$(xdotool search --all --onlyvisible --pid "$pid" --name "$title" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Gives WINDOW the keyboard, as a click would; a window just shown may not take it at once.
focus() {
    local window=$1
    for _ in $(seq 50); do
        xdotool windowfocus "$window" 2>/dev/null
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && return 0
        sleep 0.1
    done
    fail "window $window does not take the keyboard (it is with $(xdotool getwindowfocus 2>&1), $(xdotool getwindowname "$(xdotool getwindowfocus)" 2>&1))"
}

keys() {
    local window=$1
    shift
    focus "$window"
    xdotool key --delay 50 "$@"
}

# The colour at X,Y of a window as 8-bit "r,g,b".
pixel() {
    import -window "$1" "$work/shot.png" 2>/dev/null &&
        convert "$work/shot.png" -crop "1x1+$2+$3" -depth 8 txt:- |
        sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# A free UDP port on loopback for the host.
port=$(python3 -c 'import socket; s=socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

# Starts the program for SIDE (host or join), with a configuration place of its own.
start() {
    mkdir -p "$work/$1-config/quabble"
    # The host's arena, as its "Set arena" kept it: medium friction, so that a push carries a
    # disc about 100 pixels times its speed and then it stands still, where the goal below
    # needs it.
    if [ "$1" = host ]; then
        cat >"$work/host-config/quabble/quabble.ini" <<'INI'
[arena]
screen=640x400
balls=1
obstacles=0
formation=inward
friction=medium
sound=off
match=endless
[players]
red=human
red_level=normal
blue=human
blue_level=normal
[controls]
red_name=Player 1
red_push=W
red_turn=D
blue_name=Player 2
blue_push=Up
blue_turn=Right
INI
    fi
    XDG_CONFIG_HOME="$work/$1-config" "$binary" >"$work/$1.log" 2>&1 &
}

# One program at a time on the screen while its keys are typed, so that no key can reach the
# other one's windows.
start host
host_pid=$!
host_menu=$(window_of "$host_pid" '^Quabble$') || fail "the host's menu did not show"

# The host: Play online, the port, wait for a friend; the join code comes in its log.
keys "$host_menu" alt+o
host_dialog=$(window_of "$host_pid" '^Play online$') || fail "Play online did not open"
keys "$host_dialog" alt+p ctrl+a
xdotool type --delay 30 "$port"
keys "$host_dialog" alt+w
for _ in $(seq 50); do
    code=$(sed -n 's/.*join code \([0-9A-Z-]*\).*/\1/p' "$work/host.log")
    [ -n "$code" ] && break
    sleep 0.1
done
[ -n "$code" ] || fail "the host shows no join code"
echo "host waits on UDP port $port with join code $code"

# The joiner: Play online, Join, the address, port and code.
start join
join_pid=$!
join_menu=$(window_of "$join_pid" '^Quabble$') || fail "the joiner's menu did not show"
keys "$join_menu" alt+o
join_dialog=$(window_of "$join_pid" '^Play online$') || fail "the joiner's Play online did not open"
keys "$join_dialog" alt+j alt+a
xdotool type --delay 30 127.0.0.1
keys "$join_dialog" alt+o ctrl+a
xdotool type --delay 30 "$port"
keys "$join_dialog" alt+c
xdotool type --delay 30 "$code"
keys "$join_dialog" alt+m

host_match=$(window_of "$host_pid" '^Quabble online') || fail "the host's match window did not open"
join_match=$(window_of "$join_pid" '^Quabble online') || fail "the joiner's match window did not open"
echo "both match windows are open"

# Side by side, so that each can be read from the screen (there is no window manager).
xdotool windowmove --sync "$host_match" 0 0
xdotool windowmove --sync "$join_match" 640 520
sleep 0.5

# Blue starts at the right: below its heading line, at 480,210 of the 640 x 400 arena, it is
# blue (0,0,159 or so). Held W in the joiner's window pushes blue, whichever set the key is of.
blue_start=(480 210)

is_blue() {
    case $1 in 0,0,1[0-9][0-9] | 0,0,2[0-9][0-9]) return 0 ;; *) return 1 ;; esac
}
for window in "$host_match" "$join_match"; do
    colour=$(pixel "$window" "${blue_start[@]}")
    is_blue "$colour" || fail "blue is not at its start on window $window: $colour"
done
focus "$join_match"
# Held shorter than the repeat's delay: one push, a pixel a frame, so that blue is well away
# from its start a second later and nowhere near anything to bounce back from.
xdotool keydown w
sleep 0.2
xdotool keyup w
sleep 1
for window in "$host_match" "$join_match"; do
    colour=$(pixel "$window" "${blue_start[@]}")
    ! is_blue "$colour" || fail "blue did not move on window $window: $colour"
done
echo "blue moved on both screens"

# A goal on both screens. The counters are white digits at the top of each half: red's is
# centred at 160 of the 640 pixels' width.
counter() {
    import -window "$1" "$work/counter-shot.png" 2>/dev/null &&
        convert "$work/counter-shot.png" -crop "$2x44+$(($3 - $2 / 2))+0" +repage "$4"
}
same() {
    [ "$(compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1)" = 0 ]
}
# Blue, stopped on the line between the ball and blue's goal, turns five eighteen-degree steps
# to face straight up and pushes once: it stops some 70 pixels higher, out of the ball's way.
keys "$join_match" d d d d d w
sleep 2.5
counter "$host_match" 40 160 "$work/red-before.png"
counter "$host_match" 40 480 "$work/blue-before.png"
# Red, facing the ball straight on, pushes six times: the ball takes red's speed and rolls
# straight into blue's goal, with too little left to come back to red.
keys "$host_match" Up Up Up Up Up Up
scored=
for _ in $(seq 50); do
    sleep 0.2
    counter "$host_match" 40 160 "$work/red-host.png"
    counter "$join_match" 40 160 "$work/red-join.png"
    if ! same "$work/red-host.png" "$work/red-before.png" &&
        same "$work/red-host.png" "$work/red-join.png"; then
        scored=yes
        break
    fi
done
[ -n "$scored" ] || fail "red's counter did not change alike on both screens"
# Still red's goal alone once the counter stops growing: the same on both, blue's unchanged.
sleep 1.5
for window in "$host_match" "$join_match"; do
    counter "$window" 40 160 "$work/red-after-$window.png"
    counter "$window" 40 480 "$work/blue-after-$window.png"
    same "$work/blue-after-$window.png" "$work/blue-before.png" ||
        fail "blue's counter changed on window $window"
done
same "$work/red-after-$host_match.png" "$work/red-after-$join_match.png" ||
    fail "red's counter differs between the two screens"
same "$work/red-after-$host_match.png" "$work/red-before.png" &&
    fail "red's counter went back"
echo "red's goal shows on both screens"
if [ -n "${QUABBLE_WALK_SHOTS:-}" ]; then
    import -window "$host_match" "$QUABBLE_WALK_SHOTS/online-goal-host.png"
    import -window "$join_match" "$QUABBLE_WALK_SHOTS/online-goal-join.png"
fi

# The joiner's program stops: the host waits, then ends the match; so does the joiner once
# it runs again and hears nothing.
kill -STOP "$join_pid"
sleep 7
kill -CONT "$join_pid"
sleep 7
# The result's box, as a local match shows it, left of the score line's short text.
result_box="48,48,48"
for window in "$host_match" "$join_match"; do
    colour=$(pixel "$window" 200 170)
    [ "$colour" = "$result_box" ] || fail "no result over the arena of window $window: $colour"
done
echo "both windows end the match with its result"
# For a look at what a player saw: QUABBLE_WALK_SHOTS=DIR keeps the two windows' last frames.
if [ -n "${QUABBLE_WALK_SHOTS:-}" ]; then
    import -window "$host_match" "$QUABBLE_WALK_SHOTS/online-host.png"
    import -window "$join_match" "$QUABBLE_WALK_SHOTS/online-join.png"
fi
echo PASS

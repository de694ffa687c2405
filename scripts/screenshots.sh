#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Takes the README's pictures from the real program: runs Quabble on a private Xvfb, drives it
# with key presses as a player would, and writes each window, cropped to its own area, to
# docs/screenshots/.
#   scripts/screenshots.sh [QUABBLE_BINARY]    # default: a Release build in build-release/
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/docs/screenshots"

"$root/scripts/install-deps.sh" test
if [ $# -ge 1 ]; then
    binary=$1
else
    cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$root/build-release" --target quabble --parallel "$(nproc)"
    binary="$root/build-release/quabble"
fi

# shellcheck source=SCRIPTDIR/sessions/x11.sh
source "$root/scripts/sessions/x11.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/quabble-shots.XXXXXX")
game_pid=
x11_cleanup_on_exit "$work" game_pid

die() {
    echo "screenshots: $*" >&2
    exit 1
}

x11_start_server "$work" 1280x1024x24 || die "Xvfb cannot start"
# The game keeps its choices: a configuration place of this run's own starts from the defaults
# and leaves the player's alone.
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config"

# Waits until two grabs a moment apart agree, so that the window has finished painting, and
# keeps the last one as NAME.png.
capture() {
    local id=$1 name=$2 x y w h i
    read -r x y w h < <(x11_geometry "$id")
    import -window root -crop "${w}x$h+$x+$y" +repage "$work/a.png"
    for ((i = 0; i < 30; ++i)); do
        sleep 0.2
        import -window root -crop "${w}x$h+$x+$y" +repage "$work/b.png"
        cmp -s "$work/a.png" "$work/b.png" && break
        mv "$work/b.png" "$work/a.png"
    done
    mkdir -p "$out"
    mv "$work/a.png" "$out/$name.png"
    echo "screenshots: $out/$name.png (${w}x$h)"
}

"$binary" >"$work/quabble.log" 2>&1 &
# shellcheck disable=SC2034 # x11_cleanup stops it by this name
game_pid=$!

menu=$(x11_wait_window Quabble) || die "the menu did not appear"
x11_focus "$menu" || die "the menu does not take the focus"
capture "$menu" menu

xdotool key alt+c
controls=$(x11_wait_window "Set up controls") || die "the controls dialog did not appear"
capture "$controls" controls
xdotool key Escape
x11_wait_state "$menu" shown || die "the menu did not come back"

# Player 2 given to the computer. The dialog opens with no choice focused: the first Tab
# reaches player 1's type, the second player 2's, and Space makes it the computer's.
x11_focus "$menu" || die "the menu does not take the focus"
xdotool key alt+p
players=$(x11_wait_window "Set up players") || die "the players dialog did not appear"
x11_wait_focus "$players" || die "the players dialog does not take the focus"
xdotool key --delay 100 Tab Tab space
capture "$players" players
# Back to two people: the match below is played from the keyboard.
xdotool key --delay 100 space Escape
x11_wait_state "$menu" shown || die "the menu did not come back"

# Two balls and two obstacles make a livelier picture of a match, and "First to 3" one that
# ends. The dialog opens with no list focused: the first Tab reaches "Screen size", the second
# "Balls", the seventh "Match".
x11_focus "$menu" || die "the menu does not take the focus"
xdotool key alt+a
arena=$(x11_wait_window "Set up arena") || die "the arena dialog did not appear"
x11_wait_focus "$arena" || die "the arena dialog does not take the focus"
xdotool key --delay 100 Tab Tab Down Tab Down Tab Tab Tab Tab Down
capture "$arena" arena
xdotool key Escape
x11_wait_state "$menu" shown || die "the menu did not come back"

x11_focus "$menu" || die "the menu does not take the focus"
xdotool key alt+s
match=$(x11_wait_window Quabble 15 "$menu") || die "the game window did not appear"
x11_wait_focus "$match" || die "the game window does not take the focus"
xdotool key --delay 40 w w d w Up Right Right Up Up
sleep 2.5
read -r x y w h < <(x11_geometry "$match")
# A running match never settles, so one grab is the picture.
import -window root -crop "${w}x$h+$x+$y" +repage "$out/match.png"
echo "screenshots: $out/match.png (${w}x$h)"

xdotool key Escape
# A goal fell: Escape shows the result first, and closes it.
x11_wait_state "$match" hidden 3 || xdotool key Escape
x11_wait_state "$menu" shown || die "the menu did not come back"

# Whether the game window's grab GRAB shows COLOUR (as "R,G,B") in the box X Y W H, in pixels.
shows() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -format %c histogram:info:- | grep -q "($6)"
}

# Two computers play the "First to 3": the goal cue as it shows (a banner in a side's colour
# below the counters), then the result.
x11_focus "$menu" || die "the menu does not take the focus"
xdotool key alt+p
players=$(x11_wait_window "Set up players") || die "the players dialog did not appear"
x11_wait_focus "$players" || die "the players dialog does not take the focus"
xdotool key --delay 100 Tab space Tab Tab space Escape
x11_wait_state "$menu" shown || die "the menu did not come back"
x11_focus "$menu" || die "the menu does not take the focus"
xdotool key alt+s
match=$(x11_wait_window Quabble 15 "$menu") || die "the game window did not appear"
read -r x y w h < <(x11_geometry "$match")
for ((i = 0; i < 3000; ++i)); do
    import -window root -crop "${w}x$h+$x+$y" +repage "$work/goal.png"
    if shows "$work/goal.png" 200 80 240 30 "255,140,140" ||
        shows "$work/goal.png" 200 80 240 30 "140,140,255"; then
        mv "$work/goal.png" "$out/goal.png"
        echo "screenshots: $out/goal.png (${w}x$h)"
        break
    fi
    sleep 0.05
done
[ -f "$out/goal.png" ] || die "no goal within the time"
# The result's box has the pause note's grey.
for ((i = 0; i < 600; ++i)); do
    import -window root -crop "${w}x$h+$x+$y" +repage "$work/result.png"
    shows "$work/result.png" 300 180 40 40 "48,48,48" && break
    sleep 0.5
done
capture "$match" result
xdotool key Escape
x11_wait_state "$menu" shown || die "the menu did not come back"
x11_focus "$menu" && xdotool key alt+q

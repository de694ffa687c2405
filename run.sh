#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Quabble (Release) and starts it; any arguments go to the program. Installs what it
# needs on a fresh Debian 12 machine.
#
# On a Wayland desktop (WAYLAND_DISPLAY set) Qt takes its native Wayland plugin, which the
# "play" group installs, over XWayland; QT_QPA_PLATFORM=xcb asks for XWayland all the same.
#
# Without a display (no DISPLAY or WAYLAND_DISPLAY, say over ssh) it plays headless: the game
# runs on a private Xvfb, served by a VNC server that listens on 127.0.0.1 only and asks for a
# password made up for this run. Ctrl-C, or quitting the game, stops everything it started.
#
# QUABBLE_PROGRAM=/usr/games/quabble ./run.sh plays that program (an installed one, say)
# instead of building one.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    groups=()
else
    groups=(headless)
fi

if [ -n "${QUABBLE_PROGRAM:-}" ]; then
    [ ${#groups[@]} -eq 0 ] || "$root/scripts/install-deps.sh" "${groups[@]}"
    program=$QUABBLE_PROGRAM
else
    "$root/scripts/install-deps.sh" play "${groups[@]}"
    # The "release" preset of CMakePresets.json, in build-release/.
    (cd "$root" && cmake --preset release && cmake --build --preset release --parallel "$(nproc)")
    program="$root/build-release/quabble"
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" "$@"
fi

# --- Headless ---------------------------------------------------------------------------------

# shellcheck source=SCRIPTDIR/scripts/sessions/x11.sh
source "$root/scripts/sessions/x11.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/quabble-run.XXXXXX")
chmod 700 "$work"
vnc_pid=
game_pid=

x11_cleanup_on_exit "$work" game_pid vnc_pid
# Ctrl-C reaches only this script and the game, which ignores it as a background job: Xvfb and
# x11vnc run in sessions of their own. The cleanup stops the game first, then the VNC server
# and Xvfb, and only then says so.
interrupted=false
# shellcheck disable=SC2317 # run by the EXIT trap
stop_all() {
    x11_cleanup
    if $interrupted; then
        printf '\nrun.sh: interrupted; the game, the VNC server and Xvfb are stopped\n'
    fi
}
trap stop_all EXIT
trap 'interrupted=true; exit 130' INT

die() {
    echo "run.sh: $*" >&2
    exit 1
}

x11_start_server "$work" 1280x1024x24 || die "Xvfb could not start: $(cat "$work/xvfb.log" 2>/dev/null)"

# A VNC password is at most eight characters; this one lives as long as the run.
password=$(head -c 48 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
password=${password:0:8}
(umask 077 && printf '%s\n' "$password" >"$work/vnc-password")

port_busy() {
    [ -n "$(ss -Htln "sport = :$1" 2>/dev/null)" ]
}
port=5900
while port_busy "$port"; do
    port=$((port + 1))
    [ "$port" -lt 6000 ] || die "no free port between 5900 and 5999"
done

# The password file goes to x11vnc by name, never on its command line where ps shows it;
# "rm:" has x11vnc delete it once read.
setsid x11vnc -display "$DISPLAY" -auth "$XAUTHORITY" -localhost -listen 127.0.0.1 -noipv6 \
    -rfbport "$port" -passwdfile "rm:$work/vnc-password" -forever -shared -xkb \
    -quiet -o "$work/x11vnc.log" >"$work/x11vnc.out" 2>&1 &
vnc_pid=$!

wait_until --while "$vnc_pid" 10 grep -qs '^PORT=' "$work/x11vnc.out" ||
    die "x11vnc did not start: $(cat "$work/x11vnc.out" "$work/x11vnc.log" 2>/dev/null)"
port=$(sed -n 's/^PORT=//p' "$work/x11vnc.out" | head -n 1)

QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" "$program" "$@" &
game_pid=$!

cat <<EOF

Quabble is running headless, served by VNC on 127.0.0.1 port $port. Password: $password
  On this machine:     vncviewer 127.0.0.1::$port
  From another one:    ssh -L $port:127.0.0.1:$port $(id -un)@$(uname -n)   then   vncviewer localhost::$port
There is no window manager: click a window to give it the keyboard. Ctrl-C stops everything.

EOF

set +e
wait "$game_pid"
status=$?
set -e
game_pid=
echo "run.sh: the game ended (status $status); stopping the VNC server and Xvfb"
exit "$status"

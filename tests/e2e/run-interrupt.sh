#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Ctrl-C in headless play, delivered the way a terminal delivers it: ./run.sh runs without a
# display under a pseudo-terminal made by script(1), and ^C typed into that terminal interrupts
# its whole foreground process group. The run must stop the game before its X server, say so
# in one line of its own, exit with status 130 and leave no process, no listening port and no
# temporary file behind.
#   run-interrupt.sh PROGRAM SOURCE_DIR with-dbus-launch|without-dbus-launch
# The machine's kind: a desktop's packages bring dbus-launch (dbus-x11), with which a program
# on an X display that has no session bus starts one for it; other machines have none. With
# "with-dbus-launch" the run finds one (the system's, or Debian's unpacked into the test's own
# directory); with "without-dbus-launch" it finds none (the system's is hidden in a mount
# namespace of the test's own, which needs root).
# Exits 77 (skipped) only where Xvfb cannot start, or where dbus-launch is installed and cannot
# be hidden.
set -euo pipefail

if [ $# -ne 3 ] || { [ "$3" != with-dbus-launch ] && [ "$3" != without-dbus-launch ]; }; then
    echo "usage: run-interrupt.sh PROGRAM SOURCE_DIR with-dbus-launch|without-dbus-launch" >&2
    exit 2
fi
program=$1
source=$2
machine=$3

# Every dbus-launch that libdbus could start: /usr/bin/dbus-launch, else the first on PATH.
dbus_launches() {
    local dir dirs
    IFS=: read -ra dirs <<<"/usr/bin:$PATH"
    for dir in "${dirs[@]}"; do
        if [ -f "$dir/dbus-launch" ] && [ -x "$dir/dbus-launch" ]; then
            echo "$dir/dbus-launch"
        fi
    done | awk '!seen[$0]++'
}

if [ "$machine" = without-dbus-launch ] && [ -n "$(dbus_launches)" ]; then
    if [ -n "${QUABBLE_DBUS_LAUNCH_HIDDEN:-}" ]; then
        echo "FAIL: dbus-launch is still there after hiding it: $(dbus_launches | tr '\n' ' ')"
        exit 1
    fi
    if [ "$(id -u)" -ne 0 ] || ! command -v unshare >/dev/null 2>&1; then
        echo "SKIP: dbus-launch is installed, and only root can hide it"
        exit 77
    fi
    # Each one covered by an empty file that cannot run, in a mount namespace of this test's.
    hide=()
    while read -r path; do
        hide+=("mount --bind /dev/null $(printf '%q' "$path") &&")
    done < <(dbus_launches)
    exec unshare --mount --propagation private env QUABBLE_DBUS_LAUNCH_HIDDEN=1 \
        bash -c "${hide[*]}"' exec bash "$0" "$@"' "$0" "$@"
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quabble-interrupt.XXXXXX")
script_pid=
started=
# On the way out, whatever happened: the terminal goes, and with it anything of the run that
# is still there.
finish() {
    if [ -n "$script_pid" ]; then
        kill "$script_pid" 2>/dev/null || true
        wait "$script_pid" 2>/dev/null || true
    fi
    local pid name
    while read -r pid name; do
        if [ -n "$pid" ] && [ "$(ps -o comm= -p "$pid" 2>/dev/null)" = "$name" ]; then
            kill "$pid" 2>/dev/null || true
        fi
    done <<<"$started"
    rm -rf "$scratch"
}
trap finish EXIT

fail() {
    echo "FAIL: $*"
    echo "--- output of run.sh:"
    tr -d '\r' <"$scratch/out" || true
    exit 1
}

# shellcheck source=SCRIPTDIR/../../scripts/sessions/x11.sh
source "$source/scripts/sessions/x11.sh"

# Only takes effect in a sanitized build (test.sh --sanitize): the X session's libraries, as
# in play.sh.
here=$(cd "$(dirname "$0")" && pwd)
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$here/x11-asan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/x11-lsan.supp"

if [ "$machine" = with-dbus-launch ] && [ -z "$(dbus_launches)" ]; then
    # Debian's own dbus-launch, unpacked for this run only: installing dbus-x11 would change the
    # machine for everything else on it.
    mkdir "$scratch/dbus-x11"
    (cd "$scratch/dbus-x11" && apt-get download dbus-x11 >download.log 2>&1 &&
        dpkg-deb -x dbus-x11_*.deb root) || {
        cat "$scratch/dbus-x11/download.log" 2>/dev/null
        fail "cannot get Debian's dbus-x11 to unpack (apt-get download dbus-x11)"
    }
    export PATH="$scratch/dbus-x11/root/usr/bin:$PATH"
    [ -n "$(dbus_launches)" ] || fail "no dbus-launch in the unpacked dbus-x11"
fi
if [ "$machine" = with-dbus-launch ]; then
    echo "dbus-launch for the run: $(dbus_launches | head -n 1)"
else
    echo "no dbus-launch for the run"
fi

mkdir "$scratch/tmp"
mkfifo "$scratch/keys"
# Held open for the whole run, so that the terminal never sees the end of its input.
exec 3<>"$scratch/keys"
# With job control on, the background job keeps Ctrl-C's default action instead of ignoring
# it, as run.sh would from a player's shell. script(1) starts the command through $SHELL -c;
# exec makes run.sh the terminal's session leader whichever shell that is (dash would otherwise
# stay in between, in the foreground group, and die of the Ctrl-C itself).
set -m
env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS SHELL=/bin/sh TMPDIR="$scratch/tmp" QUABBLE_PROGRAM="$program" \
    script --quiet --return --command "exec $(printf '%q' "$source/run.sh")" /dev/null \
    <"$scratch/keys" >"$scratch/out" 2>&1 &
script_pid=$!
set +m

deadline=$((SECONDS + 120))
until grep -q 'Quabble is running headless' "$scratch/out" 2>/dev/null; do
    if ! kill -0 "$script_pid" 2>/dev/null; then
        if grep -q 'Xvfb could not start' "$scratch/out"; then
            echo "SKIP: Xvfb could not start"
            exit 77
        fi
        fail "run.sh ended before the game was served"
    fi
    ((SECONDS < deadline)) || fail "no headless banner within 120 s"
    sleep 0.2
done
port=$(tr -d '\r' <"$scratch/out" | sed -n 's/.*served by VNC on 127\.0\.0\.1 port \([0-9]*\)\..*/\1/p')
[ -n "$port" ] || fail "the banner names no port"

# The run's own X server, to see the game's window on it before interrupting.
works=("$scratch"/tmp/quabble-run.*)
if [ ${#works[@]} -ne 1 ] || [ ! -d "${works[0]}" ]; then
    fail "no single work directory: ${works[*]}"
fi
work=${works[0]}
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY XAUTHORITY="$work/Xauthority"
x11_wait_window Quabble 30 >/dev/null || fail "the menu did not appear on the run's X server"


# What the run started: the processes of the terminal's session (whose leader is the shell that
# script(1) started), and those that name the run's work directory, such as the X and VNC
# servers in sessions of their own.
session=$(ps -o sid= -p "$(pgrep -P "$script_pid" | head -n 1)" | tr -d ' ')
[ -n "$session" ] || fail "no session for the run"
run_processes() {
    local all
    all=$(ps -eo sid=,pid=,comm=,args=)
    awk -v s="$session" -v w="$work" '$1 == s || index($0, w) { print $2, $3 }' <<<"$all"
}
started=$(run_processes)
echo "the run's processes:"
sed 's/^/  /' <<<"$started"
for name in Xvfb x11vnc quabble; do
    grep -q " $name\$" <<<"$started" || fail "no $name among the run's processes"
done

# Headless play has no session bus: nothing on one would reach the player over VNC, and a bus
# that the game's first connection starts (dbus-launch) would outlive the game and have to be
# stopped in order too.
for pid in $(pgrep -x dbus-launch; pgrep -x dbus-daemon); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "DISPLAY=$DISPLAY"; then
        started+=$'\n'"$pid $(ps -o comm= -p "$pid")"
        fail "a session bus was started for the run's display: $(ps -o pid=,args= -p "$pid")"
    fi
done

# The terminal's Ctrl-C goes to its foreground process group. Whatever is in it besides run.sh
# must ignore it, or it would end on its own, the X server under the game for one.
leader=$(pgrep -P "$script_pid" | head -n 1)
grep -q 'run\.sh' <<<"$(ps -o args= -p "$leader")" || fail "the terminal's first process is not run.sh"
foreground=$(ps -o tpgid= -p "$leader" | tr -d ' ')
while read -r pid name; do
    [ "$pid" != "$leader" ] || continue
    [ "$(ps -o pgid= -p "$pid" | tr -d ' ')" = "$foreground" ] || continue
    ignored=$(awk '/^SigIgn:/ { print $2 }' "/proc/$pid/status")
    (((0x$ignored >> 1) & 1)) || fail "$name ($pid) would end on the terminal's Ctrl-C by itself"
done <<<"$started"

printf '\003' >&3

status=0
if ! wait_until 30 process_ended "$script_pid"; then
    fail "run.sh still runs 30 s after Ctrl-C; its processes: $(run_processes | tr '\n' ' ')"
fi
wait "$script_pid" || status=$?
script_pid=
output=$(tr -d '\r' <"$scratch/out")
echo "--- output of run.sh:"
echo "$output"
echo "---"

[ "$status" -eq 130 ] || fail "exit status $status, not 130"
grep -q '^run\.sh: interrupted' <<<"$output" || fail "no line of run.sh's own about the interrupt"
! grep -qi 'X11 connection broke\|X11 server die' <<<"$output" ||
    fail "the game lost its X server before it was stopped"

# None of them may live on, nor anything new in the session.
left=$(run_processes)
while read -r pid name; do
    [ "$(ps -o comm= -p "$pid" 2>/dev/null)" != "$name" ] || left+=$'\n'"$pid $name"
done <<<"$started"
left=$(sed '/^$/d' <<<"$left" | sort -u)
[ -z "$left" ] || fail "processes left behind: $left"
[ -z "$(ss -Htln "sport = :$port" 2>/dev/null)" ] || fail "port $port still listens"
[ -z "$(ls -A "$scratch/tmp")" ] || fail "temporary files left behind: $(ls -A "$scratch/tmp")"

echo "ok: Ctrl-C stopped the game, the VNC server and Xvfb; status 130; nothing left behind"

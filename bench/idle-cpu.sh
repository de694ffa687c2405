#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What an idle menu costs: starts the game on a private Xvfb, leaves the menu alone and reads
# the CPU time the process takes (user and system, from /proc) over a stretch of seconds, once
# with SDL's audio driver "none" (the pads are read, nothing can sound) and once with "dummy"
# (a sound device to be had, as on a desktop with sound: the game opens it only for a match, so
# the menu should cost the same). No pad is plugged in.
#
#   bench/idle-cpu.sh [BUILD_DIR]       # default: build
#
# Environment knobs: SECONDS_MEASURED (default 20), SETTLE (seconds before measuring, default 3).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${1:-$root/build}"
measured="${SECONDS_MEASURED:-20}"
settle="${SETTLE:-3}"
program="$build_dir/quabble"
[ -x "$program" ] || {
    echo "idle-cpu: no $program; build first" >&2
    exit 1
}

"$root/scripts/install-deps.sh" headless

work="$(mktemp -d)"
game_pid=
# shellcheck source=SCRIPTDIR/../scripts/sessions/x11.sh
source "$root/scripts/sessions/x11.sh"
x11_cleanup_on_exit "$work" game_pid
x11_start_server "$work" || {
    echo "idle-cpu: could not start Xvfb" >&2
    exit 1
}
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

ticks_per_second=$(getconf CLK_TCK)

# utime + stime of the process, in clock ticks (fields 14 and 15 of /proc/PID/stat; the name in
# field 2 holds no blanks here).
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

echo "== Idle menu, ${measured} s after ${settle} s to settle, $(nproc) CPUs, load $(cut -d' ' -f1 /proc/loadavg)"
for driver in none dummy; do
    SDL_AUDIODRIVER=$driver QT_QPA_PLATFORM=xcb "$program" 2>"$work/stderr-$driver.log" &
    game_pid=$!
    x11_wait_window Quabble >/dev/null || {
        echo "idle-cpu: the menu never showed" >&2
        exit 1
    }
    sleep "$settle"
    before=$(cpu_ticks "$game_pid")
    sleep "$measured"
    after=$(cpu_ticks "$game_pid")
    threads=$(ls "/proc/$game_pid/task" | wc -l)
    stop_process "$game_pid"
    game_pid=
    awk -v d="$driver" -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$measured" \
        -v n="$threads" 'BEGIN {
            printf "audio=%s cpu_ms=%.0f cpu_percent_of_one_core=%.2f threads=%d\n",
                d, t * 1000 / hz, t * 100 / hz / s, n }'
done

# shellcheck shell=bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shell functions for the processes a script starts in the background and the things it waits
# for: the X and Wayland sessions source this file. Nothing here runs on its own.

# Runs COMMAND (with its arguments) every tenth of a second until it succeeds, for at most
# TIMEOUT seconds, and fails if it never does. With --while PID it also gives up, after one last
# try, once that process has ended: a server that died will not write what is waited for.
#   wait_until 15 x11_has_focus "$id"
#   wait_until --while "$server_pid" 15 grep -qs '^PORT=' "$log"
wait_until() {
    local pid=
    if [ "$1" = --while ]; then
        pid=$2
        shift 2
    fi
    local deadline=$((SECONDS + $1))
    shift
    while ! "$@"; do
        if ((SECONDS > deadline)) || { [ -n "$pid" ] && process_ended "$pid"; }; then
            "$@" && return 0
            return 1
        fi
        sleep 0.1
    done
}

# Succeeds when the process has ended (or never was).
process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Stops a process started by the caller and reaps it, giving it a moment to go quietly. Safe
# under "set -e": a process that is already gone is no error.
stop_process() {
    local pid=$1
    [ -n "$pid" ] || return 0
    if kill "$pid" 2>/dev/null; then
        wait_until 5 process_ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

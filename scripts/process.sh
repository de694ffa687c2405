# shellcheck shell=bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shell functions for the processes a script starts in the background: the X and Wayland
# sessions source this file. Nothing here runs on its own.

# Stops a process started by the caller and reaps it, giving it a moment to go quietly. Safe
# under "set -e": a process that is already gone is no error.
stop_process() {
    local pid=$1 i
    [ -n "$pid" ] || return 0
    if kill "$pid" 2>/dev/null; then
        for ((i = 0; i < 50; ++i)); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

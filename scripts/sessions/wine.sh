# shellcheck shell=bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shell functions for running Quabble's Windows build under Wine: the Wine tests source this
# file. Nothing here runs on its own. Each run gets a Wine prefix of its own, so it neither
# reads nor changes the user's ~/.wine.

# The start of a Wine test that takes "FILE [--allow-missing]": checks the script's arguments,
# ends the script when FILE is absent (skipped, status 77, with --allow-missing; failed without),
# then makes a scratch directory, WINE_TEST_WORK, and has it and the Wine prefix cleaned up
# however the script ends. USAGE is the script's name and FILE's; HOW says where FILE comes from.
#   wine_test_start argv "argv.sh PROBE_EXE" "scripts/windows.sh builds it" "$@"
wine_test_start() {
    local name=$1 usage=$2 how=$3
    shift 3
    if [ $# -lt 1 ] || [ $# -gt 2 ] || { [ $# -eq 2 ] && [ "$2" != --allow-missing ]; }; then
        echo "usage: $usage [--allow-missing]" >&2
        exit 2
    fi
    if [ ! -f "$1" ]; then
        if [ "${2:-}" = --allow-missing ]; then
            echo "SKIP: no $1 ($how)"
            exit 77
        fi
        echo "FAIL: no $1 ($how)"
        exit 1
    fi
    WINE_TEST_WORK=$(mktemp -d "${TMPDIR:-/tmp}/quabble-$name.XXXXXX")
    trap wine_test_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

wine_test_cleanup() {
    wine_stop_prefix
    rm -rf "$WINE_TEST_WORK"
}

# Creates a fresh 64-bit Wine prefix in DIR (which must not exist yet) and exports WINEPREFIX,
# WINEDEBUG and WINEDLLOVERRIDES for it. The game's forms ask for "Courier New" and its
# counters for "Courier", which Windows has and Wine does not: both are mapped to Liberation
# Mono, the face fontconfig gives "Courier New" on Linux, so the windows lay out alike.
# Returns non-zero when Wine cannot set the prefix up; its output is in DIR.log.
wine_make_prefix() {
    local dir=$1 log=$1.log face
    export WINEPREFIX=$dir WINEARCH=win64 WINEDEBUG=-all
    # No Mono or Gecko installer dialogs: the game needs neither.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    command -v wine >/dev/null 2>&1 || return 1
    # Without a display wineboot shows nothing and asks nothing.
    env -u DISPLAY -u WAYLAND_DISPLAY wine wineboot --init >"$log" 2>&1 || return 1
    for face in "Courier New" "Courier"; do
        env -u DISPLAY -u WAYLAND_DISPLAY wine reg add 'HKCU\Software\Wine\Fonts\Replacements' \
            /v "$face" /t REG_SZ /d "Liberation Mono" /f >>"$log" 2>&1 || return 1
    done
    # The registry reaches the prefix's files when the server ends.
    wineserver --wait >>"$log" 2>&1 || true
}

# Writes FILE, a program that runs the Windows program EXE under Wine (wine_run) with the
# arguments it is given: the walk starts it as the game. SDL's disk audio driver gets its file
# (SDL_DISKAUDIOFILE) by its Windows name, on the drive Wine gives the whole file system.
wine_wrapper() {
    local file=$1 exe=$2 sessions
    sessions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine.sh
    cat >"$file" <<WRAPPER
#!/usr/bin/env bash
source "$sessions"
[ -z "\${SDL_DISKAUDIOFILE:-}" ] || export SDL_DISKAUDIOFILE="Z:\${SDL_DISKAUDIOFILE//\//\\\\}"
wine_run "$exe" "\$@"
WRAPPER
    chmod +x "$file"
}

# Ends every Windows process of the prefix that wine_make_prefix set up, and its server.
wine_stop_prefix() {
    [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] || return 0
    wineserver --kill >/dev/null 2>&1 || true
    wineserver --wait >/dev/null 2>&1 || true
}

# Wine hands a window the X keyboard focus only through a window manager: without one, a
# window the game activates (a dialog it opens, the game window) stays without the keyboard.
# This stands in for the window manager's focus-on-map: until process PID ends, each window
# that becomes visible gets the focus, once, as a window manager gives a newly mapped window.
# Needs DISPLAY and xdotool; run it in the background.
wine_focus_new_windows() {
    local pid=$1 seen=" " visible id
    while kill -0 "$pid" 2>/dev/null; do
        visible=$(xdotool search --onlyvisible --name '.' 2>/dev/null | tr '\n' ' ')
        for id in $visible; do
            case $seen in
            *" $id "*) ;;
            *) xdotool windowfocus "$id" >/dev/null 2>&1 || true ;;
            esac
        done
        # A window that is hidden and shown again counts as new once more.
        seen=" $visible"
        sleep 0.1
    done
}

# Runs a Windows program under Wine (wine EXE ARGS...) beside the stand-in for a window
# manager's focus, and returns the program's exit status. TERM or INT ends the program.
wine_run() {
    local focus status
    wine "$@" &
    WINE_RUN_PID=$!
    trap 'WINE_RUN_TRAPPED=true; kill "$WINE_RUN_PID" 2>/dev/null' TERM INT
    wine_focus_new_windows "$WINE_RUN_PID" &
    focus=$!
    # A trap ends wait early, with 128 + the signal, while the program may still run: wait again.
    # The shell keeps the status of a child that ended before wait was called, however early.
    while :; do
        WINE_RUN_TRAPPED=false
        wait "$WINE_RUN_PID"
        status=$?
        $WINE_RUN_TRAPPED || break
    done
    trap - TERM INT
    kill "$focus" 2>/dev/null
    wait "$focus" 2>/dev/null
    return "$status"
}

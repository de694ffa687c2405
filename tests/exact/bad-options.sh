#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# quabble_state_hashes names a bad option and plays nothing.
#   bad-options.sh PROGRAM
set -uo pipefail
program=$1
fail() {
    echo "FAIL: $*"
    exit 1
}
check() {
    local complaint=$1 out err status
    shift
    out=$("$program" "$@" 2>"${TMPDIR:-/tmp}/quabble-hashes-err.$$")
    status=$?
    err=$(cat "${TMPDIR:-/tmp}/quabble-hashes-err.$$")
    rm -f "${TMPDIR:-/tmp}/quabble-hashes-err.$$"
    [ "$status" = 2 ] || fail "$*: status $status, expected 2"
    [ -z "$out" ] || fail "$*: played anyway: $(head -1 <<<"$out")"
    grep -qF "$complaint" <<<"$err" || fail "$*: '$err' does not say '$complaint'"
    echo "ok: $* -> $(head -1 <<<"$err")"
}
check "bad value for --frames" --frames 12x
check "bad value for --frames" --frames 0
check "bad value for --frames" --frames 99999999999999999999
check "bad value for --every" --every -3
check "bad value for --seed" --seed ""
check "unknown option: --speed" --speed 3
check "missing value or unknown option: --seed" --seed

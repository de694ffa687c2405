#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the argument-vector probe (the game's WinMain with a main that prints what it gets)
# under Wine and checks that arguments with blanks, quotes, backslashes and letters outside
# ASCII arrive as the game's main would see them on Windows: each one whole, in the ANSI code
# page, where a character the code page lacks becomes "?".
#   argv.sh PROBE_EXE [--allow-missing]
# Exit status 0 when everything holds, 1 on the first failure, 77 when the probe is absent and
# --allow-missing is given (a build without the Windows cross-build).
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=SCRIPTDIR/../../scripts/sessions/wine.sh
source "$here/../../scripts/sessions/wine.sh"
wine_test_start argv "argv.sh PROBE_EXE" "scripts/windows.sh builds it" "$@"
probe=$1
work=$WINE_TEST_WORK

fail() {
    echo "FAIL: $*"
    exit 1
}

# The command line Wine builds from these and the one the probe splits must give them back.
arguments=(
    plain
    "two words"
    'say "hi"'
    ''
    'back\slash'
    # shellcheck disable=SC1003 # a backslash at the end is the case
    "trailing\\"
    '"'
    '  blanks around  '
    'é'
    'Ünïcödé'
    '日本'
    'mixed é 日'
)

wine_make_prefix "$work/prefix" || {
    cat "$work/prefix.log" 2>/dev/null
    fail "Wine cannot set up a prefix"
}
# Wine takes the arguments from the locale's character set.
export LC_ALL=C.UTF-8

# Prints one argument in the code page as hex bytes, the way the probe prints it; a character
# the code page cannot hold becomes "?" (3f), as WideCharToMultiByte's default character.
expected_hex() {
    local text=$1 code_page=$2 char bytes out=""
    local i
    for ((i = 0; i < ${#text}; ++i)); do
        char=${text:i:1}
        if bytes=$(printf '%s' "$char" | iconv -f UTF-8 -t "CP$code_page" 2>/dev/null | od -An -tx1); then
            out+=" ${bytes# }"
        else
            out+=" 3f"
        fi
    done
    echo "arg${out}"
}

# Runs the probe in MODE with the arguments; sets out (its output, in text mode on Windows, so
# without the carriage returns) and status.
run_probe() {
    QUABBLE_ARGV_PROBE=$1 wine "$probe" "${arguments[@]}" >"$work/stdout" 2>"$work/stderr"
    status=$?
    out=$(tr -d '\r' <"$work/stdout")
}

# Runs the probe in MODE and checks its output and exit status against the arguments.
check_path() {
    local mode=$1 path=$2 out status code_page i want got
    run_probe "$mode"
    [ "$status" = 7 ] || fail "$path: exit status $status, expected main's 7; output: $out $(cat "$work/stderr")"
    [ "$(sed -n 1p <<<"$out")" = "path $path" ] || fail "$path: main was reached on the path $(sed -n 1p <<<"$out")"
    code_page=$(sed -n 's/^acp //p' <<<"$out")
    [ -n "$code_page" ] || fail "$path: no code page in the output: $out"
    [ "$(sed -n 's/^argc //p' <<<"$out")" = $((${#arguments[@]} + 1)) ] ||
        fail "$path: argc is $(sed -n 's/^argc //p' <<<"$out"), expected $((${#arguments[@]} + 1))"
    mapfile -t lines < <(grep '^arg\( \|$\)' <<<"$out")
    for i in "${!arguments[@]}"; do
        want=$(expected_hex "${arguments[i]}" "$code_page")
        got=${lines[i]:-none}
        [ "$got" = "$want" ] || fail "$path: argument $((i + 1)) [${arguments[i]}] arrived as [$got], expected [$want] (code page $code_page)"
    done
    grep -qx 'end null' <<<"$out" || fail "$path: the vector does not end with a null pointer"
    echo "ok: $path: ${#arguments[@]} arguments arrive whole in code page $code_page, main's result is passed on"
}

check_path "" runtime
check_path split split

# A conversion that fails stops the start before main, with -1 (255 as Wine reports it).
run_probe bad-code-page
[ "$status" = 255 ] || fail "bad code page: exit status $status, expected 255 (-1); output: $out"
! grep -q '^path' <<<"$out" || fail "bad code page: main was called anyway: $out"
echo "ok: an argument that cannot be converted ends the start with -1, main is not called"

echo "all argument-vector checks passed"

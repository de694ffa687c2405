#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs two builds of quabble_state_hashes, this machine's reference and a variant, and checks
# that they print the same hashes, line for line: the same matches to the last bit.
#   compare-hashes.sh REFERENCE VARIANT [--env NAME=VALUE]... [--wine] [--allow-missing]
# --env sets a variable for the variant only; --wine runs the variant (a Windows program)
# under Wine, in a prefix of its own. Exit status 0 when every line agrees, 1 on the first
# difference (which is printed), 77 when the variant is absent and --allow-missing is given,
# or when this CPU cannot run it.
set -uo pipefail

# shellcheck source=SCRIPTDIR/variant.sh
source "$(dirname "$0")/variant.sh"

usage() {
    echo "usage: compare-hashes.sh REFERENCE VARIANT [--env NAME=VALUE]... [--wine] [--allow-missing]" >&2
    exit 2
}
[ $# -ge 2 ] || usage
reference=$1
variant=$2
shift 2
envs=()
wine=false
allow_missing=false
while [ $# -gt 0 ]; do
    case $1 in
    --env)
        [ $# -ge 2 ] && [[ $2 == *=* ]] || usage
        envs+=("$2")
        shift 2
        ;;
    --wine)
        wine=true
        shift
        ;;
    --allow-missing)
        allow_missing=true
        shift
        ;;
    *) usage ;;
    esac
done

# 100,000 frames in each of the four arenas, played at random and then by computers, a hash
# every 250: 400 lines and an end line each.
frames=100000
every=250
arenas=4
matches=$((arenas * 2))
expected_lines=$((matches * (frames / every + 1)))

exact_variant_start state-hashes "compare-hashes.sh REFERENCE EXE --wine"

args=(--frames "$frames" --every "$every")
"$reference" "${args[@]}" >"$work/reference" || {
    echo "FAIL: the reference $reference ended with status $?"
    exit 1
}
if $wine; then
    # A Windows console program ends its lines with CR LF.
    env -u DISPLAY -u WAYLAND_DISPLAY wine "$variant" "${args[@]}" >"$work/variant.crlf"
    status=$?
    tr -d '\r' <"$work/variant.crlf" >"$work/variant"
else
    env "${envs[@]}" "$variant" "${args[@]}" >"$work/variant"
    status=$?
fi
if [ "$status" = 132 ]; then
    echo "SKIP: this CPU cannot run $variant (illegal instruction)"
    exit 77
fi
[ "$status" = 0 ] || {
    echo "FAIL: $variant ended with status $status"
    exit 1
}

lines=$(wc -l <"$work/reference")
[ "$lines" = "$expected_lines" ] || {
    echo "FAIL: the reference printed $lines lines, expected $expected_lines"
    exit 1
}
if ! cmp -s "$work/reference" "$work/variant"; then
    # The first line that differs: the arena, the frame and both hashes.
    first=$(diff <(nl -ba "$work/reference") <(nl -ba "$work/variant") | grep -m1 '^<' | cut -c3-)
    number=$(awk '{print $1}' <<<"$first")
    echo "FAIL: the hashes part at line $number of $lines"
    echo "  reference: $(sed -n "${number}p" "$work/reference")"
    echo "  variant:   $(sed -n "${number}p" "$work/variant")"
    exit 1
fi
echo "ok: $lines lines agree, a hash every $every frames of $frames in $arenas arenas, at random and by computers${envs[*]:+ (variant with ${envs[*]})}"
grep ' end ' "$work/reference" | sed 's/^/  /'

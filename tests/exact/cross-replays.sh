#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A replay made by one build plays the same match in another, both ways: the reference
# (this machine's quabble_replay_tool) records a ten-minute match and the variant plays it to
# the same end; the variant records one and the reference plays it. Both must print the same
# line (frames, score and Match::Hash), reach the recorded end, and write the same bytes.
#   cross-replays.sh REFERENCE VARIANT [--wine] [--allow-missing]
# --wine runs the variant (a Windows program) under Wine, in a prefix of its own. Exit status 0
# when all agree, 1 otherwise, 77 when the variant is absent and --allow-missing is given, or
# when this CPU cannot run it.
set -uo pipefail

# shellcheck source=SCRIPTDIR/variant.sh
source "$(dirname "$0")/variant.sh"

usage() {
    echo "usage: cross-replays.sh REFERENCE VARIANT [--wine] [--allow-missing]" >&2
    exit 2
}
[ $# -ge 2 ] || usage
reference=$1
variant=$2
shift 2
wine=false
allow_missing=false
while [ $# -gt 0 ]; do
    case $1 in
    --wine) wine=true ;;
    --allow-missing) allow_missing=true ;;
    *) usage ;;
    esac
    shift
done

exact_variant_start cross-replays "cross-replays.sh REFERENCE EXE --wine"

# The variant with its output's line ends made Linux's; files go by their Windows name there.
run_variant() {
    local command=$1 file=$2 status
    shift 2
    if $wine; then
        env -u DISPLAY -u WAYLAND_DISPLAY wine "$variant" "$command" "Z:${file//\//\\}" "$@" \
            >"$work/out.crlf"
        status=$?
        tr -d '\r' <"$work/out.crlf"
    else
        "$variant" "$command" "$file" "$@"
        status=$?
    fi
    return $status
}

fail() {
    echo "FAIL: $*"
    exit 1
}

# Linux records, the variant plays; then the other way round, with another seed.
recorded=$("$reference" record "$work/reference.qreplay" --seed 1) ||
    fail "the reference could not record"
played=$(run_variant play "$work/reference.qreplay")
status=$?
[ "$status" = 132 ] && {
    echo "SKIP: this CPU cannot run $variant (illegal instruction)"
    exit 77
}
[ "$status" = 0 ] || fail "the variant played the reference's replay with status $status: $played"
[ "$played" = "$recorded" ] ||
    fail "the reference's replay: recorded '$recorded', the variant played '$played'"

recorded_there=$(run_variant record "$work/variant.qreplay" --seed 2) ||
    fail "the variant could not record"
played_here=$("$reference" play "$work/variant.qreplay") ||
    fail "the reference played the variant's replay with status $?: $played_here"
[ "$played_here" = "$recorded_there" ] ||
    fail "the variant's replay: recorded '$recorded_there', the reference played '$played_here'"

# The same seed records the same bytes on both.
"$reference" record "$work/reference-2.qreplay" --seed 2 >/dev/null ||
    fail "the reference could not record"
cmp -s "$work/reference-2.qreplay" "$work/variant.qreplay" ||
    fail "the same match recorded by both builds gives different bytes"

echo "ok: each build plays the other's ten-minute replay to the same end"
echo "  reference's replay ($(wc -c <"$work/reference.qreplay") bytes): $recorded"
echo "  variant's replay ($(wc -c <"$work/variant.qreplay") bytes): $recorded_there"

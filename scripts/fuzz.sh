#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fuzzes the game model for a bounded time: builds fuzz/fuzz_game with clang, libFuzzer and the
# address and undefined-behaviour sanitizers into build-fuzz, runs it on a copy of the seed
# corpus and prints how many inputs it ran. Exits non-zero on any finding; the input that
# caused it is left in build-fuzz/.
#   scripts/fuzz.sh            # one minute
#   scripts/fuzz.sh 600        # ten minutes
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}

scripts/install-deps.sh test

build_dir=build-fuzz
# The "fuzz" preset: clang, libFuzzer and the sanitizers of ./test.sh --sanitize.
cmake --preset fuzz
cmake --build --preset fuzz --parallel "$(nproc)"

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp fuzz/corpus/* "$corpus"/

export QT_QPA_PLATFORM=offscreen
# shellcheck source=SCRIPTDIR/sanitizers.sh
source scripts/sanitizers.sh
log="$build_dir/fuzz.log"
status=0
"$build_dir/fuzz/fuzz_game" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build_dir/" "$corpus" >"$log" 2>&1 || status=$?

tail -n 20 "$log"
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "fuzz: ${executions:-0} inputs run in ${seconds} s, exit status $status"
exit "$status"

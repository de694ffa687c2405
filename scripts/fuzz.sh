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
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DQUABBLE_FUZZ=ON \
    -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
cmake --build "$build_dir" --parallel "$(nproc)" --target fuzz_game

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp fuzz/corpus/* "$corpus"/

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
log="$build_dir/fuzz.log"
status=0
"$build_dir/fuzz/fuzz_game" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build_dir/" "$corpus" >"$log" 2>&1 || status=$?

tail -n 20 "$log"
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "fuzz: ${executions:-0} inputs run in ${seconds} s, exit status $status"
exit "$status"

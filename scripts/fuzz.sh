#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fuzzes for a bounded time: builds the libFuzzer targets in fuzz/ with clang and the address
# and undefined-behaviour sanitizers into build-fuzz, runs each on a copy of its seed corpus
# for its share of the time and prints how many inputs it ran. The targets: the game model
# (fuzz_game, corpus fuzz/corpus), the computer player deciding in a match (fuzz_computer,
# corpus fuzz/corpus_computer), a match from every source (fuzz_match, fuzz/corpus_match),
# reading replays (fuzz_replay, fuzz/corpus_replay), the packets of online matches
# (fuzz_packet, fuzz/corpus_packet) and reading the kept choices' file (fuzz_choices,
# fuzz/corpus_choices). Exits non-zero on any finding; the input that caused it is left in
# build-fuzz/.
#   scripts/fuzz.sh            # one minute in all
#   scripts/fuzz.sh 600        # ten minutes in all
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
targets=(fuzz_game:fuzz/corpus fuzz_computer:fuzz/corpus_computer fuzz_match:fuzz/corpus_match
    fuzz_replay:fuzz/corpus_replay fuzz_packet:fuzz/corpus_packet fuzz_choices:fuzz/corpus_choices)
share=$((seconds / ${#targets[@]}))
if [ "$share" -lt 1 ]; then
    share=1
fi

scripts/install-deps.sh test

build_dir=build-fuzz
# The "fuzz" preset: clang, libFuzzer and the sanitizers of ./test.sh --sanitize.
cmake --preset fuzz
cmake --build --preset fuzz --parallel "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export QT_QPA_PLATFORM=offscreen
# shellcheck source=SCRIPTDIR/sanitizers.sh
source scripts/sanitizers.sh
# libFuzzer checks for leaks after every input whose allocations and frees do not balance. In
# fuzz_choices, which reads and writes a file through QSettings each input, that is nearly
# every input, and the check took nine tenths of its time (47 inputs a second with it, 528
# without, on the machine it was written on). Its leaks are looked for by tst_choicesfile in
# ./test.sh --sanitize instead.
declare -A options=([fuzz_choices]="-detect_leaks=0")
status=0
for entry in "${targets[@]}"; do
    target=${entry%%:*}
    corpus="$work/$target"
    mkdir -p "$corpus"
    cp "${entry#*:}"/* "$corpus"/
    log="$build_dir/$target.log"
    target_status=0
    read -ra extra <<<"${options[$target]:-}"
    "$build_dir/fuzz/$target" -max_total_time="$share" -print_final_stats=1 "${extra[@]}" \
        -artifact_prefix="$build_dir/$target-" "$corpus" >"$log" 2>&1 || target_status=$?

    tail -n 20 "$log"
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $target: ${executions:-0} inputs run in ${share} s, exit status $target_status"
    if [ "$target_status" -ne 0 ]; then
        status=$target_status
    fi
done
exit "$status"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Quabble and runs every test. Installs what it needs on a fresh Debian 12 machine.
#   ./test.sh              # RelWithDebInfo build in build/
#   ./test.sh --sanitize   # AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/,
#                          # halting on the first error and reporting leaks
set -euo pipefail
cd "$(dirname "$0")"

sanitize=false
case "${1:-}" in
"") ;;
--sanitize) sanitize=true ;;
*)
    echo "usage: ./test.sh [--sanitize]" >&2
    exit 2
    ;;
esac

scripts/install-deps.sh test bench

export QT_QPA_PLATFORM=offscreen

if ! $sanitize; then
    build_dir=build
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUABBLE_BUILD_BENCHMARKS=ON
    cmake --build "$build_dir" --parallel "$(nproc)"
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
    exit 0
fi

build_dir=build-asan
flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUABBLE_BUILD_BENCHMARKS=ON \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$flags"
cmake --build "$build_dir" --parallel "$(nproc)"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# valgrind cannot run a sanitized program; the plain build runs the valgrind test.
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --label-exclude valgrind

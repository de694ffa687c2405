#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Quabble and runs every test. Installs what it needs on a fresh Debian 12 machine.
#   ./test.sh              # the "test" workflow of CMakePresets.json: a RelWithDebInfo build in
#                          # build/ and every test, then the leak check's session under valgrind
#   ./test.sh --sanitize   # the "sanitize" workflow: AddressSanitizer + UndefinedBehaviorSanitizer
#                          # build in build-asan/, halting on the first error and reporting leaks
# Each is `cmake --workflow --preset NAME`; the sanitizers' run-time options are in its test
# preset's environment.
set -euo pipefail
cd "$(dirname "$0")"

preset="test"
case "${1:-}" in
"") ;;
--sanitize) preset=sanitize ;;
*)
    echo "usage: ./test.sh [--sanitize]" >&2
    exit 2
    ;;
esac

scripts/install-deps.sh test bench

# A workflow takes no options: the build and the tests take their parallelism from the
# environment, a job a core unless the caller says otherwise.
CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL
cmake --workflow --preset "$preset"
# CTest's memory check is an action of its own, which a workflow cannot run; valgrind cannot
# run a sanitized program. CMake 3.25 looks for the build of a -T action in the current folder,
# not the preset's, hence --test-dir.
if [ "$preset" = test ]; then
    ctest --preset memcheck --test-dir build -T memcheck
fi

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Quabble and runs every test. Installs what it needs on a fresh Debian 12 machine.
#   ./test.sh              # RelWithDebInfo build in build/ (the "test" preset)
#   ./test.sh --sanitize   # AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
#                          # (the "sanitize" preset), halting on the first error and reporting
#                          # leaks
# Every kind of build is a preset in CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")"

preset=test
case "${1:-}" in
"") ;;
--sanitize) preset=sanitize ;;
*)
    echo "usage: ./test.sh [--sanitize]" >&2
    exit 2
    ;;
esac

scripts/install-deps.sh test bench

if [ "$preset" = sanitize ]; then
    # shellcheck source=SCRIPTDIR/scripts/sanitizers.sh
    source scripts/sanitizers.sh
fi
cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)"
ctest --preset "$preset" --parallel "$(nproc)"

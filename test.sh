#!/usr/bin/env bash
# Builds Quabble and runs every test. Installs what it needs on a fresh Debian 12 machine.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

build_dir=build
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"

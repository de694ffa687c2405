#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Redraws the pictures in images/ (and the desktop icons under images/icons/) from
# images/drawimages.cpp. The output is deterministic: an unchanged program leaves no diff.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/install-deps.sh" play

build_dir="$root/build-images"
cmake -S "$root" -B "$build_dir" -G Ninja
cmake --build "$build_dir" --target quabble_drawimages

QT_QPA_PLATFORM=offscreen "$build_dir/images/quabble_drawimages" "$root/images"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The computer's strength table of docs/computer.md: every level against an idle opponent, each
# level against the ones below it and against a person mashing the keys, on both sides, 100
# seeded matches of 3 minutes each in the arena an untouched arena dialog gives. Builds
# quabble-duel and prints its Markdown table (quabble-duel --table). The same seed gives the
# same table on every machine. Options after the seed go to every duel, for another arena
# (say --friction medium or --balls 2).
#   scripts/duel-table.sh [MATCHES] [MINUTES] [SEED] [ARENA OPTIONS...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
matches="${1:-100}"
minutes="${2:-3}"
seed="${3:-2026}"
arena=("${@:4}")
build_dir="${BUILD_DIR:-$root/build-release}"

"$root/scripts/install-deps.sh" play >&2
# Several tables at once (one per seed, say) share the build: one builds, the others wait.
mkdir -p "$build_dir"
(
    flock 9
    cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build_dir" --target quabble-duel --parallel "$(nproc)" >&2
) 9>"$build_dir/.duel-table.lock"
duel="$build_dir/quabble-duel"

# The duels run side by side inside quabble-duel, one a core.
"$duel" --table --matches "$matches" --minutes "$minutes" --seed "$seed" "${arena[@]}"

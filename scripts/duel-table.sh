#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The computer's strength table of docs/computer.md: every level against an idle opponent, each
# level against the ones below it and against a person mashing the keys, on both sides, 100
# seeded matches of 3 minutes each in the arena an untouched arena dialog gives. Prints a Markdown table. The same seed gives the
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

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pairs=("easy idle" "normal idle" "hard idle" "normal easy" "hard normal" "hard easy"
    "easy masher" "normal masher" "hard masher")
i=0
for pair in "${pairs[@]}"; do
    read -r stronger weaker <<<"$pair"
    # The stronger side in red, then in blue; each run on its own core.
    "$duel" --red "$stronger" --blue "$weaker" --matches "$matches" --minutes "$minutes" \
        --seed "$seed" "${arena[@]}" --json >"$work/$i.red" &
    "$duel" --red "$weaker" --blue "$stronger" --matches "$matches" --minutes "$minutes" \
        --seed "$seed" "${arena[@]}" --json >"$work/$i.blue" &
    i=$((i + 1))
done
wait

echo "$matches matches of $minutes minutes on each side, seed $seed: quabble-duel --red R --blue B --matches $matches --minutes $minutes --seed $seed${arena[*]:+ ${arena[*]}} --json"
echo
echo "| Stronger | Weaker | Its side | Won | Lost | Drawn | Won of all | Won of decided | Its goals | Their goals | Goal difference a minute |"
echo "|---|---|---|---|---|---|---|---|---|---|---|"
i=0
for pair in "${pairs[@]}"; do
    read -r stronger weaker <<<"$pair"
    for side in red blue; do
        python3 - "$work/$i.$side" "$side" "$stronger" "$weaker" <<'PY'
import json
import sys

path, side, stronger, weaker = sys.argv[1:]
with open(path) as f:
    d = json.load(f)
other = "blue" if side == "red" else "red"
won, lost, drawn = d[side + "_wins"], d[other + "_wins"], d["draws"]
goals, against = d[side + "_goals"], d[other + "_goals"]
decided = won + lost
minutes = d["matches"] * d["minutes"]
print(f"| {stronger} | {weaker} | {side} | {won} | {lost} | {drawn} | {100 * won / d['matches']:.0f} % "
      f"| {100 * won / decided if decided else 0:.0f} % | {goals} | {against} | {(goals - against) / minutes:+.2f} |")
PY
    done
    i=$((i + 1))
done

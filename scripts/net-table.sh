#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The online match's figures at 0, 50, 100 and 200 ms each way (20 ms jitter, 5 % loss, 2 %
# reordering), SECONDS of frames each (a minute unless told), one after the other: two
# quabble-peer computers through quabble_relay on loopback (tests/net/relay-match.sh). Prints a
# Markdown table of each side's figures; fails on a mismatch. Not part of ./test.sh; its table
# is in docs/network.md.
#   scripts/net-table.sh          # a minute a row
#   scripts/net-table.sh 20       # 20 s a row
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
cmake --preset test >/dev/null
cmake --build --preset test --target quabble-peer quabble_relay >/dev/null

echo "| one way | side | input delay | rollbacks a second | longest rollback | frames stalled | frames slowed | bytes sent a second | frames a second | after 5 s | round trip | mismatch |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
for delay in 0 50 100 200; do
    out=$(bash tests/net/relay-match.sh build/quabble-peer build/tests/net/quabble_relay \
        "$seconds" --delay "$delay" --jitter 20 --loss 0.05 --reorder 0.02 2>/dev/null) || {
        echo "net-table: the match at $delay ms each way failed" >&2
        exit 1
    }
    python3 - "$delay" "$out" <<'PY'
import json, sys
delay = sys.argv[1]
for line in sys.argv[2].splitlines():
    side, _, text = line.partition(": ")
    if side not in ("host", "join"):
        continue
    f = json.loads(text)
    print(f"| {delay} ms | {side} | {f['input_delay']} frames | {f['rollbacks_per_second']:.1f} | "
          f"{f['longest_rollback']} frames | {f['stalled_frames']} | {f['slowed_frames']} | "
          f"{f['bytes_sent_per_second']:.0f} | {f['frames_per_second']:.2f} | "
          f"{f['steady_frames_per_second']:.2f} | "
          f"{f['round_trip_ms']:.0f} ms | {'yes' if f['desync'] else 'none'} |")
PY
done

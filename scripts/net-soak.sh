#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The long online match: two quabble-peer computers through quabble_relay on loopback at 100 ms
# round trip, 20 ms jitter, 5 % loss and 2 % reordering, for ten minutes of frames unless told
# otherwise. Fails on a mismatch or different final states; prints each side's rollbacks a
# second, longest rollback, frames stalled and bytes a second. Not part of ./test.sh (too long);
# its figures are in docs/network.md.
# Further arguments go to the relay instead of those faults (see tests/net/relay.cpp).
#   scripts/net-soak.sh            # ten minutes
#   scripts/net-soak.sh 60         # one
#   scripts/net-soak.sh 60 --delay 200 --jitter 20 --loss 0.05 --reorder 0.02
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
shift || true
cmake --preset test >/dev/null
cmake --build --preset test --target quabble-peer quabble_relay
out=$(bash tests/net/relay-match.sh build/quabble-peer build/tests/net/quabble_relay "$seconds" "$@")
echo "$out"
python3 - "$out" <<'PY'
import json, sys
for line in sys.argv[1].splitlines():
    side, _, text = line.partition(": ")
    if side not in ("host", "join"):
        continue
    f = json.loads(text)
    print(f"{side}: {f['frames']} frames in {f['seconds']:.0f} s, {f['frames_per_second']:.2f} a second while playing ({f['steady_frames_per_second']:.2f} after 5 s); rollbacks {f['rollbacks_per_second']:.1f}/s, "
          f"longest {f['longest_rollback']} frames; stalled {f['stalled_frames']} frames, slowed {f['slowed_frames']}; "
          f"input delay {f['input_delay']} frames; "
          f"sent {f['bytes_sent_per_second']:.0f} B/s, received {f['bytes_received_per_second']:.0f} B/s; "
          f"round trip {f['round_trip_ms']:.0f} ms; mismatch {f['desync']}")
PY

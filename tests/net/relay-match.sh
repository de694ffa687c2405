#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Two quabble-peer computers play an online match of SECONDS through quabble_relay on loopback,
# which spoils the line (by default: 50 ms each way, so 100 ms round trip, 20 ms jitter, 5 %
# loss, 2 % reordering; further arguments go to the relay instead). Both must play to the end
# with no mismatch and the same final state; each side's figures are printed as JSON.
# QUABBLE_HOST_PEER or QUABBLE_JOIN_PEER, when set, is the program that plays that side instead
# of PEER (a wrapper that runs the Windows build under Wine, say).
#   relay-match.sh PEER RELAY SECONDS [RELAY OPTIONS...]
set -euo pipefail

peer=$1
relay=$2
seconds=$3
shift 3
faults=("$@")
if [ ${#faults[@]} -eq 0 ]; then
    faults=(--delay 50 --jitter 20 --loss 0.05 --reorder 0.02)
fi
code=7KQ2-M9XD
host_peer=${QUABBLE_HOST_PEER:-$peer}
join_peer=${QUABBLE_JOIN_PEER:-$peer}

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# The first line a program prints, "WORD on PORT", once it is there.
port_of() {
    local file=$1
    for _ in $(seq 100); do
        if [ -s "$file" ]; then
            # A Windows program ends its lines with CR LF.
            tr -d '\r' <"$file" | sed -n '1s/.* on \([0-9]*\)$/\1/p'
            return
        fi
        sleep 0.1
    done
    echo "relay-match: no port from $file" >&2
    exit 1
}

"$host_peer" --host 0 --code "$code" --seconds "$seconds" --balls 2 --obstacles 2 --friction low \
    --level hard --seed 3 --json >"$work/host.out" 2>"$work/host.err" &
host_pid=$!
pids+=("$host_pid")
host_port=$(port_of "$work/host.out")

"$relay" --to "$host_port" --seed 7 "${faults[@]}" >"$work/relay.out" 2>"$work/relay.err" &
pids+=($!)
relay_port=$(port_of "$work/relay.out")

join_status=0
"$join_peer" --join "127.0.0.1:$relay_port" --code "$code" --seconds "$seconds" --level normal \
    --seed 4 --json >"$work/join.out" 2>"$work/join.err" || join_status=$?
host_status=0
wait "$host_pid" || host_status=$?

cat "$work/host.err" "$work/join.err" >&2
host_json=$(tr -d '\r' <"$work/host.out" | sed -n '2p')
join_json=$(tr -d '\r' <"$work/join.out")
echo "host: $host_json"
echo "join: $join_json"
if [ "$host_status" -ne 0 ] || [ "$join_status" -ne 0 ]; then
    echo "relay-match: a side did not play to the end (host $host_status, join $join_status)" >&2
    exit 1
fi
field() {
    sed -n "s/.*\"$1\": \"\{0,1\}\([^\",}]*\).*/\1/p" <<<"$2"
}
frames=$((seconds * 50))
for side in "$host_json" "$join_json"; do
    if [ "$(field desync "$side")" != false ] || [ "$(field frames "$side")" != "$frames" ]; then
        echo "relay-match: a mismatch, or not $frames frames" >&2
        exit 1
    fi
done
if [ "$(field hash "$host_json")" != "$(field hash "$join_json")" ]; then
    echo "relay-match: the final states differ" >&2
    exit 1
fi
echo "relay-match: $frames frames, the same final state $(field hash "$host_json") on both sides"

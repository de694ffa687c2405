#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The long online match between the two builds: this build's quabble-peer hosts and the Windows
# build's quabble-peer.exe joins under Wine, through quabble_relay on loopback at 100 ms round
# trip, 20 ms jitter, 5 % loss and 2 % reordering, for five minutes of frames unless told
# otherwise. Fails on a mismatch or different final states. Needs scripts/windows.sh first.
# Not part of ./test.sh (too long); its figures are in docs/network.md.
#   scripts/net-soak-wine.sh          # five minutes
#   scripts/net-soak-wine.sh 60       # one
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-300}
exe=build-windows/build/quabble-peer.exe
[ -f "$exe" ] || {
    echo "net-soak-wine: no $exe: run scripts/windows.sh first" >&2
    exit 1
}
cmake --preset test >/dev/null
cmake --build --preset test --target quabble-peer quabble_relay
bash tests/windows/wine-peer.sh build/quabble-peer build/tests/net/quabble_relay "$seconds" "$exe"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# An online match between the two builds: this build's quabble-peer hosts, the Windows build's
# quabble-peer.exe joins under Wine, through quabble_relay on loopback at 100 ms round trip,
# 20 ms jitter, 5 % loss and 2 % reordering (tests/net/relay-match.sh), for SECONDS of frames.
# Both must play to the end with no mismatch and the same final state.
#   wine-peer.sh PEER RELAY SECONDS PEER_EXE [--allow-missing]
set -uo pipefail

if [ $# -lt 4 ]; then
    echo "usage: wine-peer.sh PEER RELAY SECONDS PEER_EXE [--allow-missing]" >&2
    exit 2
fi
peer=$1
relay=$2
seconds=$3
shift 3
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=SCRIPTDIR/../../scripts/sessions/wine.sh
source "$here/../../scripts/sessions/wine.sh"
wine_test_start peer "wine-peer.sh PEER RELAY SECONDS PEER_EXE" "scripts/windows.sh builds it" "$@"
exe=$1
work=$WINE_TEST_WORK
wine_make_prefix "$work/prefix" || {
    cat "$work/prefix.log" 2>/dev/null
    echo "FAIL: Wine cannot set up a prefix"
    exit 1
}
# A console program: no display needed.
cat >"$work/join-peer" <<WRAPPER
#!/usr/bin/env bash
exec env -u DISPLAY -u WAYLAND_DISPLAY wine "$exe" "\$@"
WRAPPER
chmod +x "$work/join-peer"

if QUABBLE_JOIN_PEER="$work/join-peer" bash "$here/../net/relay-match.sh" "$peer" "$relay" \
    "$seconds"; then
    echo "PASS: the Linux host and the Windows joiner played $seconds s alike"
else
    echo "FAIL: the Linux host and the Windows joiner did not play to the same end"
    exit 1
fi

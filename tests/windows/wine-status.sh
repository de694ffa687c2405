#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The exit status that wine_run (scripts/sessions/wine.sh) hands back is the program's, however
# soon the program ends: the walk under Wine tells Quit (0) from F2 (1) by it. A stand-in for
# wine takes the place of the real one: "wine SECONDS STATUS" sleeps, then exits with STATUS.
#   wine-status.sh
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=SCRIPTDIR/../../scripts/sessions/wine.sh
source "$here/../../scripts/sessions/wine.sh"

# Beside the test rather than in the shared /tmp, which other runs on the machine tidy up:
# a stand-in that vanished would leave the real wine to answer.
scratch=$(mktemp -d "$PWD/wine-status.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
cat >"$scratch/bin/wine" <<'STANDIN'
#!/usr/bin/env bash
sleep "$1" &
trap 'kill $! 2>/dev/null; exit 143' TERM
wait $!
exit "$2"
STANDIN
chmod +x "$scratch/bin/wine"
export PATH="$scratch/bin:$PATH"
# The focus stand-in has no windows to look for.
unset DISPLAY WAYLAND_DISPLAY

failures=0
# Case: seconds the program runs, its exit status.
while read -r seconds expected; do
    [ -x "$scratch/bin/wine" ] || {
        echo "FAIL: the stand-in for wine has gone"
        exit 1
    }
    wine_run "$seconds" "$expected"
    got=$?
    if [ "$got" = "$expected" ]; then
        echo "ok: a program that ends after $seconds s with status $expected gives $got"
    else
        echo "FAIL: a program that ends after $seconds s with status $expected gives $got"
        failures=$((failures + 1))
    fi
done <<'CASES'
0 0
0 1
0 42
0.5 1
0.5 0
CASES

# TERM while the program runs ends it; the status is the program's own death by TERM.
(
    sleep 0.5
    kill -TERM $$
) &
wine_run 30 0
got=$?
if [ "$got" = 143 ]; then
    echo "ok: TERM during the run ends the program, status 143"
else
    echo "FAIL: TERM during the run gives status $got, expected 143"
    failures=$((failures + 1))
fi
exit $((failures > 0))

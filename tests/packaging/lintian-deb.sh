#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Has lintian judge the Debian package that make-deb.sh built as Debian's archive would,
# pedantic tags included. Any error or warning fails; the rest is printed.
#   lintian-deb.sh DEB_DIR
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: lintian-deb.sh DEB_DIR" >&2
    exit 2
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quabble-lintian.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

debs=("$1"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || {
    echo "FAIL: no single .deb in $1: ${debs[*]}"
    exit 1
}

# Root runs the suite in CI; lintian only warns about that on stderr.
status=0
lintian --pedantic --display-info --allow-root "${debs[0]}" >"$scratch/tags" 2>"$scratch/stderr" ||
    status=$?
cat "$scratch/tags" "$scratch/stderr"
if [ "$status" -ne 0 ] && ! grep -q '^[EW]: ' "$scratch/tags"; then
    echo "FAIL: lintian could not check the package (exit status $status)"
    exit 1
fi
if grep -q '^[EW]: ' "$scratch/tags"; then
    echo "FAIL: lintian reports $(grep -c '^E: ' "$scratch/tags") errors and $(grep -c '^W: ' "$scratch/tags") warnings"
    exit 1
fi
echo "ok: lintian --pedantic finds no error or warning in $(basename "${debs[0]}")"

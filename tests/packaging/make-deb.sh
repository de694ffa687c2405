#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package from a build tree into OUT_DIR, once for every test that looks at
# it: cpack installs the build tree into a staging area and rewrites its install manifest, so
# two runs on one tree at the same time would trip over each other.
#   make-deb.sh BUILD_DIR OUT_DIR
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: make-deb.sh BUILD_DIR OUT_DIR" >&2
    exit 2
fi
build=$1
out=$2

rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    echo "FAIL: cpack could not build the package"
    exit 1
}
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || {
    echo "FAIL: cpack made no single .deb: ${debs[*]}"
    exit 1
}
echo "package: ${debs[0]}"

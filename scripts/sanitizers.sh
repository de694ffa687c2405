# shellcheck shell=bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# How the sanitized programs behave at run time, for those run outside CTest (scripts/fuzz.sh):
# the environment of the hidden test preset "sanitizers" in CMakePresets.json, the one
# `ctest --preset sanitize` runs with, so that the options are written once. Their flags are in
# cmake/sanitizers.cmake. Sourced; nothing here runs on its own.
sanitizers_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if ! command -v jq >/dev/null 2>&1; then
    echo "sanitizers.sh: jq is not installed (scripts/install-deps.sh test installs it)" >&2
    return 1
fi
sanitizers_environment=$(jq -r --arg source_dir "$sanitizers_root" '
    .testPresets[] | select(.name == "sanitizers") | .environment | to_entries[]
    | "\(.key)=\(.value | gsub("\\$\\{sourceDir\\}"; $source_dir))"' \
    "$sanitizers_root/CMakePresets.json") || return 1
if [ -z "$sanitizers_environment" ]; then
    echo "sanitizers.sh: CMakePresets.json has no test preset \"sanitizers\" with an environment" >&2
    return 1
fi
while IFS= read -r assignment; do
    export "${assignment?}"
done <<<"$sanitizers_environment"
unset sanitizers_root sanitizers_environment assignment

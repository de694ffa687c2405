#!/usr/bin/env bash
# Builds Quabble (Release) and starts it; any arguments go to the program. Installs what it
# needs on a fresh Debian 12 machine.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: Quabble needs a graphical display, but neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    exit 1
fi

"$root/scripts/install-deps.sh"

build_dir="$root/build-release"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir" --target quabble --parallel "$(nproc)"

exec "$build_dir/quabble" "$@"

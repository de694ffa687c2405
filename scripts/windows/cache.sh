# shellcheck shell=bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The cache of the Windows libraries' builds (build-qt.sh, build-sdl.sh): where it is, the key
# that names a build in it, what the scripts answer about it, and one build per key at a time.
# Sourced, not run.

# A job runner may start us without HOME; the account's home is where the cache lives then.
cache_home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
cache_root=${QUABBLE_CACHE_DIR:-${XDG_CACHE_HOME:-$cache_home/.cache}/quabble}
compiler=x86_64-w64-mingw32-g++-posix

compiler_id() {
    command -v "$compiler" >/dev/null 2>&1 || return 0
    "$compiler" --version | head -n1
    "$compiler" -dumpfullversion 2>/dev/null || true
}

# cache_key VALUE...: the name of the build that these values (versions, compiler, options)
# make, one value a line; a change in any of them is another build.
cache_key() {
    printf '%s\n' "$@" | sha256sum | cut -c1-12
}

# cache_lock NAME KEY PREFIX: holds the lock of KEY on fd 9 for the rest of the script. When
# another build of the same key ran meanwhile and finished, prints PREFIX and exits 0.
cache_lock() {
    local name=$1 key=$2 prefix=$3
    mkdir -p "$cache_root"
    exec 9>"$cache_root/.lock-$key"
    if ! flock -n 9; then
        echo "$name: another build of this key is running; waiting for it"
        flock 9
        if [ -f "$prefix/.complete" ]; then
            echo "$prefix"
            exit 0
        fi
    fi
}

# cache_answer NAME KEY PREFIX CACHED [ARGUMENT]: the script's answer to its argument, ending
# it: --prefix prints PREFIX, --check exits 0 when the build is complete in the cache and 1
# when not; without an argument a complete build prints CACHED and PREFIX. Returns only when
# the build is due, holding the lock of KEY.
cache_answer() {
    local name=$1 key=$2 prefix=$3 cached=$4 argument=${5:-}
    case $argument in
    --prefix)
        echo "$prefix"
        exit 0
        ;;
    --check)
        [ -f "$prefix/.complete" ] && exit 0
        exit 1
        ;;
    "") ;;
    *)
        echo "$name: unknown argument '$argument'" >&2
        exit 2
        ;;
    esac

    if [ -f "$prefix/.complete" ]; then
        echo "$name: $cached"
        echo "$prefix"
        exit 0
    fi
    cache_lock "$name" "$key" "$prefix"
}

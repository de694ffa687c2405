# shellcheck shell=bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the builds of Windows libraries (build-qt.sh, build-sdl.sh) share besides their cache
# (cache.sh): Debian's source packages fetched through a private apt set-up and checked against
# Debian's signed index. Sourced, not run.

# debian_source_fetch NAME WORK PACKAGE...: downloads the source packages into WORK/src through
# a private apt set-up with source lines only (the system's lists and sources stay as they
# are), unpacked with Debian's patches, and checks every downloaded file against the SHA-256
# of the source index, which apt checks against Debian's archive key.
debian_source_fetch() {
    local name=$1 work=$2
    shift 2
    local suites="bookworm bookworm-updates bookworm-security"
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"

    local mirror=http://deb.debian.org/debian
    local security=http://deb.debian.org/debian-security
    if [ -r /etc/apt/sources.list.d/debian.sources ]; then
        local first second
        first=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources | grep -v security | head -n1)
        second=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources | grep security | head -n1)
        mirror=${first:-$mirror}
        security=${second:-$security}
    fi
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg suite
    {
        for suite in $suites; do
            case $suite in
            *-security) echo "deb-src [signed-by=$keyring] $security $suite main" ;;
            *) echo "deb-src [signed-by=$keyring] $mirror $suite main" ;;
            esac
        done
    } >"$work/apt/sources.list"

    local apt_options=(
        -o "Dir::Etc::SourceList=$work/apt/sources.list"
        -o "Dir::Etc::SourceParts=-"
        -o "Dir::State::Lists=$work/apt/lists"
        -o "Dir::Cache=$work/apt/cache"
        -o "Debug::NoLocking=1"
    )

    echo "$name: fetching the source of $* through $work/apt/sources.list"
    apt-get "${apt_options[@]}" -qq update

    local package uris
    for package in "$@"; do
        uris=$(cd "$work/src" && apt-get "${apt_options[@]}" -qq --print-uris source "$package")
        if [ -z "$uris" ]; then
            echo "$name: apt knows no source of $package" >&2
            return 1
        fi
        (cd "$work/src" && apt-get "${apt_options[@]}" -qq source "$package")
        local file hash
        while read -r _ file _ hash; do
            case $hash in
            SHA256:*) ;;
            *)
                echo "$name: no SHA-256 for $file in the source index" >&2
                return 1
                ;;
            esac
            echo "${hash#SHA256:}  $work/src/$file"
        done <<<"$uris" | sha256sum --quiet -c - || return 1
        echo "$name: source files of $package match Debian's signed index"
    done
}

# debian_source_dir NAME WORK PACKAGE VERSION: the unpacked tree of that source package.
debian_source_dir() {
    local name=$1 work=$2 package=$3 version=$4 src
    src=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "${package}-${version}*" | head -n1)
    if [ -z "$src" ] || [ ! -f "$src/debian/changelog" ]; then
        echo "$name: no unpacked $package $version source under $work/src" >&2
        ls "$work/src" >&2
        return 1
    fi
    echo "$src"
}

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Debian package that make-deb.sh built into a scratch root with dpkg and checks
# that every file landed where Debian and the freedesktop specifications look for it, that the
# programs are built the way Debian hardens its own, that the manual pages and the changelog
# read as they should, and that the installed quabble-duel plays.
#   check-deb.sh DEB_DIR SOURCE_DIR
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: check-deb.sh DEB_DIR SOURCE_DIR" >&2
    exit 2
fi
source=$2
app_id=io.github.tamo.Quabble

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quabble-deb.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

debs=("$1"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single .deb in $1: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

package=$(dpkg-deb --field "$deb" Package)
[ "$package" = quabble ] || fail "package name is \"$package\""
depends=$(dpkg-deb --field "$deb" Depends)
echo "depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation libsdl2-2.0-0 libsdl2-mixer-2.0-0; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done

# A private dpkg database: the package goes in for real, but nowhere near the system's.
# dpkg looks for ldconfig and start-stop-daemon in PATH, which for a plain user lacks the sbins.
export PATH="$PATH:/usr/sbin:/sbin"
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
dpkg --root="$root" --log="$scratch/dpkg.log" --force-not-root --force-depends \
    --install "$deb" >"$scratch/dpkg.out" 2>&1 ||
    {
        cat "$scratch/dpkg.out"
        fail "dpkg could not install the package into the scratch root"
    }

echo "files:"
dpkg --root="$root" --listfiles quabble | sort | tee "$scratch/files" | sed 's/^/  /'

programs=(quabble quabble-duel)
expected=(
    /usr/games/quabble
    /usr/games/quabble-duel
    /usr/share/man/man6/quabble.6.gz
    /usr/share/man/man6/quabble-duel.6.gz
    /usr/share/doc/quabble/changelog.gz
    "/usr/share/applications/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml"
    /usr/share/doc/quabble/copyright
)
icons=0
for icon in "$source"/images/icons/hicolor/*/apps/"$app_id.png"; do
    expected+=("/usr/share/icons/hicolor/${icon#"$source/images/icons/hicolor/"}")
    icons=$((icons + 1))
done
[ "$icons" -ge 2 ] || fail "found only $icons icon sizes under images/icons"
for path in "${expected[@]}"; do
    grep -qxF "$path" "$scratch/files" || fail "the package does not list $path"
    [ -f "$root$path" ] || fail "$path is listed but not installed"
done

# Nothing else but the directories leading to these files. The list is read from a file: with
# pipefail, grep -q leaving a pipe early could fail the printf feeding it.
printf '%s\n' "${expected[@]}" >"$scratch/expected"
while read -r path; do
    [ -d "$root$path" ] && continue
    grep -qxF "$path" "$scratch/expected" || fail "unexpected file in the package: $path"
done <"$scratch/files"

cmp -s "$source/data/$app_id.desktop" "$root/usr/share/applications/$app_id.desktop" ||
    fail "the installed desktop entry differs from data/"

# The installed tree as software centres see it: metainfo, its launchable and the icons.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree rejects the installed tree"

# Each program: libraries from the system only, no compiler stamp, and every hardening feature
# Debian builds its own packages with that shows in a linked program.
features=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --query-features hardening |
    awk '/^Feature:/ { f = $2 } /^Enabled: yes/ { print f }')
[ -n "$features" ] || fail "dpkg-buildflags names no hardening feature"
for name in "${programs[@]}"; do
    program="$root/usr/games/$name"
    [ -x "$program" ] || fail "/usr/games/$name is not executable"
    file --brief "$program" | grep -q '^ELF' || fail "/usr/games/$name is not an ELF program"
    readelf --dynamic --wide "$program" >"$scratch/dynamic"
    readelf --sections --wide "$program" >"$scratch/sections"
    readelf --segments --wide "$program" >"$scratch/segments"
    readelf --dyn-syms --wide "$program" >"$scratch/symbols"
    ! grep -Eq '\((RPATH|RUNPATH)\)' "$scratch/dynamic" || fail "$name has a library search path: $(grep -E 'R(UN)?PATH' "$scratch/dynamic")"
    ! grep -Eq '\] \.comment ' "$scratch/sections" || fail "$name keeps a .comment section"
    for feature in $features; do
        case $feature in
        relro) grep -q 'GNU_RELRO' "$scratch/segments" || fail "$name: no read-only relocations (relro)" ;;
        bindnow) grep -Eq '\(FLAGS(_1)?\).*\b(BIND_)?NOW\b' "$scratch/dynamic" || fail "$name: symbols are not bound at start-up (bindnow)" ;;
        pie) grep -Eq '\(FLAGS_1\).*\bPIE\b' "$scratch/dynamic" || fail "$name: not a position-independent executable (pie)" ;;
        stackprotector | stackprotectorstrong)
            grep -q '__stack_chk_fail' "$scratch/symbols" || fail "$name: no stack protector ($feature)" ;;
        fortify)
            # Shows only where the program calls a libc function that has a checked twin; lintian
            # reports any unchecked one.
            grep -q '__[a-z_]*_chk@' "$scratch/symbols" ||
                echo "hardening: $name: fortify: no call to a libc function that has a checked twin" ;;
        *) echo "hardening: $name: $feature acts at compile time and leaves no trace in the program" ;;
        esac
    done

    # The manual page: found by man, rendered without a warning.
    man_out=$(MANPATH="$root/usr/share/man" MANWIDTH=80 man --warnings "$name" 2>&1 >"$scratch/man.txt") ||
        fail "man $name failed: $man_out"
    [ -z "$man_out" ] || fail "man $name warns: $man_out"
    if ! grep -q '^NAME' "$scratch/man.txt" || ! grep -q "^ *$name - " "$scratch/man.txt"; then
        fail "man $name shows no NAME section: $(head -n 5 "$scratch/man.txt")"
    fi
done
echo "hardening: $(tr '\n' ' ' <<<"$features")"

# The installed duel plays and answers in JSON; a wrong command line is status 2.
duel="$root/usr/games/quabble-duel"
json=$("$duel" --red easy --blue idle --matches 1 --minutes 1 --seed 1 --json) ||
    fail "quabble-duel failed with status $?"
grep -Eq '^\{"red": "easy", "blue": "idle", "match": "endless", "matches": 1, "minutes": 1, "red_wins": [01], "blue_wins": [01], "draws": [01], "unfinished": 0, "red_goals": [0-9]+, "blue_goals": [0-9]+\}$' <<<"$json" ||
    fail "quabble-duel printed: $json"
status=0
"$duel" --red nobody >/dev/null 2>"$scratch/duel.err" || status=$?
[ "$status" -eq 2 ] || fail "quabble-duel with a wrong level exits with status $status, not 2"
grep -q '^usage: quabble-duel' "$scratch/duel.err" || fail "quabble-duel with a wrong level shows no usage: $(cat "$scratch/duel.err")"

# The changelog's newest entry is this very package, signed by its maintainer.
version=$(dpkg-deb --field "$deb" Version)
maintainer=$(dpkg-deb --field "$deb" Maintainer)
changelog="$root/usr/share/doc/quabble/changelog.gz"
top=$(zcat "$changelog" | head -n 1)
[ "$top" = "quabble ($version) unstable; urgency=medium" ] ||
    fail "the changelog's newest entry \"$top\" is not version $version"
signed=$(zcat "$changelog" | sed -n 's/^ -- \(.*>\)  .*/\1/p' | head -n 1)
[ "$signed" = "$maintainer" ] || fail "the changelog is signed by \"$signed\", the package by \"$maintainer\""

echo "ok: the package installs both programs, their manual pages, the changelog, desktop entry, metainfo and $icons icon sizes"

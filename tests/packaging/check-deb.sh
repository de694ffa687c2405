#!/usr/bin/env bash
# Builds the Debian package from a build tree, installs it into a scratch root with dpkg and
# checks that every file landed where the freedesktop specifications look for it.
#   check-deb.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: check-deb.sh BUILD_DIR SOURCE_DIR" >&2
    exit 2
fi
build=$1
source=$2
app_id=io.github.tamo.Quabble

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quabble-deb.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    {
        cat "$scratch/cpack.log"
        fail "cpack could not build the package"
    }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

package=$(dpkg-deb --field "$deb" Package)
[ "$package" = quabble ] || fail "package name is \"$package\""
depends=$(dpkg-deb --field "$deb" Depends)
echo "depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done

# A private dpkg database: the package goes in for real, but nowhere near the system's.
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

expected=(
    /usr/bin/quabble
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

# Nothing else but the directories leading to these files.
while read -r path; do
    [ -d "$root$path" ] && continue
    printf '%s\n' "${expected[@]}" | grep -qxF "$path" || fail "unexpected file in the package: $path"
done <"$scratch/files"

[ -x "$root/usr/bin/quabble" ] || fail "/usr/bin/quabble is not executable"
file --brief "$root/usr/bin/quabble" | grep -q '^ELF' || fail "/usr/bin/quabble is not an ELF program"
cmp -s "$source/data/$app_id.desktop" "$root/usr/share/applications/$app_id.desktop" ||
    fail "the installed desktop entry differs from data/"

# The installed tree as software centres see it: metainfo, its launchable and the icons.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree rejects the installed tree"

echo "ok: the package installs the program, desktop entry, metainfo and $icons icon sizes"

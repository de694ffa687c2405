#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows installer under Wine, as a player meets it: an older release (built here from
# the zip's folder with a lower version) installed silently, then this one over it, the game
# started from the Start menu entry on a private Xvfb, the older one refused, then the
# uninstall, which must leave the prefix as it was but for the player's own files.
#   wine-msi.sh MSI [--allow-missing]
# The zip of the same release must lie beside MSI. Exit status 0 when everything holds, 1 on
# the first failure, 77 when the installer is absent and --allow-missing is given or when no X
# server can start.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=SCRIPTDIR/../../scripts/sessions/wine.sh
source "$here/../../scripts/sessions/wine.sh"
# shellcheck source=SCRIPTDIR/../../scripts/sessions/x11.sh
source "$here/../../scripts/sessions/x11.sh"
wine_test_start msi "wine-msi.sh MSI" "scripts/windows.sh builds it" "$@"
msi=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
zip=${msi%.msi}.zip
work=$WINE_TEST_WORK
# Windows Installer reports a failed install as 1603; Wine's exit status keeps its low byte.
install_failure=$((1603 % 256))
# A version below every release's, for the release to upgrade from.
older_version=0.1
game_pid=

fail() {
    echo "FAIL: $*"
    exit 1
}
pass() {
    echo "ok: $*"
}
cleanup() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null
    wine_test_cleanup
    x11_stop_server
}
trap cleanup EXIT

started=$SECONDS
[ -f "$zip" ] || fail "no $zip beside the installer"
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
stage=$(dirname "$(find "$work/unpacked" -name quabble.exe -type f | head -n1)")
[ -f "$stage/quabble.exe" ] || fail "no quabble.exe in $zip"
"$here/../../scripts/windows/make-msi.sh" "$stage" "$older_version" "$work/older.msi" ||
    fail "cannot build the older installer"

wine_make_prefix "$work/prefix" || {
    cat "$work/prefix.log" 2>/dev/null
    fail "Wine cannot set up a prefix"
}
drive=$WINEPREFIX/drive_c
# Every file and folder of the prefix's drive, to compare after the uninstall.
snapshot() {
    (cd "$drive" && find . -mindepth 1 | LC_ALL=C sort)
}
snapshot >"$work/before.txt"

# The msiexec of the prefix, with the package by its Windows name and a log beside it.
msiexec() {
    local action=$1 package=$2 log=$3
    shift 3
    wine msiexec "$action" "$package" "$@" /l*v "Z:${log//\//\\}" >>"$work/msiexec.out" 2>&1
}
windows_name() {
    echo "Z:${1//\//\\}"
}
# The product codes of the installed Quabbles, from Wine's list of uninstall entries.
installed() {
    wine uninstaller --list 2>/dev/null | tr -d '\r' | sed -n 's/^\({[-0-9A-F]*}\)|||Quabble$/\1/p'
}

msiexec /i "$(windows_name "$work/older.msi")" "$work/older.log" /qn ||
    fail "the older release ($older_version) does not install silently: status $?"
older_code=$(installed)
[ "$(wc -w <<<"$older_code")" = 1 ] || fail "after the older install the uninstall entries are '$older_code'"
pass "the older release installs silently, one uninstall entry $older_code"

msiexec /i "$(windows_name "$msi")" "$work/upgrade.log" /qn ||
    fail "$(basename "$msi") does not install over the older release: status $?"
code=$(installed)
[ "$(wc -w <<<"$code")" = 1 ] || fail "after the upgrade the uninstall entries are '$code', not one"
[ "$code" != "$older_code" ] || fail "the upgrade left the older release's entry $older_code"
pass "$(basename "$msi") replaces the older release: one uninstall entry, $code"

# The user's programs folder and Start menu, wherever Wine puts the user's profile.
home=$(find "$drive/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n1)
installdir=$home/AppData/Local/Programs/Quabble
shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quabble.lnk"
cmp -s "$installdir/quabble.exe" "$stage/quabble.exe" || fail "no quabble.exe of this release in $installdir"
for file in COPYING.txt README.txt; do
    cmp -s "$installdir/$file" "$stage/$file" || fail "$file is not installed"
done
(cd "$stage" && find . -type f | LC_ALL=C sort) >"$work/stage-files.txt"
(cd "$installdir" && find . -type f | LC_ALL=C sort) >"$work/installed-files.txt"
diff -u "$work/stage-files.txt" "$work/installed-files.txt" ||
    fail "the installed files are not the zip's"
[ -f "$shortcut" ] || fail "no Start menu entry at $shortcut"
pass "the zip's files are in the user's programs folder, the Start menu has its entry"

# The game from the Start menu entry: its menu window shows, and Escape in it ends the game.
if ! x11_start_server "$work"; then
    echo "SKIP: Xvfb cannot start here"
    exit 77
fi
# The installs above started Wine's desktop without a display, and a desktop keeps every later
# window of the prefix off the X server while it runs: let it end first.
wineserver --wait
wine_run start /wait /unix "$shortcut" &
game_pid=$!
menu=$(x11_wait_window Quabble 90) || fail "the Start menu entry does not show the game's menu"
x11_focus "$menu" || fail "the menu does not take the keyboard"
xdotool key --window "$menu" Escape
wait_until 30 process_ended "$game_pid" || fail "Escape in the menu does not end the game"
wait "$game_pid"
status=$?
game_pid=
[ "$status" = 0 ] || fail "the game started from the Start menu ends with status $status"
# Every process of that start gone, so that nothing holds the installed files.
wineserver --wait
pass "the Start menu entry starts the game, which ends with status 0"

msiexec /i "$(windows_name "$work/older.msi")" "$work/downgrade.log" /qn
status=$?
[ "$status" = "$install_failure" ] ||
    fail "installing the older release over this one gives status $status, not $install_failure"
grep -q 'WIX_DOWNGRADE_DETECTED = ' "$work/downgrade.log" || fail "the older installer did not see the newer release"
[ "$(installed)" = "$code" ] || fail "the refused downgrade changed the uninstall entries to '$(installed)'"
cmp -s "$installdir/quabble.exe" "$stage/quabble.exe" || fail "the refused downgrade changed quabble.exe"
pass "the older release is refused (status $install_failure) and leaves this one installed"

# The player's own files (settings and replays, under %APPDATA% and %LOCALAPPDATA%) outlive
# the game: one stands for them here.
kept=$home/AppData/Roaming/Quabble/kept-by-the-player.txt
mkdir -p "$(dirname "$kept")"
echo "a player's file" >"$kept"

msiexec /x "$code" "$work/uninstall.log" /qn || fail "the uninstall entry's uninstall fails: status $?"
[ -z "$(installed)" ] || fail "uninstalled, yet the entries '$(installed)' remain"
[ -f "$kept" ] || fail "the uninstall removed the player's own file"
wineserver --wait
snapshot >"$work/after.txt"
# What differs from the prefix before the first install: only the player's files may, and
# the empty cache folders that Windows Installer itself makes on its first use (every Windows
# has them).
changes=$(diff "$work/before.txt" "$work/after.txt" | sed -n 's/^[<>] //p' |
    grep -Ev '^\./users/[^/]+/AppData/(Roaming|Local)/Quabble(/|$)' |
    while read -r path; do
        if [[ $path =~ ^\./(windows|users/[^/]+/AppData/Roaming/Microsoft)/Installer$ ]] &&
            [ -d "$drive/$path" ] && [ -z "$(ls -A "$drive/$path")" ]; then
            continue
        fi
        echo "$path"
    done)
[ -z "$changes" ] || fail "the uninstall leaves these behind or took them away:
$changes"
if wine reg query 'HKCU\Software\Quabble\Installer' >/dev/null 2>&1; then
    fail "the installer's registry key is left behind"
fi
pass "the uninstall removes everything but the player's own files"
echo "the installer's checks under Wine took $((SECONDS - started)) s (the Wine prefix included)"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the part of Qt that Quabble needs for 64-bit Windows, from Debian's own source package
# of qtbase (with Debian's patches), with Debian's MinGW-w64 cross compiler. The result is a
# static Qt installed into a cache outside the clone, keyed by Qt version, compiler and options,
# and reused whenever it is already there. The last line printed on success is the Qt prefix.
#
#   scripts/windows/build-qt.sh            # build if needed, print the prefix
#   scripts/windows/build-qt.sh --prefix   # only print where the prefix is (built or not)
#   scripts/windows/build-qt.sh --check    # exit 0 when the cache is ready, 1 when not
#
# Environment: QUABBLE_CACHE_DIR (default ${XDG_CACHE_HOME:-$HOME/.cache}/quabble),
# QUABBLE_JOBS (default: nproc), QUABBLE_KEEP_QT_BUILD=1 keeps the source and the 2 GB build
# tree.
#
# Options and why (each one is in qt_options below):
#   BUILD_SHARED_LIBS=OFF          static Qt: with -static at the game's link, quabble.exe is
#                                  one file that imports only Windows system DLLs
#   CMAKE_BUILD_TYPE=Release       a player's build
#   QT_HOST_PATH=/usr, QT_HOST_PATH_CMAKE_DIR=...
#                                  moc, rcc, uic and the other host tools are Debian's own
#                                  (same Qt version), nothing is built for the host
#   QT_BUILD_EXAMPLES/TESTS=OFF    not needed
#   FEATURE_sql=OFF                Debian's tarball drops src/3rdparty/sqlite; the game has no
#                                  database
#   FEATURE_tabletevent=OFF        its Windows code includes wintab.h, which Debian's tarball
#                                  drops (src/3rdparty/wintab)
#   FEATURE_network=ON             online matches talk UDP through QUdpSocket
#   FEATURE_ssl, openssl, schannel=OFF
#                                  no TLS: packets are authenticated with a key shared by the
#                                  join code; with TLS off but schannel left on, the build stops
#                                  in the schannel plugin
#   FEATURE_dbus, printsupport, xml, concurrent, testlib, sql=OFF
#                                  modules the game does not use
#   FEATURE_opengl=OFF, INPUT_opengl=no, FEATURE_vulkan=OFF
#                                  the game paints with QPainter only; the build tree is always
#                                  fresh, since over an old cache "Dynamic OpenGL" stays on and
#                                  qwindowswindow.cpp fails on QOpenGLStaticContext
#   FEATURE_jpeg, gif=OFF          the game's images are PNG
#   FEATURE_icu, zstd, pkg_config=OFF
#                                  no Windows builds of these here; pkg-config would find the
#                                  host's libraries
#   FEATURE_system_zlib, png, freetype, harfbuzz, pcre2, doubleconversion=OFF
#                                  Qt's bundled copies (kept in Debian's tarball), built in
#   direct2d                       left at its default: with it off, 6.4.2's windows plugin
#                                  needs a DirectWrite font database QtGui then does not build
#   accessibility                  left on: 6.4 uses UI Automation, whose code is in the tarball
#
# Debian's patches: all of them are applied (apt-get source unpacks the tree with them), the
# security fixes among them. dpkg-source warns that cve-2023-24607.patch ends unexpectedly; it
# applies all the same, and only touches the ODBC driver of Qt Sql, which is not built here.
# cross.patch marks the Android deployment tool as available when cross-building, but no tools
# are built here; force_shared_libzstd.patch matters only with zstd, which is off. If a patch
# ever has to be left out, it goes into skipped_patches below with its reason.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
toolchain=$repo/cmake/toolchains/x86_64-w64-mingw32.cmake

# shellcheck source=SCRIPTDIR/cache.sh
. "$repo/scripts/windows/cache.sh"
# shellcheck source=SCRIPTDIR/debian-source.sh
. "$repo/scripts/windows/debian-source.sh"

qt_version=6.4.2
source_package=qt6-base

qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_network=ON
    -DFEATURE_ssl=OFF
    -DFEATURE_openssl=OFF
    -DFEATURE_schannel=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_testlib=OFF
    -DFEATURE_opengl=OFF
    -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)

# Debian patches (file names from debian/patches/series) not applied, each with its reason.
skipped_patches=()

# The compiler's version is part of the key, so it has to be there before the key is made.
if [ -z "${1:-}" ]; then
    "$repo/scripts/install-deps.sh" play windows
fi

key=$(cache_key "$qt_version" "$(compiler_id)" "${qt_options[@]}" "${skipped_patches[@]}")
prefix=$cache_root/qt-$qt_version-mingw64-static-$key
work=$cache_root/work-$key
cache_answer build-qt "$key" "$prefix" "Qt $qt_version for Windows is cached" "${1:-}"

rm -rf "$work" "$prefix"
debian_source_fetch build-qt "$work" "$source_package"
src=$(debian_source_dir build-qt "$work" "$source_package" "$qt_version")
debian_version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
echo "build-qt: $source_package $debian_version unpacked with Debian's patches"

for patch in "${skipped_patches[@]}"; do
    name=${patch%%:*}
    echo "build-qt: leaving out Debian patch $name"
    patch -d "$src" -p1 -R -s <"$src/debian/patches/$name"
done

build=$work/build
TIMEFORMAT='%R %U %S'
times_file=$work/times
# The build's own errors go to stderr as usual (fd 3); only the time goes to the file.
{
    time {
        cmake -G Ninja -S "$src" -B "$build" \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DCMAKE_INSTALL_PREFIX="$prefix" \
            "${qt_options[@]}" &&
            cmake --build "$build" -j "${QUABBLE_JOBS:-$(nproc)}" &&
            cmake --install "$build" >/dev/null
    } 2>&3
} 3>&2 2>"$times_file" || exit 1
read -r wall user sys <"$times_file"

size=$(du -sm "$prefix" | cut -f1)
build_size=$(du -sm "$build" | cut -f1)
{
    echo "qt: $source_package $debian_version"
    echo "compiler: $(compiler_id | head -n1)"
    echo "wall_seconds: $wall"
    echo "cpu_seconds: $(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.0f", u + s }')"
    echo "jobs: ${QUABBLE_JOBS:-$(nproc)}"
    echo "installed_mb: $size"
    echo "build_tree_mb: $build_size"
    echo "options: ${qt_options[*]}"
    echo "skipped_patches: ${skipped_patches[*]:-none}"
} >"$prefix/quabble-build.txt"
cat "$prefix/quabble-build.txt"
# Qt's source and licence texts travel with the game's zip; keep what it needs from them.
# Qt's licence texts, those of the libraries it bundles, and Debian's list of every file's
# licence.
mkdir -p "$prefix/licenses/3rdparty"
cp "$src"/LICENSES/*.txt "$src/debian/copyright" "$prefix/licenses/"
for dir in "$src"/src/3rdparty/*/; do
    name=$(basename "$dir")
    find "$dir" -maxdepth 1 -type f \( -name 'LICEN[CS]E*' -o -name 'COPYING*' -o -name '*-LICENSE.txt' \) \
        -exec sh -c 'mkdir -p "$1" && cp "$2" "$1/"' sh "$prefix/licenses/3rdparty/$name" {} \;
done
echo "$debian_version" >"$prefix/debian-version"

# The source and the build tree are not needed any more: the licences went with the install.
if [ "${QUABBLE_KEEP_QT_BUILD:-0}" != 1 ]; then
    rm -rf "$work"
fi
touch "$prefix/.complete"
echo "$prefix"

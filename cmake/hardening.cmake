# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The hardening Debian builds its packages with (dpkg-buildflags with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all): fortified libc calls, a strong stack protector,
# format strings checked, relocations made read-only and bound at start-up, and a
# position-independent executable. On by default, so that whichever build gets packaged is a
# hardened one; tests/packaging/check-deb.sh checks the packaged program for each of them.
option(QUABBLE_HARDENING "Build with the hardening flags of Debian's packages" ON)

if(QUABBLE_HARDENING AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
   AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    # Fortification works through the optimiser; at -O0 glibc would only warn about it.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

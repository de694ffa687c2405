# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 toolchain. The posix thread model
# is the one Qt needs (std::thread, std::mutex), hence the -posix compilers.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUABBLE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUABBLE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUABBLE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUABBLE_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW sysroot (and whatever the caller appends, such as
# a Qt built for Windows); programs run during the build are the host's own.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QUABBLE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

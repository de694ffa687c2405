# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by CPack between installing into its staging tree and building the .deb: turns the plain
# install into Debian's layout. Games live in /usr/games; manual pages and changelogs are
# compressed with gzip -9n, so that the same files always give the same bytes.
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

if(EXISTS "${root}/bin/quabble")
    file(MAKE_DIRECTORY "${root}/games")
    file(RENAME "${root}/bin/quabble" "${root}/games/quabble")
    file(GLOB left "${root}/bin/*")
    if(NOT left)
        file(REMOVE_RECURSE "${root}/bin")
    endif()
endif()

foreach(page IN ITEMS share/man/man6/quabble.6 share/doc/quabble/changelog)
    if(EXISTS "${root}/${page}")
        execute_process(COMMAND gzip -9nf "${root}/${page}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

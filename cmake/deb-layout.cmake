# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by CPack between installing into its staging tree and building the .deb: turns the plain
# install into Debian's layout. Games live in /usr/games; manual pages and changelogs are
# compressed with gzip -9n, so that the same files always give the same bytes.
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

foreach(program IN ITEMS quabble quabble-duel)
    if(EXISTS "${root}/bin/${program}")
        file(MAKE_DIRECTORY "${root}/games")
        file(RENAME "${root}/bin/${program}" "${root}/games/${program}")
    endif()
endforeach()
file(GLOB left "${root}/bin/*")
if(EXISTS "${root}/bin" AND NOT left)
    file(REMOVE_RECURSE "${root}/bin")
endif()

foreach(page IN ITEMS share/man/man6/quabble.6 share/man/man6/quabble-duel.6
        share/doc/quabble/changelog)
    if(EXISTS "${root}/${page}")
        execute_process(COMMAND gzip -9nf "${root}/${page}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

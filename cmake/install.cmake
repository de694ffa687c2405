# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installing Quabble the freedesktop way, and the Debian package built from that install.
#   cmake --install <build-dir> [--prefix /usr/local]
#   cpack --config <build-dir>/CPackConfig.cmake -G DEB

include(GNUInstallDirs)

# Who answers for the package: its Maintainer field and the signature of every changelog entry.
set(QUABBLE_MAINTAINER "The Quabble developers <tamo@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")

# The game, and the tool that plays its computer players against each other without a window.
set(QUABBLE_PROGRAMS quabble quabble-duel)
install(TARGETS ${QUABBLE_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The programs find Qt where the system keeps it; Qt's default $ORIGIN search path would only
# make them look beside themselves first.
set_target_properties(${QUABBLE_PROGRAMS} PROPERTIES INSTALL_RPATH "")
# The compiler's version stamp is of no use to anyone running a program.
if(CMAKE_OBJCOPY AND NOT WIN32)
    foreach(program IN LISTS QUABBLE_PROGRAMS)
        install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>\"
            COMMAND_ERROR_IS_FATAL ANY)")
    endforeach()
endif()
install(FILES ${PROJECT_SOURCE_DIR}/data/${QUABBLE_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUABBLE_METAINFO}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The letter mark in every size that images/drawimages draws, laid out as the icon theme wants.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/images/icons/hicolor
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
    FILES_MATCHING PATTERN "${QUABBLE_APP_ID}.png")
# One manual page for each program; the title line names the version from project().
foreach(program IN LISTS QUABBLE_PROGRAMS)
    configure_file(${PROJECT_SOURCE_DIR}/data/${program}.6.in ${PROJECT_BINARY_DIR}/${program}.6
        @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/${program}.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
# Debian keeps each package's licence and history in its doc folder under these names.
quabble_debian_changelog(${PROJECT_BINARY_DIR}/changelog "${QUABBLE_MAINTAINER}")
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${PROJECT_BINARY_DIR}/changelog
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quabble)

set(CPACK_PACKAGE_NAME "quabble")
set(CPACK_PACKAGE_VENDOR "The Quabble developers")
set(CPACK_PACKAGE_CONTACT "${QUABBLE_MAINTAINER}")
# Debian wants the synopsis without an article.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "multiplayer soccer/billiards game for two at one keyboard")
set(CPACK_PACKAGE_DESCRIPTION "Two players at one keyboard each steer a round sprite with two keys,
one to push it forward and one to turn it. One or two balls, four goal
posts and optional obstacles bounce off each other and the walls like
billiard balls; a ball knocked out through a side wall between the posts
scores. Either side can be played by the computer at one of three
levels; quabble-duel plays computer players against each other without
a window.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/tamo/quabble")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_STRIP_FILES ON)
# Debian's layout on top of the plain install: the program in /usr/games, the manual page and
# the changelog compressed.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb-layout.cmake)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# dpkg-shlibdeps (from dpkg-dev) names the libraries the binary links; the fonts are only
# looked up at run time, and so are SDL2 and SDL2_mixer (opened once the menu shows, see
# devices/sdlapi.h), so those are listed by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation, libsdl2-2.0-0 (>= 2.26), libsdl2-mixer-2.0-0 (>= 2.6)")
# Qt's native Wayland plugin; without it the game runs through XWayland on a Wayland desktop.
# Qt's own texts (the message boxes' buttons) in the player's language; English without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(CPack)

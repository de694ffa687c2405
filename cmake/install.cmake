# Installing Quabble the freedesktop way, and the Debian package built from that install.
#   cmake --install <build-dir> [--prefix /usr/local]
#   cpack --config <build-dir>/CPackConfig.cmake -G DEB

include(GNUInstallDirs)

set(QUABBLE_APP_ID "io.github.tamo.Quabble")

install(TARGETS quabble RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/${QUABBLE_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUABBLE_METAINFO}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The letter mark in every size that images/drawimages draws, laid out as the icon theme wants.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/images/icons/hicolor
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
    FILES_MATCHING PATTERN "${QUABBLE_APP_ID}.png")
# Debian keeps each package's licence in its doc folder under this name.
install(FILES ${PROJECT_SOURCE_DIR}/COPYING
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quabble RENAME copyright)

set(CPACK_PACKAGE_NAME "quabble")
set(CPACK_PACKAGE_VENDOR "The Quabble developers")
set(CPACK_PACKAGE_CONTACT "The Quabble developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "Two players at one keyboard each steer a round sprite with two keys,
one to push it forward and one to turn it. One or two balls, four goal
posts and optional obstacles bounce off each other and the walls like
billiard balls; a ball knocked out through a side wall between the posts
scores.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/tamo/quabble")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# dpkg-shlibdeps (from dpkg-dev) names the libraries the binary links; the fonts are only
# looked up at run time, so they are listed by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")

include(CPack)

# The Debian package: cpack -G DEB in the build directory.
set(TARVINE_MAINTAINER "La Tarvine developers <maintainers@tarvine.org>" CACHE STRING
    "The Maintainer line of the Debian package (name <address>)")
set(TARVINE_HOMEPAGE "https://tarvine.org/" CACHE STRING "The project's home page")

set(CPACK_PACKAGE_NAME tarvine)
set(CPACK_PACKAGE_VENDOR "La Tarvine developers")
set(CPACK_PACKAGE_CONTACT "${TARVINE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "${TARVINE_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-handed French trick-taking card game against the computer")
set(CPACK_PACKAGE_DESCRIPTION
"La Tarvine is a French card game for two players with a 32-card pack, played
against the computer at three levels, with announcements (mariage, tierce,
quarteron, quinte, tarvine), the exchange of the seven of trumps, a score
sheet with lifetime statistics, sounds, music and the rules in a help window.
It comes in French (tarvine) and in English (etarvine).")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-[^/]*/" "/\\\\.cache/" "\\\\.swp$")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARVINE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TARVINE_HOMEPAGE}")
# The libraries the programs link to, found by dpkg-shlibdeps; the Qt platform
# plugins, the SQLite driver of the history, Qt's own translations (the file
# dialogs in French) and the General MIDI soundfont are
# loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, qt6-translations-l10n, timgm6mb-soundfont")
# Qt's Wayland platform: without it the game runs through XWayland on a
# Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-wayland")

include(CPack)

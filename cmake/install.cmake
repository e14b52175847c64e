# Installing the game: the two editions and their launcher, the assets and help
# documents in one shared folder, the desktop entries, the AppStream metainfo,
# the hicolor icons, the man pages and the licence. One id names the desktop
# entries, the metainfo and the icons.
include(GNUInstallDirs)

set(TARVINE_APP_ID org.tarvine.Tarvine)
set(TARVINE_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/tarvine)

# The programs.
foreach(programme tarvine etarvine)
  if(TARGET ${programme})
    install(TARGETS ${programme} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The audio modules, loaded by the programs at the first sound (the light one)
# and the first music (the full one) from the same place relative to them as
# in the build folder.
# The history's writer and window likewise, loaded when the first deal ends
# and when the window is first opened, and the review's window.
foreach(module tarvine_audio tarvine_effets tarvine_historien tarvine_historique tarvine_revue)
  if(TARGET ${module})
    install(TARGETS ${module} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tarvine)
  endif()
endforeach()

# The launcher finds the assets relative to its own folder, so that the
# install can be moved (DESTDIR, cmake --install --prefix, packages).
if(IS_ABSOLUTE "${TARVINE_SHARE_DIR}")
  set(TARVINE_SHARE_REL "${TARVINE_SHARE_DIR}")
elseif(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
  set(TARVINE_SHARE_REL "${CMAKE_INSTALL_PREFIX}/${TARVINE_SHARE_DIR}")
else()
  file(RELATIVE_PATH TARVINE_SHARE_REL "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${TARVINE_SHARE_DIR}")
endif()
configure_file(${CMAKE_SOURCE_DIR}/scripts/tarvine-launcher.in ${CMAKE_BINARY_DIR}/tarvine-launcher
  @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(PROGRAMS ${CMAKE_BINARY_DIR}/tarvine-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})

# Everything the build put in the game directory, but the player's own files
# (settings, custom skin and music) and the hidden files a run leaves there.
install(DIRECTORY ${TARVINE_JEU_DIR}/ DESTINATION ${TARVINE_SHARE_DIR}
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
  PATTERN "tarvine.icf" EXCLUDE
  PATTERN "fondjeu6.jpg" EXCLUDE
  PATTERN "musique5.wav" EXCLUDE
  PATTERN ".*" EXCLUDE)

# Desktop entries: the French edition and the English one.
install(FILES
  ${CMAKE_SOURCE_DIR}/data/${TARVINE_APP_ID}.desktop
  ${CMAKE_SOURCE_DIR}/data/${TARVINE_APP_ID}.en.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/${TARVINE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons, made by the asset maker.
if(DEFINED TARVINE_ICONS_DIR)
  foreach(taille 16 32 48 64 128 256)
    install(FILES ${TARVINE_ICONS_DIR}/hicolor/${taille}x${taille}/apps/tarvine.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps
      RENAME ${TARVINE_APP_ID}.png)
  endforeach()
endif()

# Man pages: the launcher's, which the two programs share. Compressed, as
# man-db and Debian expect them.
set(TARVINE_MAN_DIR ${CMAKE_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${TARVINE_MAN_DIR})
find_program(TARVINE_GZIP gzip)
set(TARVINE_MAN_PAGES)
foreach(page tarvine-launcher tarvine etarvine)
  set(source ${TARVINE_MAN_DIR}/${page}.6)
  if(page STREQUAL "tarvine-launcher")
    set(source ${CMAKE_SOURCE_DIR}/data/tarvine-launcher.6)
  else()
    file(WRITE ${TARVINE_MAN_DIR}/${page}.6.in ".so man6/tarvine-launcher.6\n")
    configure_file(${TARVINE_MAN_DIR}/${page}.6.in ${source} COPYONLY)
  endif()
  if(TARVINE_GZIP)
    add_custom_command(OUTPUT ${TARVINE_MAN_DIR}/${page}.6.gz
      COMMAND ${TARVINE_GZIP} -9 -n -c ${source} > ${TARVINE_MAN_DIR}/${page}.6.gz
      DEPENDS ${source}
      COMMENT "Man page ${page}(6)"
      VERBATIM)
    list(APPEND TARVINE_MAN_PAGES ${TARVINE_MAN_DIR}/${page}.6.gz)
  else()
    list(APPEND TARVINE_MAN_PAGES ${source})
  endif()
endforeach()
add_custom_target(tarvine_man ALL DEPENDS ${TARVINE_MAN_PAGES})
install(FILES ${TARVINE_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The licence and the README; the copyright file in the form Debian reads.
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/copyright ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)

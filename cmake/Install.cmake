include(GNUInstallDirs)

# The desktop id; src/platform/device/DesktopEntry.h names it to the desktop.
set(TEZ_DESKTOP_ID org.tezmind.Tezmind)
set(TEZ_HOMEPAGE_URL "" CACHE STRING "Where the game is published, with the pictures of docs/images below it")
set(TEZ_UPDATE_CONTACT "" CACHE STRING "Whom the publishers of software catalogues write to about the metainfo")
# The source comes with no licence of its own; a publisher who grants one names it here.
set(TEZ_PROJECT_LICENSE "LicenseRef-proprietary" CACHE STRING "The licence of the game, as an SPDX expression")

# The assets are compiled in, so the programs need nothing of the source tree.
install(TARGETS tezmind tezmind-reminders tezmind-server)
# Where src/platform expects it, beside the programs.
install(TARGETS tezmind-sound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tezmind)

install(FILES assets/desktop/${TEZ_DESKTOP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
include(cmake/Metainfo.cmake)
tez_write_metainfo(${PROJECT_BINARY_DIR}/${TEZ_DESKTOP_ID}.metainfo.xml ${PROJECT_VERSION} ${TEZ_RELEASE_DATE}
  "${TEZ_PROJECT_LICENSE}" "${TEZ_HOMEPAGE_URL}" "${TEZ_UPDATE_CONTACT}")
install(FILES ${PROJECT_BINARY_DIR}/${TEZ_DESKTOP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES assets/sprites/logo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${TEZ_DESKTOP_ID}.svg)
set(icon_sizes 16 32 48 64 128 256 512)
set(icons "")
foreach(size IN LISTS icon_sizes)
  list(APPEND icons ${PROJECT_BINARY_DIR}/icons/${size}.png)
  install(FILES ${PROJECT_BINARY_DIR}/icons/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${TEZ_DESKTOP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icons}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons
  COMMAND tezmind-render-icons ${PROJECT_SOURCE_DIR}/assets/sprites/logo.svg ${PROJECT_BINARY_DIR}/icons ${icon_sizes}
  DEPENDS tezmind-render-icons assets/sprites/logo.svg
  COMMENT "Rendering the icons")
add_custom_target(tezmind-icons ALL DEPENDS ${icons})

install(FILES docs/server.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tezmind)
# Made at install time, so that the unit names the programs where they are installed, and written straight to its
# place: an install writes nothing into the build tree but CMake's own list of what it installed.
install(CODE "
  set(bindir \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  set(docdir \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/doc/tezmind\")
  file(READ \"${PROJECT_SOURCE_DIR}/assets/systemd/tezmind-server.service.in\" unit)
  string(CONFIGURE \"\${unit}\" unit @ONLY)
  set(destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/systemd/system/tezmind-server.service\")
  message(STATUS \"Installing: \${destination}\")
  file(WRITE \"\${destination}\" \"\${unit}\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${destination}\")
")

include(GNUInstallDirs)

# The desktop id; src/platform/desktop/DesktopEntry.h names it to the desktop.
set(TEZ_DESKTOP_ID org.tezmind.Tezmind)
set(TEZ_HOMEPAGE_URL "" CACHE STRING "Where the game is published, with the pictures of docs/images below it")

# The assets are compiled in, so the programs need nothing of the source tree.
install(TARGETS tezmind tezmind-reminders tezmind-server)
# Where src/platform expects it, beside the programs.
install(TARGETS tezmind-sound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tezmind)

install(FILES assets/desktop/${TEZ_DESKTOP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set(TEZ_METAINFO_LINKS "")
if(TEZ_HOMEPAGE_URL)
  string(CONCAT TEZ_METAINFO_LINKS
    "  <url type=\"homepage\">${TEZ_HOMEPAGE_URL}</url>\n"
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>Today's training, the games list, a game, a finished day and the score graphs</caption>\n"
    "      <image>${TEZ_HOMEPAGE_URL}/images/screens.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()
configure_file(assets/desktop/${TEZ_DESKTOP_ID}.metainfo.xml.in ${TEZ_DESKTOP_ID}.metainfo.xml @ONLY)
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
# Written at install time, so that the unit names the programs where they were installed.
install(CODE "
  set(bindir \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  set(docdir \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/doc/tezmind\")
  configure_file(\"${PROJECT_SOURCE_DIR}/assets/systemd/tezmind-server.service.in\"
    \"${PROJECT_BINARY_DIR}/systemd/tezmind-server.service\" @ONLY)
  file(INSTALL \"${PROJECT_BINARY_DIR}/systemd/tezmind-server.service\"
    DESTINATION \"\${CMAKE_INSTALL_PREFIX}/lib/systemd/system\")
")

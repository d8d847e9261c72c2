include(GNUInstallDirs)

# The assets are compiled in, so the programs need nothing of the source tree.
install(TARGETS tezmind tezmind-reminders tezmind-server)
install(FILES assets/desktop/tezmind.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/sprites/logo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tezmind.svg)

# `cmake --install`: the game and its server find their content at ../share/games/vorlek, from whatever folder they are
# started. Not at ../share/vorlek: with the prefix ~/.local, that is the folder of the player's saves.
install(TARGETS vorlek vorlek-server DESTINATION bin)
foreach(tree editor package server seed)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/content/${tree} DESTINATION share/games/vorlek)
endforeach()
install(FILES packaging/vorlek.svg DESTINATION share/icons/hicolor/scalable/apps)

# The menu entry starts the game by its full path: a desktop session that began before ~/.local/bin existed does not
# have it on its PATH. The prefix is known only when installing.
install(CODE "set(desktop_source \"${CMAKE_SOURCE_DIR}/packaging/vorlek.desktop.in\")")
install(CODE [[
  set(desktop "${CMAKE_INSTALL_PREFIX}/share/applications/vorlek.desktop")
  message(STATUS "Installing: $ENV{DESTDIR}${desktop}")
  configure_file("${desktop_source}" "$ENV{DESTDIR}${desktop}" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${desktop}")
]])

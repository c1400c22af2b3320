# `cmake --install`: the game and its server find their content at ../share/vorlek, from whatever folder they are started.
install(TARGETS vorlek vorlek-server DESTINATION bin)
foreach(tree editor package server seed)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/content/${tree} DESTINATION share/vorlek)
endforeach()
install(FILES packaging/vorlek.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES packaging/vorlek.desktop DESTINATION share/applications)

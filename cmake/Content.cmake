# Packs content/ into what the client loads, beside bin/. The tool itself knows what is up to date.
if(TARGET vorlek-pack)
  add_custom_target(content ALL COMMAND vorlek-pack ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content/seed ${CMAKE_BINARY_DIR}/content/seed
    COMMENT "Packing content" VERBATIM)
endif()

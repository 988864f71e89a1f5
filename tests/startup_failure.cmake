# The start-up failure tests preload a library that refuses textures or slows the reading, into the
# real program of this build with its packs.
if(TARGET startup_failure_test AND TARGET packs)
  add_library(startup_shim MODULE ${CMAKE_CURRENT_SOURCE_DIR}/shim/startup_shim.cpp)
  target_include_directories(startup_shim PRIVATE $<TARGET_PROPERTY:SDL2::SDL2,INTERFACE_INCLUDE_DIRECTORIES>
                                                  $<TARGET_PROPERTY:ZLIB::ZLIB,INTERFACE_INCLUDE_DIRECTORIES>)
  target_link_libraries(startup_shim PRIVATE ${CMAKE_DL_LIBS})
  add_dependencies(startup_failure_test startup_shim packs void-magpie)
  target_compile_definitions(startup_failure_test PRIVATE MAGPIE_STARTUP_SHIM="$<TARGET_FILE:startup_shim>")
endif()

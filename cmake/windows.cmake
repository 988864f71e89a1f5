# The Windows game, cross-built with MinGW (cmake/mingw-w64.cmake): one static executable of the
# windowed subsystem, with SDL's WinMain, our icon and a version resource.
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
# libstdc++, libgcc and winpthreads go inside every program, so only Windows' own DLLs are needed.
target_link_options(magpie_flags INTERFACE -static)

# The console borrower must run before SDL's WinMain, so it is part of the executable, not of the
# library, from which the linker would drop it as unreferenced.
set(MAGPIE_CONSOLE ${CMAKE_SOURCE_DIR}/src/platform/console_windows.cpp)

# The packs and icons, copied beside the executable as in a native build folder.
set(MAGPIE_FROM_NATIVE void-magpie.dat cartoon.dat.gz demo.vmr void-magpie-icon.bmp icons/void-magpie.ico)
set(MAGPIE_COPIED)
foreach(file ${MAGPIE_FROM_NATIVE})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${MAGPIE_NATIVE_BUILD}/${file} ${CMAKE_BINARY_DIR}/${file}
    DEPENDS ${MAGPIE_NATIVE_BUILD}/${file}
    COMMENT "Taking ${file} from the native build"
    VERBATIM)
  list(APPEND MAGPIE_COPIED ${CMAKE_BINARY_DIR}/${file})
endforeach()
add_custom_target(packs ALL DEPENDS ${MAGPIE_COPIED})

configure_file(${CMAKE_SOURCE_DIR}/dist/windows/void-magpie.rc.in ${CMAKE_BINARY_DIR}/generated/void-magpie.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/generated/void-magpie.rc
  PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/icons/void-magpie.ico)
add_executable(void-magpie WIN32 ${MAGPIE_CONSOLE} ${CMAKE_BINARY_DIR}/generated/void-magpie.rc)
# SDL2main's WinMain hands the UTF-8 arguments to the game's SDL_main; it must come before SDL.
target_link_libraries(void-magpie PRIVATE SDL2::SDL2main magpie)
target_link_options(void-magpie PRIVATE $<$<NOT:$<CONFIG:Debug>>:-s>)
set_target_properties(void-magpie PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(void-magpie packs)

add_subdirectory(dist/windows)

if(MAGPIE_TESTS)
  enable_testing()
  add_subdirectory(tests/windows)
endif()

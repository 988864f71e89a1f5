# The Windows form of file access is not part of a native build; with a MinGW cross-compiler at hand,
# make sure it and the shared part still compile for Windows, warning-free, so they cannot rot unseen.
find_program(MAGPIE_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++)
if(MAGPIE_MINGW_CXX)
  add_test(NAME file_windows_compiles
    COMMAND ${MAGPIE_MINGW_CXX} -std=c++17 -Wall -Wextra -Werror -I${CMAKE_SOURCE_DIR}/src
            -c ${CMAKE_SOURCE_DIR}/src/platform/file_windows.cpp -o ${CMAKE_CURRENT_BINARY_DIR}/file-windows.obj)
  set_tests_properties(file_windows_compiles PROPERTIES TIMEOUT 300)
  add_test(NAME file_shared_compiles_for_windows
    COMMAND ${MAGPIE_MINGW_CXX} -std=c++17 -Wall -Wextra -Werror -I${CMAKE_SOURCE_DIR}/src
            -c ${CMAKE_SOURCE_DIR}/src/platform/file.cpp -o ${CMAKE_CURRENT_BINARY_DIR}/file-shared-windows.obj)
endif()

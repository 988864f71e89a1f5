# The Windows form of file access lives in the same file as the POSIX one; with a MinGW cross-compiler
# at hand, make sure it still compiles, warning-free, so it cannot rot unseen.
find_program(MAGPIE_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++)
if(MAGPIE_MINGW_CXX)
  add_test(NAME file_windows_compiles
    COMMAND ${MAGPIE_MINGW_CXX} -std=c++17 -Wall -Wextra -Werror -I${CMAKE_SOURCE_DIR}/src
            -c ${CMAKE_SOURCE_DIR}/src/assets/file.cpp -o ${CMAKE_CURRENT_BINARY_DIR}/file-windows.obj)
  set_tests_properties(file_windows_compiles PROPERTIES TIMEOUT 300)
endif()

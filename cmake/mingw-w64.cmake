# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads flavour, whose
# std::thread the pack reader uses). Also used for SDL's own build, so both agree on the runtime.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MAGPIE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MAGPIE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MAGPIE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${MAGPIE_MINGW}-windres)
# The MinGW sysroot, plus the folders named by CMAKE_PREFIX_PATH (the SDL built for MinGW).
set(CMAKE_FIND_ROOT_PATH /usr/${MAGPIE_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# zlib linked in, like everything else but Windows' own DLLs.
set(ZLIB_USE_STATIC_LIBS ON)

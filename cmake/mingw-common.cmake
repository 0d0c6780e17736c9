# What the two mingw-w64 toolchain files share: the compilers of the target ${vornex_mingw_target} (for example
# i686-w64-mingw32) with posix threads, which GoogleTest needs, and libraries and headers from its root alone.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${vornex_mingw_target}-gcc-posix)
set(CMAKE_CXX_COMPILER ${vornex_mingw_target}-g++-posix)
set(CMAKE_RC_COMPILER ${vornex_mingw_target}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${vornex_mingw_target})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

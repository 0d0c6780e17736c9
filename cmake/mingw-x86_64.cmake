# Cross-compiles for 64-bit Windows with mingw-w64. The product is the 32-bit build; this one runs the same
# programs and tests on machines that run no 32-bit programs.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(vornex_mingw_target x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
# Test programs run under Wine, in a 64-bit prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env VORNEX_WINE_ARCH=win64 ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)

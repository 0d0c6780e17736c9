# Windows build: the launcher exe, its skin engine and the tests that run under Wine. Each folder that holds
# sources is one target, and targets link only downwards:
#   core/pure, process/pure, skin/pure  <-  core/win32, process/win32  <-  process, ui  <-  app (the exe)
add_compile_options(-finput-charset=UTF-8)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
add_link_options(-static -static-libgcc -static-libstdc++)
# Reproducible bytes: no time stamp in the PE headers (the header checksum then follows from the contents
# alone), and no path of the checkout or the build folder in the code.
add_link_options(-Wl,--no-insert-timestamp)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)
# No compiler's name and version in every object (twenty bytes each): the exe and the engine carry only code.
add_compile_options(-fno-ident)
include(cmake/version.cmake)

# GoogleTest from the sources in Debian's googletest package.
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

add_subdirectory(core/win32)
add_subdirectory(process/win32)
add_subdirectory(process)
add_subdirectory(resources)
add_subdirectory(ui)
# The skin engine DLL is built before the exe, which carries its image.
add_subdirectory(skin)
add_subdirectory(app)

add_subdirectory(tests/support)
add_subdirectory(tests/windows)
add_subdirectory(tests/standin)
add_subdirectory(tests/process)
add_subdirectory(tests/skin)
add_subdirectory(tests/e2e)
add_subdirectory(demo)
add_subdirectory(bench)

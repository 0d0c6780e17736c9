# Windows build: the launcher exe and the tests that run under Wine.
add_compile_options(-finput-charset=UTF-8)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
add_link_options(-static -static-libgcc -static-libstdc++)

# GoogleTest from the sources in Debian's googletest package.
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

add_library(vornex_core STATIC
  core/descriptor_file.cpp
  core/environment.cpp
  core/event_gate.cpp
  core/files.cpp
  core/message_loop.cpp
  core/program_state.cpp
  core/run_program.cpp
)
target_link_libraries(vornex_core PUBLIC vornex_text)

# The skin engine DLL is built first: the launcher carries its image.
add_subdirectory(skin)
add_subdirectory(process)

add_executable(Vornex WIN32 core/main.cpp)
target_link_libraries(Vornex PRIVATE vornex_core)

add_subdirectory(tests/windows)
add_subdirectory(tests/standin)
add_subdirectory(tests/process)
add_subdirectory(tests/skin)

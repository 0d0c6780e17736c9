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
  core/settings.cpp
)
target_link_libraries(vornex_core PUBLIC vornex_text)

# The launcher's texts are UTF-8 in the source and GBK in the program.
add_library(vornex_texts STATIC resources/texts.cpp)
target_compile_options(vornex_texts PRIVATE -fexec-charset=GBK)
target_include_directories(vornex_texts PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

# The windows, the start-up and exit sequences and the event table.
add_library(vornex_app STATIC
  core/program.cpp
  core/settings_events.cpp
  ui/help_window.cpp
  ui/main_window.cpp
  ui/skin_attach.cpp
  ui/window_kit.cpp
)
target_link_libraries(vornex_app PUBLIC vornex_process_handlers vornex_core vornex_texts)

# The skin engine DLL is built first: the launcher carries its image.
add_subdirectory(skin)
add_subdirectory(process)

add_executable(Vornex WIN32 core/main.cpp resources/launcher.rc)
target_include_directories(Vornex PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_BINARY_DIR})
# The exe carries the engine's image and the skins: rebuild the resources when they change.
file(GLOB skin_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/skins/*.she)
set_source_files_properties(resources/launcher.rc PROPERTIES OBJECT_DEPENDS
  "${CMAKE_BINARY_DIR}/SkinH_EL.dll;${skin_files};${CMAKE_CURRENT_SOURCE_DIR}/resources/skins.rc;${CMAKE_CURRENT_SOURCE_DIR}/resources/launcher.manifest")
add_dependencies(Vornex SkinH_EL)
target_link_libraries(Vornex PRIVATE vornex_app)
set_target_properties(Vornex PROPERTIES LINK_FLAGS "-s")

add_subdirectory(tests/windows)
add_subdirectory(tests/standin)
add_subdirectory(tests/process)
add_subdirectory(tests/skin)
add_subdirectory(tests/e2e)
add_subdirectory(demo)
add_subdirectory(bench)

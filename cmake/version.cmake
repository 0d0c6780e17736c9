# The version resource's texts: the project version and the commit the sources come from. The commit is
# VORNEX_COMMIT when given; else git's, with "-modified" when tracked files differ from it; else the one that
# `git archive` wrote into resources/commit.txt; else "unknown" (a copy of the files with neither).
if(NOT VORNEX_COMMIT)
  find_package(Git QUIET)
  if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse HEAD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE VORNEX_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND ${GIT_EXECUTABLE} status --porcelain --untracked-files=no
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE changes ERROR_QUIET)
    if(VORNEX_COMMIT AND changes)
      string(APPEND VORNEX_COMMIT "-modified")
    endif()
  endif()
  if(NOT VORNEX_COMMIT)
    file(STRINGS ${PROJECT_SOURCE_DIR}/resources/commit.txt VORNEX_COMMIT LIMIT_COUNT 1)
    if(VORNEX_COMMIT MATCHES "Format")
      set(VORNEX_COMMIT unknown)
    endif()
  endif()
endif()
message(STATUS "Vornex ${PROJECT_VERSION}, commit ${VORNEX_COMMIT}")
configure_file(${PROJECT_SOURCE_DIR}/resources/version_info.h.in ${CMAKE_BINARY_DIR}/version_info.h @ONLY)

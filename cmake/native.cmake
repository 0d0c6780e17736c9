# Host build: the pure layers under sanitizers, fuzzers and benchmarks.
if(VORNEX_FUZZ)
  add_subdirectory(tests/fuzz)
else()
  find_package(GTest REQUIRED)
  add_subdirectory(tests/native)
  add_subdirectory(bench/native)
endif()

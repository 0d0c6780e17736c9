# Host build: the pure text and descriptor code under sanitizers, fuzzers and benchmarks.
if(VORNEX_SANITIZE OR VORNEX_FUZZ)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(vornex_text PUBLIC ${sanitizers})
  target_link_options(vornex_text PUBLIC ${sanitizers})
endif()

if(VORNEX_FUZZ)
  add_subdirectory(tests/fuzz)
else()
  find_package(GTest REQUIRED)
  add_subdirectory(tests/native)
  add_subdirectory(bench/native)
endif()

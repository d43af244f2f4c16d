# -DZUVENIKA_FUZZ=ON (clang only) builds the fuzz targets under fuzz/ with libFuzzer, and everything
# they call with coverage for it and with AddressSanitizer and UndefinedBehaviorSanitizer. Without
# it the same targets are built as plain replay programs, which the `fuzz` tests run.
option(ZUVENIKA_FUZZ "Build the fuzz targets with libFuzzer (needs clang)" OFF)
if(ZUVENIKA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZUVENIKA_FUZZ needs clang: configure with -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
  if(NOT ZUVENIKA_SANITIZE)
    set(ZUVENIKA_SANITIZE address,undefined CACHE STRING "Sanitizers to build with, e.g. address,undefined (empty: none)" FORCE)
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

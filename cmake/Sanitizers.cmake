# AddressSanitizer and UndefinedBehaviorSanitizer (with leak checking) over
# everything this project compiles, and libFuzzer's coverage for the fuzz
# targets. Both need clang.
option(SEQSHIFT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(SEQSHIFT_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(SEQSHIFT_SANITIZE OR SEQSHIFT_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

if(SEQSHIFT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SEQSHIFT_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

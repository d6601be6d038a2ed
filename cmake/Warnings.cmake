# Warnings live on an interface target that every target of ours links, so
# third-party code is never compiled with them.
option(SEQSHIFT_WERROR "Treat compiler warnings as errors (on in the presets and CI)" OFF)

add_library(seqshift_warnings INTERFACE)
target_compile_options(seqshift_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wconversion -Wsign-conversion -Wnull-dereference
  $<$<BOOL:${SEQSHIFT_WERROR}>:-Werror>)

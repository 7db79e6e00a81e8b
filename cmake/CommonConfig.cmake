# One interface target carries the language level, warnings and Qt strictness for every target.
add_library(vtx_common INTERFACE)
target_compile_features(vtx_common INTERFACE cxx_std_20)
target_compile_options(vtx_common INTERFACE -Wall -Wextra)
# Bet lines are bit sets and most of the hot paths count bits: without the instruction every count
# is a library call. Every x86-64 processor of the last fifteen years has it.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|amd64")
  target_compile_options(vtx_common INTERFACE -mpopcnt)
endif()
target_compile_definitions(vtx_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_KEYWORDS)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Collects the sources of a layer folder (recursively), so new files need no CMake edits.
function(vtx_glob_sources out dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()

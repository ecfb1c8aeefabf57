# g++ 12 destroys a temporary inside a co_await expression twice, without a warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 miscompiles coroutines. Use clang-19: cmake --preset default")
endif()

option(QUARRYSTONE_SANITIZE "Build under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUARRYSTONE_FUZZ "Add the coverage feedback that libFuzzer needs; see bench/fuzz" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Options structs are filled with designated initialisers that name only what differs from the default.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -gline-tables-only -gdwarf-4)
add_compile_options(-pthread)
add_link_options(-pthread -fuse-ld=mold -Wl,--as-needed)
include_directories(${CMAKE_SOURCE_DIR}/src)

if(QUARRYSTONE_SANITIZE)
  add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
else()
  add_compile_options(-O2)
endif()

if(QUARRYSTONE_FUZZ)
  # Unoptimised, because the instrumented game takes several times as long to build otherwise.
  add_compile_options(-O0 -fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Without these two, ccache refuses every file that uses a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Parsing the standard library is most of what a short file costs to compile.
set(precompiled_headers
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
  <optional> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
  <boost/describe.hpp> <boost/mp11/algorithm.hpp> <fmt/core.h>)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})

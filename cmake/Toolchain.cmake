# The compiler, its flags, and the cache that lets a second checkout build in seconds.
option(VORLEK_WERROR "Treat warnings as errors" OFF)
option(VORLEK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(VORLEK_FUZZ "Add the coverage counters that steer libFuzzer" OFF)

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Vorlek needs clang 19 or later (g++ 12 miscompiles coroutines). "
                      "Run ./play or ./test, or configure with one of the presets.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# Thin archives: relinking after one edit does not copy every object.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Fused multiply-adds would change rows, ticks and prices from one machine to the next.
add_compile_options(-ffp-contract=off -pthread -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
# The standard library of g++ 12 calls a deprecated function of its own in std::stable_sort, and clang blames the caller.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(GLM_FORCE_CTOR_INIT VORLEK_VERSION="${PROJECT_VERSION}")
# The log names the frames of a call stack from the exported symbols.
add_link_options(-pthread -rdynamic)
include_directories(src .)

if(VORLEK_WERROR)
  add_compile_options(-Werror)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
if(VORLEK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VORLEK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

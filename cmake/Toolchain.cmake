# The client uses C++20 coroutines heavily; g++ 12 miscompiles ordinary co_await, so only clang builds it.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "Halvern builds with clang (found ${CMAKE_CXX_COMPILER_ID}). Use the presets: cmake --preset release")
endif()
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
# Every test program carries the debug information of the whole client; compressed, a build tree takes a third of
# the disk.
add_link_options(-Wl,--compress-debug-sections=zlib)

option(HALVERN_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
option(HALVERN_WERROR "Treat warnings as errors" OFF)
option(HALVERN_FUZZ "Instrument everything for libFuzzer and link the fuzz targets with it" OFF)
# The folder of the release build's programs: the journeys, the real-window tests and a short monkey are then
# registered a second time on them (the check preset names build/release/bin; ./run test builds it first).
set(HALVERN_RELEASE_BIN "" CACHE PATH "Programs of the release build that the journeys also play on")
# std::stable_sort of libstdc++ 12 uses a helper that clang 19 reports as deprecated.
add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers -Wno-deprecated-declarations)
if(HALVERN_WERROR)
  add_compile_options(-Werror)
endif()
if(HALVERN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(HALVERN_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

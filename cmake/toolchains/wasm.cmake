# WebAssembly with Debian's emscripten; programs run under node, with the
# host's file system for the tests that read files from the source tree.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
# No GMP is built for this target.
set(CMAKE_DISABLE_FIND_PACKAGE_PkgConfig ON)
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)

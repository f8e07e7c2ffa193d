# WebAssembly with Debian's emscripten. Test programs run under node (their
# own link options, for node and the host's file system, are set where the
# tests are added); the web page's engine is linked for the browser.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
# No GMP is built for this target: the exact formula takes Boost's rationals.
set(CMAKE_DISABLE_FIND_PACKAGE_PkgConfig ON)
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

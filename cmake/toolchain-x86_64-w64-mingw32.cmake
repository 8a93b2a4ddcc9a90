# Cross build for 64-bit Windows with Debian's MinGW-w64 compiler (g++-mingw-w64-x86-64-posix): the
# Qt-free libraries, cs40518-cli.exe and the core tests. The runtime is linked statically, so the programs
# need no DLL beside them; wine64 runs the tests (CMAKE_CROSSCOMPILING_EMULATOR).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
find_program(CS_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(CS_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CS_WINE})
endif()

# Debian has no Qt and no OpenSSL for Windows: the build leaves out what needs them.
set(CS_WITH_QT OFF CACHE BOOL "Build the windows and whatever else needs Qt")
set(CS_WITH_OPENSSL OFF CACHE BOOL "Build the TLS inspection (OpenSSL)")

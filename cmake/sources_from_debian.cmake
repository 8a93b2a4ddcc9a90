# pugixml and GoogleTest built from Debian's sources for a target Debian has no libraries for (the Windows
# cross build). GoogleTest comes from the googletest package (/usr/src/googletest); pugixml from Debian's
# source package of the installed release, which scripts/install-deps.sh unpacks into a cache folder.
set(CS_PUGIXML_SOURCE_DIR "$ENV{HOME}/.cache/cs40518/pugixml" CACHE PATH "Debian's pugixml sources, unpacked")
if(NOT EXISTS ${CS_PUGIXML_SOURCE_DIR}/src/pugixml.cpp)
  message(FATAL_ERROR "No pugixml sources in ${CS_PUGIXML_SOURCE_DIR}: run scripts/install-deps.sh --windows")
endif()
add_library(cs_pugixml STATIC ${CS_PUGIXML_SOURCE_DIR}/src/pugixml.cpp)
target_include_directories(cs_pugixml SYSTEM PUBLIC ${CS_PUGIXML_SOURCE_DIR}/src)
target_compile_options(cs_pugixml PRIVATE -w)
add_library(pugixml::pugixml ALIAS cs_pugixml)

if(CS_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# The warnings every file of ours is held to, on GCC and on clang. CS_WERROR turns them into errors
# (the test command builds that way); a developer's everyday build shows them without stopping.
option(CS_WERROR "Treat compiler warnings as errors" OFF)

set(CS_WARNINGS
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # clang's -Wconversion also includes the signed/unsigned changes that GCC leaves out of it in C++;
  # keep the two compilers to the same set.
  list(APPEND CS_WARNINGS -Wno-sign-conversion)
endif()
if(CS_WERROR)
  list(APPEND CS_WARNINGS -Werror)
endif()
add_compile_options(${CS_WARNINGS})


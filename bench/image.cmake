# The device image compiler on a maximal project, next to the cost of merely parsing its files.
cs_add_bench(compile_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/compile_bench.cpp LIBS cs_image)

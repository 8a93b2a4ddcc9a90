# The first showing of each window made on first use next to a bare dialog of as many widgets, and the whole
# start-up as the ceiling.
cs_add_bench(window_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/window_bench.cpp LIBS cs_app)

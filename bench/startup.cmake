# Start-up of the configurator against a bare Qt application showing one empty window.
cs_add_bench(startup_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/startup_bench.cpp LIBS cs_app)

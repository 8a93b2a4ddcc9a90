# Reading a full language file (4100 lines) and rebuilding the text table from it.
cs_add_bench(language_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/language_bench.cpp LIBS cs_foundation benchmark::benchmark_main)

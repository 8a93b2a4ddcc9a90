# The largest family tables: reset, load and save of a full file next to parsing it with pugixml alone.
cs_add_bench(family_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/family_bench.cpp LIBS cs_family)

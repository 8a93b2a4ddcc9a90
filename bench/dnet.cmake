# The DeviceNet offsets of a network of large slaves: what checking them costs next to parsing the file alone.
cs_add_bench(dnet_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/dnet_bench.cpp LIBS cs_family)

# The data map's refresh after each grid edit and its painting, next to writing the table's text alone.
find_package(Qt6 REQUIRED COMPONENTS Gui)
cs_add_bench(data_map_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/data_map_bench.cpp LIBS cs_tables_qt cs_image)

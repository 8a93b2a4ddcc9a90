# The TLS material inspection over arbitrary bytes.
cs_add_fuzzer(fuzz_tls_material SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tls_material_fuzz.cpp LIBS cs_tls)

# The TLS panel's inspection on each typed key, next to openssl reading the same material alone.
cs_add_bench(tls_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tls_bench.cpp ${PROJECT_SOURCE_DIR}/tests/support/tls_material.cpp
  LIBS cs_tls OpenSSL::Crypto)
target_include_directories(tls_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)

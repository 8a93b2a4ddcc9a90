cs_add_fuzzer(fuzz_table_csv SOURCES table_csv_fuzz.cpp LIBS cs_tables)

# Data files of the services tests, read from the source tree. The paths are the program's
# definitions, not single files': a file with definitions of its own is left out of the unity
# batches and compiled alone, the precompiled header and its headers loaded for it only.
target_compile_definitions(tests_services PRIVATE
  RECEIPT_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/services/printing/data"
  WORKBOOK_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/services/quickbooks/data/workbook"
  # Store files written by an earlier build, opened by this one.
  OLDER_STORE_ARCHIVE="${CMAKE_CURRENT_SOURCE_DIR}/services/reports/data/older-store.zip")
# The exported workbook checked by outside programs (unzip, Python's zipfile, xmllint and, where
# installed, a headless spreadsheet program): in the default run, each check skipped with a message
# when its program is missing.
set_property(TEST services/quickbooks/tst_xlsxoffice APPEND PROPERTY LABELS office)
# Child process of the import's read-limit test: reads files and prints its peak memory.
add_executable(services_importread_child ${CMAKE_CURRENT_SOURCE_DIR}/services/quickbooks/helpers/importread_child.cpp)
target_link_libraries(services_importread_child PRIVATE zuvenika::services)
target_compile_options(services_importread_child PRIVATE ${ZUVENIKA_TEST_FLAGS})
add_dependencies(tests_services services_importread_child)
target_compile_definitions(tests_services PRIVATE IMPORTREAD_CHILD="$<TARGET_FILE:services_importread_child>")
# The golden files of the accounting-package exports (the IIF file and the CSV bundle).
target_compile_definitions(tests_services PRIVATE EXPORT_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/services/quickbooks/data/books")

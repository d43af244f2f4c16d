# Data files of the services tests, read from the source tree.
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/services/printing/tst_escposbytes.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS RECEIPT_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/services/printing/data")
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/services/quickbooks/tst_xlsxexport.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS WORKBOOK_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/services/quickbooks/data/workbook")
# The exported workbook checked by outside programs (unzip, Python's zipfile, xmllint and, where
# installed, a headless spreadsheet program): in the default run, each check skipped with a message
# when its program is missing.
set_tests_properties(services/quickbooks/tst_xlsxoffice PROPERTIES LABELS "services;office")

# The table of rights in docs/ that the rights test reads and drives, row by row.
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/pages/staff/tst_actionrights.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS RIGHTS_TABLE="${CMAKE_SOURCE_DIR}/docs/rights.md")

# Child-process helpers of the store tests.
add_executable(store_crashguard_child ${CMAKE_CURRENT_SOURCE_DIR}/store/helpers/crashguard_child.cpp)
target_link_libraries(store_crashguard_child PRIVATE zuvenika::store zuvenika_testsupport)
target_precompile_headers(store_crashguard_child REUSE_FROM zuvenika_testsupport)
target_compile_options(store_crashguard_child PRIVATE ${ZUVENIKA_TEST_FLAGS})
add_dependencies(tests_store store_crashguard_child)
# The program's definition: a file with definitions of its own is compiled outside the unity batches.
target_compile_definitions(tests_store PRIVATE CRASHGUARD_CHILD="$<TARGET_FILE:store_crashguard_child>")
# The industry families as the conformance tables drive them: one table for the two conformance
# test files, compiled once and on its own (it is the largest unit of the store tests).
set(_industry_conformance ${CMAKE_CURRENT_SOURCE_DIR}/store/families/industry/IndustryConformance.cpp)
target_sources(tests_store PRIVATE ${_industry_conformance})
set_source_files_properties(${_industry_conformance} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# The checks that several industry families' tests share, each a base class with its own moc output.
# They read the whole store, as most of the industry test files do, so they are ordered with those
# files into their unity batches: touching a sector's records rebuilds those and no unit of their own.
foreach(_cases VerifiedBillCases TradeJobCases InvoicedJobCases CounterJobCases InvoicedContractCases
    ReceiptedServiceJobCases SignedOffAndRateJobCases FitAndMeasuredJobCases DatedStoreFixture)
  target_sources(tests_store PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/store/families/industry/${_cases}.cpp)
endforeach()
get_target_property(_store_test_srcs tests_store SOURCES)
zuvenika_unity_order(_store_test_srcs)
set_property(TARGET tests_store PROPERTY SOURCES ${_store_test_srcs})

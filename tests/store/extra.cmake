# Child-process helpers of the store tests.
add_executable(store_crashguard_child ${CMAKE_CURRENT_SOURCE_DIR}/store/helpers/crashguard_child.cpp)
target_link_libraries(store_crashguard_child PRIVATE zuvenika::store)
target_compile_options(store_crashguard_child PRIVATE ${ZUVENIKA_WARNINGS})
if(TARGET store_tst_crashguard)
  add_dependencies(store_tst_crashguard store_crashguard_child)
  target_compile_definitions(store_tst_crashguard PRIVATE
    CRASHGUARD_CHILD="$<TARGET_FILE:store_crashguard_child>")
endif()

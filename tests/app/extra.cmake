# The start-up tests launch the real program as child processes.
add_dependencies(tests_app zuvenika)
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/app/tst_startup.cpp ${CMAKE_CURRENT_SOURCE_DIR}/app/tst_startmodes.cpp
  APPEND PROPERTY COMPILE_DEFINITIONS ZUVENIKA_EXE="$<TARGET_FILE:zuvenika>")
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/app/tst_firstwindow.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS ZUVENIKA_SHOTS_DIR="${CMAKE_BINARY_DIR}/screenshots")
# The practice cloud's tests run it in process and as its own program.
target_link_libraries(tests_app PRIVATE zuvenika_practicecloud)
add_dependencies(tests_app zuvenika-practice-cloud)
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/app/tst_practicecloud.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS ZUVENIKA_PRACTICE_CLOUD_EXE="$<TARGET_FILE:zuvenika-practice-cloud>")

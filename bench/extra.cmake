# Helper programs of the benchmarks.

# The bare Qt program the start-up benchmark measures against.
add_executable(bench_helper_bare_window ${CMAKE_CURRENT_SOURCE_DIR}/helpers/bare_window.cpp)
target_link_libraries(bench_helper_bare_window PRIVATE Qt6::Widgets)
add_dependencies(zuvenika_bench bench_helper_bare_window zuvenika)
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/bench_startup.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  ZUVENIKA_EXE="$<TARGET_FILE:zuvenika>"
  BARE_WINDOW_EXE="$<TARGET_FILE:bench_helper_bare_window>")

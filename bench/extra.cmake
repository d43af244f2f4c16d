# Helper programs of the benchmarks.

# The bare Qt program the start-up benchmark measures against.
add_executable(bench_helper_bare_window ${CMAKE_CURRENT_SOURCE_DIR}/helpers/bare_window.cpp)
target_link_libraries(bench_helper_bare_window PRIVATE Qt6::Widgets)
add_dependencies(zuvenika_bench bench_helper_bare_window zuvenika)
# The program's definitions: a file with definitions of its own is compiled outside the unity batches.
target_compile_definitions(zuvenika_bench PRIVATE ZUVENIKA_EXE="$<TARGET_FILE:zuvenika>"
  BARE_WINDOW_EXE="$<TARGET_FILE:bench_helper_bare_window>")

# The simulation step and the snail's path search on a crowded level (the one the long-run tests
# use), and the costliest catalogue level's steps with its worst single step.
yw_bench(bench_step
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_step.cpp
  LIBS yw_core yw_content benchmark::benchmark)
target_include_directories(bench_step PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)

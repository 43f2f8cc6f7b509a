# The simulation step and the snail's path search on a crowded level. The level itself is the
# one the long-run tests use.
yw_bench(bench_step
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_step.cpp
  LIBS yw_core benchmark::benchmark)
target_include_directories(bench_step PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)

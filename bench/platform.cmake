# Canvas recording and device rendering of a busy frame (run under xvfb-run for the device part).
yw_bench(bench_canvas SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_canvas.cpp LIBS yw_platform benchmark::benchmark)
add_dependencies(bench_canvas yw_shaders yw_assets)

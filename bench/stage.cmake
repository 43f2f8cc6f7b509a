# The night stage around the play scene: the heaviest, a rainy and a snowy level and the menu's
# pond, in full-screen-pass equivalents (scripts/bench_stage.sh runs it on a large Xvfb).
yw_bench(bench_stage SOURCES bench_stage.cpp LIBS yw_present yw_content)
target_include_directories(bench_stage PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(bench_stage forge_assets yw_shaders)

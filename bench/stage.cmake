# The night stage in the running game: the menu, the heaviest, a rainy and a snowy level, in
# full-screen-pass equivalents (scripts/bench_stage.sh runs it on a large enough Xvfb).
yw_bench(bench_stage SOURCES bench_stage.cpp LIBS yw_screens yw_shell yw_present yw_content)
add_dependencies(bench_stage forge_assets yw_assets yw_shaders)

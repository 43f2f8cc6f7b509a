# The play scene of the heaviest campaign level, drawn frame after frame through the window
# backend (under Xvfb on machines without a display).
yw_bench(bench_scene SOURCES bench_scene.cpp LIBS yw_present yw_content)
target_include_directories(bench_scene PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(bench_scene forge_assets yw_shaders)

# What a player sees: the game node's menu and its costliest level, drawn frame after frame
# through the window backend (under Xvfb on machines without a display).
yw_bench(bench_scene SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_scene.cpp LIBS yw_screens yw_shell)
add_dependencies(bench_scene forge_assets yw_assets yw_shaders)

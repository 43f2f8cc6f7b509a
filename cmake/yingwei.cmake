# Helpers shared by every layer's CMakeLists.txt.

# yw_library(name SOURCES ... [LIBS ...]) — one static library per layer.
function(yw_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# In a sanitizer build, tests that open a window run without the leak check: the GL driver is
# unloaded before the check runs, so its few cached bytes cannot be named in a suppression.
# AddressSanitizer and UBSan stay on.
function(yw_window_sanitizer_env)
  if(YW_LSAN_OPTIONS)
    set_tests_properties(${ARGN} PROPERTIES ENVIRONMENT "${YW_LSAN_OPTIONS};ASAN_OPTIONS=detect_leaks=0")
  endif()
endfunction()

# yw_test(name SOURCES ... [LIBS ...] [WINDOW] [LABELS ...])
# A GoogleTest binary registered with CTest. WINDOW tests need a display and
# run under xvfb-run when it is installed.
function(yw_test name)
  cmake_parse_arguments(ARG "WINDOW" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  if(ARG_WINDOW AND XVFB_RUN)
    add_test(NAME ${name} COMMAND ${XVFB_RUN} -a $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  if(ARG_WINDOW)
    yw_window_sanitizer_env(${name})
  elseif(YW_LSAN_OPTIONS)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${YW_LSAN_OPTIONS}")
  endif()
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# yw_bench(name SOURCES ... [LIBS ...]) — a benchmark at build/bench/<name>.
function(yw_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()

# qx_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One Qt Test program per module, run offscreen with the source tree known to it. Its test classes
# register themselves with QX_TEST (platform/testsupport/TestMain.h); the main of qx_testmain runs
# them unless the program has a main of its own.
function(qx_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS} qx_testmain)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  # The socket space carries the build folder too, so the same test run from two checkouts at once
  # never sees the other's programs.
  string(MD5 carpeta "${CMAKE_BINARY_DIR}")
  string(SUBSTRING "${carpeta}" 0 8 carpeta)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QX_SOCKET_SPACE=${name}-${carpeta};QX_SOURCE_DIR=${CMAKE_SOURCE_DIR};QX_PROGRAM_DIR=${QX_PROGRAM_DIR};QX_BUILD_DIR=${CMAKE_BINARY_DIR}"
    TIMEOUT 600)
endfunction()

# qx_add_benchmark(<name> SOURCES <files...> LIBS <targets...>): built, never run by the tests.
function(qx_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
endfunction()

# qx_add_program(<NAME> LIBRARY <target> LIBS <targets...>)
# A program of the suite in the current folder: every source below it but main.cpp, tests/ and
# bench/ is the library <target>, so tests drive its forms; <NAME> is main.cpp linked to it and
# built into the program folder beside the report templates. tests/tst_*.cpp become one test
# program each (<target>_tst_<name>), linked with the test support; bench/ is added when present.
function(qx_add_program name)
  cmake_parse_arguments(P "" "LIBRARY" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/(tests|bench)/")
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  add_library(${P_LIBRARY} STATIC ${sources})
  target_include_directories(${P_LIBRARY} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${P_LIBRARY} PUBLIC ${P_LIBS})

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${P_LIBRARY})
  add_dependencies(${name} qx_reports)
  set_property(GLOBAL APPEND PROPERTY QX_PROGRAMS ${name})

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_*.cpp)
  foreach(source ${tests})
    get_filename_component(test ${source} NAME_WE)
    qx_add_test(${P_LIBRARY}_${test} SOURCES ${source} LIBS ${P_LIBRARY} qx_testsupport_gui)
  endforeach()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/bench/CMakeLists.txt)
    add_subdirectory(bench)
  endif()
endfunction()

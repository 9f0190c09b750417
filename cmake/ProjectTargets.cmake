# configure_wine_run(path): the launcher that runs a Windows program (winelib or PE) with wine in the
# prefix WINE_PREFIX_DIR; WINE_RUN names it afterwards.
function(configure_wine_run path)
  set(PREFIX_SETTINGS_REG ${PROJECT_SOURCE_DIR}/cmake/prefix-settings.reg)
  string(REPLACE "/" "\\" PREFIX_SETTINGS_REG_DOS "${PREFIX_SETTINGS_REG}")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/wine-run.sh.in ${path} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(WINE_RUN ${path} PARENT_SCOPE)
endfunction()

# add_wine_fixture(): the fixture "wine" of every test: the prefix set up and its server started before
# the first test, the server stopped after the last.
function(add_wine_fixture)
  add_test(NAME wine_setup    COMMAND ${WINE_RUN} --setup)
  add_test(NAME wine_shutdown COMMAND ${WINE_RUN} --shutdown)
  set_tests_properties(wine_setup    PROPERTIES FIXTURES_SETUP   wine TIMEOUT 300)
  set_tests_properties(wine_shutdown PROPERTIES FIXTURES_CLEANUP wine)
endfunction()

# add_winelib_test(NAME SOURCES src... [LIBS lib...] [FIXTURES f...] [TIMEOUT s] [RESOURCES x.rc...] [AS_HOST]
#                  [EACH_PROGRAM])
# A GoogleTest program run under Wine as one CTest test. It runs in the build folder's prefix after the
# wine setup fixture; FIXTURES adds further required fixtures (e.g. an installed simulated host).
# AS_HOST builds it as a module named exactly as the host's, in a folder of its own (<build folder>/NAME),
# so that the host lookups take the windows it makes for the host's.
# EACH_PROGRAM, for the tests that start the program as its own process: it runs a second time, as
# NAME_pe, against the Windows build's program when there is one (WINDOWS_PROGRAM); like every program
# under test, that one takes the desktop.
function(add_winelib_test name)
  cmake_parse_arguments(T "AS_HOST;EACH_PROGRAM" "TIMEOUT" "SOURCES;LIBS;FIXTURES;RESOURCES" ${ARGN})
  add_test_program(${name} "${T_TIMEOUT}" "${T_FIXTURES}" ${T_SOURCES} ${T_RESOURCES})
  if(T_AS_HOST)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME DPPViewer RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${name})
  endif()
  target_link_libraries(${name} PRIVATE test_helpers ${T_LIBS})
  if(T_EACH_PROGRAM AND WINDOWS_PROGRAM)
    get_test_property(${name} TIMEOUT timeout)
    add_test(NAME ${name}_pe COMMAND ${name})
    set_tests_properties(${name}_pe PROPERTIES FIXTURES_REQUIRED "wine;${T_FIXTURES}" TIMEOUT ${timeout}
                         ENVIRONMENT LARKSPUR_PROGRAM=${WINDOWS_PROGRAM} RESOURCE_LOCK desktop)
  endif()
endfunction()

# add_windows_test(NAME SOURCES src... [LIBS lib...] [RESOURCES x.rc...] [TIMEOUT s]): a GoogleTest
# program of the Windows build, run under Wine; its name ends in _pe, so that the test run shows the
# build.
function(add_windows_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;RESOURCES" ${ARGN})
  add_test_program(${name} "${T_TIMEOUT}" "" ${T_SOURCES} ${T_RESOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
endfunction()

# add_test_program(NAME TIMEOUT FIXTURES SOURCE...): a GoogleTest program and its test, run after the
# wine fixture and the FIXTURES, within TIMEOUT seconds (120 when empty).
function(add_test_program name timeout fixtures)
  if(NOT timeout)
    set(timeout 120)
  endif()
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE project_options test_support)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "wine;${fixtures}" TIMEOUT ${timeout})
endfunction()

# A folder's subfolders that have a CMakeLists.txt, added in name order.
function(add_child_folders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

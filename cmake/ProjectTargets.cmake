# add_winelib_test(NAME SOURCES src... [LIBS lib...] [FIXTURES f...] [TIMEOUT s] [RESOURCES x.rc...] [AS_HOST])
# A GoogleTest program run under Wine as one CTest test. It runs in the build folder's prefix after the
# wine setup fixture; FIXTURES adds further required fixtures (e.g. an installed simulated host).
# AS_HOST builds it as a module named exactly as the host's, in a folder of its own (<build folder>/NAME),
# so that the host lookups take the windows it makes for the host's.
function(add_winelib_test name)
  cmake_parse_arguments(T "AS_HOST" "TIMEOUT" "SOURCES;LIBS;FIXTURES;RESOURCES" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES} ${T_RESOURCES})
  if(T_AS_HOST)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME DPPViewer RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${name})
  endif()
  target_link_libraries(${name} PRIVATE project_options test_support test_helpers ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "wine;${T_FIXTURES}" TIMEOUT ${T_TIMEOUT})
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

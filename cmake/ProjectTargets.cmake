# add_winelib_test(NAME SOURCES src... [LIBS lib...] [FIXTURES f...] [TIMEOUT s] [RESOURCES x.rc...])
# A GoogleTest program run under Wine as one CTest test. It runs in the build folder's prefix after the
# wine setup fixture; FIXTURES adds further required fixtures (e.g. an installed simulated host).
function(add_winelib_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;FIXTURES;RESOURCES" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES} ${T_RESOURCES})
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

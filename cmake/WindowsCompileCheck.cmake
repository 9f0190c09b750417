# The program is a Windows program, built here as a winelib application where TCHAR is char16_t; on
# Windows it is wchar_t, so text handed to Win32 in any other type compiles here and not there. Every
# program source is therefore also compiled, for syntax only, by MinGW-w64 against the Windows headers,
# and every resource script by its windres. The compiles belong to the build (in parallel, again only
# when an input changed) but never stop it: the test windows_compile_check fails and shows the messages
# of each source that does not compile.
find_program(WINDOWS_CXX x86_64-w64-mingw32-g++-posix REQUIRED)
find_program(WINDOWS_RC x86_64-w64-mingw32-windres REQUIRED)

# The program's folders (every area with a CMakeLists.txt but the test equipment and the benchmarks),
# with all their rooms. The image-finishing room needs a Windows build of the image library, which the
# Debian packages do not have.
file(GLOB areas LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/*/CMakeLists.txt)
list(TRANSFORM areas REPLACE "/CMakeLists.txt$" "")
list(REMOVE_ITEM areas hostsim tests bench)
set(windows_check_folders ${areas})
set(windows_check_excluded_folders postprocess/finishing)
set(windows_check_flags -std=c++20 -fsyntax-only -DUNICODE -D_UNICODE -DNOMINMAX
    -I${CMAKE_SOURCE_DIR} -I${CMAKE_SOURCE_DIR}/resources)

set(results_dir ${CMAKE_BINARY_DIR}/windows-check)
set(compile_one ${CMAKE_SOURCE_DIR}/cmake/windows-compile-one.sh)
set(checked "")
set(stamps "")

function(windows_check_sources out pattern)
  set(found "")
  foreach(folder ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/${pattern})
    list(APPEND found ${sources})
  endforeach()
  foreach(excluded ${windows_check_excluded_folders})
    list(FILTER found EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${excluded}/")
  endforeach()
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

windows_check_sources(cxx_sources *.cpp ${windows_check_folders})
foreach(source ${cxx_sources})
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${source})
  set(stamp ${results_dir}/${name}.ok)
  get_filename_component(stamp_dir ${stamp} DIRECTORY)
  file(MAKE_DIRECTORY ${stamp_dir})
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${compile_one} ${stamp} ${WINDOWS_CXX} ${windows_check_flags} -MMD -MF ${stamp}.d -MT ${stamp} ${source}
    DEPENDS ${source} ${compile_one}
    DEPFILE ${stamp}.d
    COMMENT "Compiling ${name} for Windows"
    VERBATIM)
  list(APPEND checked ${name})
  list(APPEND stamps ${stamp})
endforeach()

# Resource scripts: the program's and the tests'. The program's pictures are drawn by the build.
get_target_property(image_dir resource_images IMAGE_DIR)
windows_check_sources(rc_scripts *.rc ${windows_check_folders} tests)
foreach(script ${rc_scripts})
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${script})
  set(stamp ${results_dir}/${name}.ok)
  get_filename_component(script_dir ${script} DIRECTORY)
  get_filename_component(stamp_dir ${stamp} DIRECTORY)
  file(MAKE_DIRECTORY ${stamp_dir})
  file(GLOB script_headers ${script_dir}/*.h)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${compile_one} ${stamp} ${WINDOWS_RC} -I${script_dir} -I${image_dir} -O res -o ${stamp}.res ${script}
    DEPENDS ${script} ${script_headers} ${compile_one}
    COMMENT "Compiling ${name} for Windows"
    VERBATIM)
  list(APPEND checked ${name})
  list(APPEND stamps ${stamp})
endforeach()

add_custom_target(windows_compile_check ALL DEPENDS ${stamps})
add_dependencies(windows_compile_check resource_images)

file(WRITE ${results_dir}/checked.txt "")
foreach(name ${checked})
  file(APPEND ${results_dir}/checked.txt "${name}\n")
endforeach()
add_test(NAME windows_compile_check
         COMMAND ${CMAKE_COMMAND} -DRESULTS=${results_dir} -P ${CMAKE_SOURCE_DIR}/cmake/WindowsCompileReport.cmake)

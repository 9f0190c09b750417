# The Windows build: the program as a stand-alone PE (Larkspur.exe) and the
# tests of what differs from the winelib build, run under Wine here.

# The Windows libraries (scripts/windows-libs prints their folder): ImageMagick's Magick++ and its
# delegates, static. pkg-config must see their .pc files alone, or it takes this machine's Linux
# freetype and libpng; the toolchain file cannot set this for a new build folder's first configure.
set(WINDOWS_LIBS "" CACHE PATH "folder of the static Windows libraries (scripts/windows-libs)")
if(NOT IS_DIRECTORY "${WINDOWS_LIBS}/lib/pkgconfig")
  message(FATAL_ERROR "Set WINDOWS_LIBS to the folder that scripts/windows-libs prints (scripts/test does)")
endif()
set(ENV{PKG_CONFIG_LIBDIR} "${WINDOWS_LIBS}/lib/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})
find_package(PkgConfig REQUIRED)
# The static link flags by hand (the imported targets of pkg_check_modules carry the shared ones only),
# asked anew at each configure: pkg_check_modules keeps its first answer in the cache, so a build
# folder would go on linking an older libraries' folder after WINDOWS_LIBS changed.
function(windows_libs_flags variable)
  execute_process(COMMAND ${PKG_CONFIG_EXECUTABLE} --static ${ARGN} Magick++ MagickWand
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "pkg-config finds no Magick++ in ${WINDOWS_LIBS}")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${variable} ${flags} PARENT_SCOPE)
endfunction()
windows_libs_flags(magick_includes --cflags-only-I)
windows_libs_flags(magick_cflags --cflags-only-other)
windows_libs_flags(magick_libs --libs)
list(TRANSFORM magick_includes REPLACE "^-I" "")
add_library(image_library INTERFACE)
target_include_directories(image_library SYSTEM INTERFACE ${magick_includes})
target_compile_options(image_library INTERFACE ${magick_cflags})
target_link_libraries(image_library INTERFACE ${magick_libs})
# The library's run-time configuration as its build installed it, which the programs carry.
set(IMAGE_LIBRARY_CONFIGURATION_DIRS ${WINDOWS_LIBS}/etc/ImageMagick-6 ${WINDOWS_LIBS}/share/ImageMagick-6)
if(NOT EXISTS "${WINDOWS_LIBS}/etc/ImageMagick-6/colors.xml" OR NOT EXISTS "${WINDOWS_LIBS}/share/ImageMagick-6/english.xml")
  message(FATAL_ERROR "${WINDOWS_LIBS} lacks the image library's run-time files: build it anew with scripts/windows-libs")
endif()

# GoogleTest from Debian's source, built for Windows inside this build.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# The tests run under Wine: inside the winelib build's test run, with its launcher and its prefix
# (WINE_RUN names that launcher), or on their own with a launcher and a prefix of this build folder.
set(WINE_RUN "" CACHE FILEPATH "wine-run of the winelib build whose test run includes these tests")
enable_testing()
if(NOT WINE_RUN)
  set(WINE_PREFIX_DIR ${CMAKE_BINARY_DIR}/wineprefix CACHE PATH "private WINEPREFIX of this build folder")
  configure_wine_run(${CMAKE_BINARY_DIR}/wine-run)
  add_wine_fixture()
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_RUN})

set(build_areas framework settings hostlink postprocess edittools recipes resources app tests/windows bench)

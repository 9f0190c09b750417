# The winelib build: the program and the test equipment (the simulated host, its control tool, the
# demo tool), all run under Wine in this build folder's private prefix.
find_package(PkgConfig REQUIRED)
pkg_check_modules(MAGICKPP REQUIRED IMPORTED_TARGET Magick++)
pkg_check_modules(MAGICKWAND REQUIRED IMPORTED_TARGET MagickWand)
find_package(GTest REQUIRED CONFIG)
add_library(image_library INTERFACE)
target_link_libraries(image_library INTERFACE PkgConfig::MAGICKPP PkgConfig::MAGICKWAND)
# The library's run-time configuration as Debian installs it, which the programs carry.
find_path(image_library_etc colors.xml PATHS /etc/ImageMagick-6 NO_DEFAULT_PATH REQUIRED)
find_path(image_library_share english.xml PATHS /usr/share/ImageMagick-6 NO_DEFAULT_PATH REQUIRED)
set(IMAGE_LIBRARY_CONFIGURATION_DIRS ${image_library_etc} ${image_library_share})

# wine-run: wine with this build folder's private prefix; CTest runs every test program through it.
set(WINE_PREFIX_DIR ${CMAKE_BINARY_DIR}/wineprefix CACHE PATH "private WINEPREFIX of this build folder")
configure_wine_run(${CMAKE_BINARY_DIR}/wine-run)
set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_RUN})

enable_testing()
add_wine_fixture()

# The Windows build's folder, when there is one: its program is tested here a second time, beside the
# simulated host, and its own tests run in this build's test run.
set(WINDOWS_BUILD_DIR "" CACHE PATH "build folder of the Windows program, tested beside this build")
if(WINDOWS_BUILD_DIR)
  set(WINDOWS_PROGRAM ${WINDOWS_BUILD_DIR}/app/Larkspur.exe)
  file(WRITE ${CMAKE_BINARY_DIR}/windows-tests.cmake "subdirs(\"${WINDOWS_BUILD_DIR}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/windows-tests.cmake)
endif()

set(build_areas framework settings hostlink postprocess edittools recipes resources app hostsim tests bench)

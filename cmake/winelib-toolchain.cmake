# Builds Windows GUI programs as winelib applications with Wine's compiler drivers.
set(CMAKE_SYSTEM_NAME Linux)            # keeps the Linux platform rules; CMAKE_CROSSCOMPILING is TRUE
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER   winegcc)
set(CMAKE_CXX_COMPILER wineg++)
set(CMAKE_RC_COMPILER  wrc)
# winegcc defaults to -fshort-wchar, which breaks libstdc++, GoogleTest and Magick++ (wchar_t must stay
# 32 bit); without it WCHAR is char16_t. Set here so try_compile sees it too.
set(CMAKE_C_FLAGS_INIT   "-fno-short-wchar")
set(CMAKE_CXX_FLAGS_INIT "-fno-short-wchar")
# With this suffix winegcc writes only the ELF image and no launcher script, so CMake finds its output.
set(CMAKE_EXECUTABLE_SUFFIX_C   ".exe.so")
set(CMAKE_EXECUTABLE_SUFFIX_CXX ".exe.so")
# The ABI probe cannot see the link directories through winegcc: without this GTest and Magick++ are not found.
set(CMAKE_LIBRARY_ARCHITECTURE x86_64-linux-gnu)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR wine)
endif()
# wrc takes windres-like options; CMake's default RC rule passes "/fo".
set(CMAKE_RC_COMPILE_OBJECT
    "<CMAKE_RC_COMPILER> <DEFINES> <INCLUDES> <FLAGS> -o <OBJECT> <SOURCE>")

# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The cross build for 64-bit Windows (cmake/MinGW64Toolchain.cmake): the
# mingw runtime the programs need beside them, and the tests run as Windows
# programs under wine64 in a private prefix inside the build folder.

# A Windows program sits at the top of its folder, beside its DLLs (forced:
# Qt's packages include GNUInstallDirs, which would make it "bin").
set(CMAKE_INSTALL_BINDIR . CACHE PATH "Where the programs are installed" FORCE)

# No link time in a program's header: the same source gives the same bytes.
add_link_options(-Wl,--no-insert-timestamp)

find_package(Qt6 REQUIRED COMPONENTS Core)
include(WindowsResources)

# The mingw runtime DLLs that the compiler's own libraries and Qt's link to.
set(MINGW_RUNTIME_DLLS)
foreach(Dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${Dll}
    OUTPUT_VARIABLE DllPath OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${DllPath}" OR NOT EXISTS "${DllPath}")
    message(FATAL_ERROR "The compiler does not know where ${Dll} is")
  endif()
  list(APPEND MINGW_RUNTIME_DLLS ${DllPath})
endforeach()

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(WineDllFolders ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
  foreach(Dll ${MINGW_RUNTIME_DLLS})
    get_filename_component(Folder ${Dll} DIRECTORY)
    list(APPEND WineDllFolders ${Folder})
  endforeach()
  list(REMOVE_DUPLICATES WineDllFolders)
  string(REPLACE ";" ":" WINE_DLL_FOLDERS "${WineDllFolders}")
  set(CMAKE_CROSSCOMPILING_EMULATOR
    bash ${PROJECT_SOURCE_DIR}/scripts/windows/wine-run ${CMAKE_BINARY_DIR}/wineprefix ${WINE_DLL_FOLDERS})
endif()

# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The editors, each listed once: add_editor, called in the editor's folder
# once its window library is made, makes the program (with its start-up, its
# icon and, on Windows, its version information) and its install rule, and
# lists the editor with its facts. Everything else that is made for each
# editor reads that list: the desktop entries, icons and AppStream files
# (desktop/), the manual pages (packaging/), the Windows installer and
# licences (packaging/windows/), the start-up benchmark (bench/) and the
# tests of the real programs (tests/smoke, tests/package, tests/windows).
# Scripts read it in the build folder, in the file that EDITORS_LIST names
# (editors.txt; scripts/editors.sh reads it). The editors are listed in the
# order of their folders in CMakeLists.txt: the first gives the installer
# its icon and is what scripts/run starts unless told.
#
# add_editor(PROGRAM
#   EDITS WHAT                 what it edits, one word ("race"): scripts/run WHAT
#                              starts it, and the start-up benchmark's plain copy
#                              of its window is plain-WHAT-window-startup
#   WINDOW LIBRARY HEADER      the library of its window, and the header that
#                              declares its TForm1 and Form1
#   TITLE TITLE                the application title: the name the running
#                              program is listed under, its desktop entry's and
#                              Start-menu entry's name, its window class
#   ID DESKTOP_ID              its desktop entry, icon and AppStream id; the
#                              editor's folder holds DESKTOP_ID.desktop.in,
#                              DESKTOP_ID.metainfo.xml.in, DESKTOP_ID.svg and
#                              PROGRAM.1.in (the manual page)
#   CAPTION CAPTION            its window's caption, by which the tests find it
#   SIZE WIDTH HEIGHT          its window's outer size in pixels
#   OPEN_KEY KEY SAVE_KEY KEY QUIT_KEY KEY   its Open, Save and Quit keys (xdotool's names)
#   SAVE_BOX CAPTION)          the caption of the message box that SAVE_KEY
#                              opens while no saved game is open
#
# In a template of the editor's folder, @EDITOR_PROGRAM@, @EDITOR_TITLE@ and
# @EDITOR_ID@ stand for its facts.

set(EDITORS_LIST ${CMAKE_BINARY_DIR}/editors.txt)
set(EDITOR_START_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/ThisEditor.cpp.in)
set(EDITOR_PROGRAM_MAIN ${PROJECT_SOURCE_DIR}/editor/ProgramMain.cpp)
# The facts each editor has, as add_editor takes them (SIZE gives WIDTH and HEIGHT).
set(EDITOR_FACTS EDITS TITLE ID CAPTION WIDTH HEIGHT OPEN_KEY SAVE_KEY QUIT_KEY SAVE_BOX)
set_property(GLOBAL PROPERTY EDITORS "")

function(add_editor Program)
  cmake_parse_arguments(PARSE_ARGV 1 Editor "" "EDITS;TITLE;ID;CAPTION;OPEN_KEY;SAVE_KEY;QUIT_KEY;SAVE_BOX"
    "WINDOW;SIZE")
  if(Editor_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "add_editor(${Program}): what is ${Editor_UNPARSED_ARGUMENTS}?")
  endif()
  list(LENGTH Editor_WINDOW WindowWords)
  list(LENGTH Editor_SIZE SizeWords)
  if(NOT WindowWords EQUAL 2 OR NOT SizeWords EQUAL 2)
    message(FATAL_ERROR "add_editor(${Program}): WINDOW takes a library and a header, SIZE a width and a height")
  endif()
  list(GET Editor_WINDOW 0 WindowLibrary)
  list(GET Editor_WINDOW 1 WindowHeader)
  list(GET Editor_SIZE 0 Editor_WIDTH)
  list(GET Editor_SIZE 1 Editor_HEIGHT)
  foreach(Fact ${EDITOR_FACTS})
    # Every fact is one line of the list and a C++ string: no line break, quote or backslash.
    if("${Editor_${Fact}}" STREQUAL "" OR "${Editor_${Fact}}" MATCHES "[\n\"\\\\]")
      message(FATAL_ERROR "add_editor(${Program}): ${Fact} is missing or holds a line break, a quote or a backslash")
    endif()
    set_property(GLOBAL PROPERTY EDITOR_${Program}_${Fact} "${Editor_${Fact}}")
  endforeach()
  set_property(GLOBAL PROPERTY EDITOR_${Program}_FOLDER ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY EDITORS ${Program})

  # The editor that the program starts, in a library of its own, which the
  # start-up benchmark's copy of the program links too.
  set(EDITOR_NAME ${Program})
  file(RELATIVE_PATH EDITOR_LINE_FILE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_LIST_FILE})
  set(EDITOR_WINDOW_HEADER ${WindowHeader})
  set(EDITOR_TITLE ${Editor_TITLE})
  set(EDITOR_ID ${Editor_ID})
  set(Start ${CMAKE_CURRENT_BINARY_DIR}/${Program}-editor.cpp)
  configure_file(${EDITOR_START_TEMPLATE} ${Start} @ONLY)
  add_library(${Program}_editor OBJECT ${Start})
  target_link_libraries(${Program}_editor PUBLIC ${WindowLibrary} editor)

  add_executable(${Program} ${EDITOR_PROGRAM_MAIN})
  target_link_libraries(${Program} PRIVATE ${Program}_editor)
  set(Icon ${CMAKE_CURRENT_SOURCE_DIR}/${Editor_ID}.svg)
  if(WIN32)
    add_windows_resources(${Program} ${Icon} "${Editor_TITLE}")
    set_property(GLOBAL PROPERTY EDITOR_${Program}_WINDOWS_ICON ${CMAKE_CURRENT_BINARY_DIR}/${Program}.ico)
  else()
    add_builtin_icon(${Program} ${Icon} ${Editor_ID})
  endif()
  install(TARGETS ${Program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  write_editors_list()
endfunction()

# editor_fact(VARIABLE PROGRAM FACT): one of EDITOR_FACTS, or FOLDER (the
# editor's source folder) or WINDOWS_ICON (its .ico, in a Windows build).
function(editor_fact Variable Program Fact)
  get_property(Value GLOBAL PROPERTY EDITOR_${Program}_${Fact})
  set(${Variable} "${Value}" PARENT_SCOPE)
endfunction()

# editors(VARIABLE): every editor's program, in the order they were added.
function(editors Variable)
  get_property(Programs GLOBAL PROPERTY EDITORS)
  set(${Variable} ${Programs} PARENT_SCOPE)
endfunction()

# editor_facts(PROGRAM): sets EDITOR_PROGRAM and EDITOR_<FACT> for each fact,
# in the caller's scope, for a template of the editor's (configure_file).
macro(editor_facts Program)
  set(EDITOR_PROGRAM ${Program})
  foreach(EditorFact ${EDITOR_FACTS} FOLDER)
    editor_fact(EDITOR_${EditorFact} ${Program} ${EditorFact})
  endforeach()
endmacro()

# The list the scripts read: one line a fact, PROGRAM.FACT=VALUE, the facts
# named in lower case with dashes (save-key), the editors in their order.
function(write_editors_list)
  set(Text "# The editors, as add_editor (cmake/Editors.cmake) lists them: PROGRAM.FACT=VALUE.\n")
  editors(Programs)
  foreach(Program ${Programs})
    string(APPEND Text "${Program}.program=${Program}\n")
    # Where it is built, in the build folder as in the source.
    editor_fact(Folder ${Program} FOLDER)
    file(RELATIVE_PATH Folder ${PROJECT_SOURCE_DIR} ${Folder})
    string(APPEND Text "${Program}.folder=${Folder}\n")
    foreach(Fact ${EDITOR_FACTS})
      editor_fact(Value ${Program} ${Fact})
      string(TOLOWER ${Fact} Key)
      string(REPLACE "_" "-" Key ${Key})
      string(APPEND Text "${Program}.${Key}=${Value}\n")
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${EDITORS_LIST} CONTENT "${Text}" @ONLY)
endfunction()

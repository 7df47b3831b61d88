# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Windows program's resources: its icon, made at build time from the
# desktop's SVG icon (rsvg-convert, icotool), and its version information.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)

set(WINDOWS_RESOURCE_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/WindowsProgram.rc.in)

# add_windows_resources(TARGET SVG DESCRIPTION), in the folder that defines TARGET.
function(add_windows_resources Target Svg Description)
  set(Icon ${CMAKE_CURRENT_BINARY_DIR}/${Target}.ico)
  set(Pngs)
  foreach(Size 16 24 32 48 64 256)
    set(Png ${CMAKE_CURRENT_BINARY_DIR}/${Target}-${Size}.png)
    add_custom_command(OUTPUT ${Png}
      COMMAND ${RSVG_CONVERT} --width=${Size} --height=${Size} --output=${Png} ${Svg}
      DEPENDS ${Svg} VERBATIM)
    list(APPEND Pngs ${Png})
  endforeach()
  # The 256-pixel image as PNG inside the icon, the smaller ones as bitmaps.
  list(POP_BACK Pngs Large)
  add_custom_command(OUTPUT ${Icon}
    COMMAND ${ICOTOOL} --create --output=${Icon} ${Pngs} --raw=${Large}
    DEPENDS ${Pngs} ${Large} VERBATIM)

  set(PROGRAM_NAME ${Target})
  set(PROGRAM_DESCRIPTION ${Description})
  set(PROGRAM_ICON ${Icon})
  set(Rc ${CMAKE_CURRENT_BINARY_DIR}/${Target}.rc)
  configure_file(${WINDOWS_RESOURCE_TEMPLATE} ${Rc} @ONLY)
  target_sources(${Target} PRIVATE ${Rc})
  set_source_files_properties(${Rc} PROPERTIES OBJECT_DEPENDS ${Icon})
  # A program with a window, not a console program.
  set_target_properties(${Target} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()

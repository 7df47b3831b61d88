# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Linux program's icon built into it, for a desktop whose icon theme lacks
# it (or cannot draw its SVG): the desktop's SVG icon drawn at the sizes
# that window lists and task bars show (rsvg-convert), as Qt resources under
# :/icons/NAME, where TApplication::SetDesktopEntry finds them.
find_package(Qt6 REQUIRED COMPONENTS Core)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# add_builtin_icon(TARGET SVG NAME), NAME being the program's desktop entry.
function(add_builtin_icon Target Svg Name)
  set(Folder ${CMAKE_CURRENT_BINARY_DIR}/${Target}-icon)
  set(Pngs)
  foreach(Size 16 24 32 48 64 128)
    set(Png ${Folder}/${Size}.png)
    add_custom_command(OUTPUT ${Png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${Folder}
      COMMAND ${RSVG_CONVERT} --width=${Size} --height=${Size} --output=${Png} ${Svg}
      DEPENDS ${Svg} VERBATIM)
    list(APPEND Pngs ${Png})
  endforeach()
  qt_add_resources(${Target} ${Target}_icon PREFIX /icons/${Name} BASE ${Folder} FILES ${Pngs})
endfunction()

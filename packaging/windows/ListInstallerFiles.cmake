# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the installer's file list as two macros that apply an action to
# each staged file and to each folder below the top one, so that the
# installer installs, checks, puts aside, restores and removes exactly the
# files it installs and nothing else a user put in the folder:
#   !insertmacro ForEachFile ACTION    ACTION gets: the path inside the install
#                                      folder, the folder it goes into, the
#                                      staged file
#   !insertmacro ForEachFolder ACTION  ACTION gets: the path inside the install folder
# cmake -DStage=FOLDER -DOutput=FILE -P ListInstallerFiles.cmake
file(GLOB_RECURSE Files RELATIVE ${Stage} ${Stage}/*)
list(SORT Files)
set(EachFile "!macro ForEachFile Action\n")
set(Folders)
foreach(File ${Files})
  get_filename_component(Folder ${File} DIRECTORY)
  string(REPLACE "/" "\\" WinFile "${File}")
  string(REPLACE "/" "\\" WinFolder "${Folder}")
  if(Folder)
    set(OutPath "$INSTDIR\\${WinFolder}")
    list(APPEND Folders ${WinFolder})
  else()
    set(OutPath "$INSTDIR")
  endif()
  string(APPEND EachFile "  !insertmacro \${Action} \"${WinFile}\" \"${OutPath}\" \"${Stage}/${File}\"\n")
endforeach()
string(APPEND EachFile "!macroend\n")
list(REMOVE_DUPLICATES Folders)
set(EachFolder "!macro ForEachFolder Action\n")
foreach(Folder ${Folders})
  string(APPEND EachFolder "  !insertmacro \${Action} \"${Folder}\"\n")
endforeach()
string(APPEND EachFolder "!macroend\n")
file(WRITE ${Output} "${EachFile}${EachFolder}")

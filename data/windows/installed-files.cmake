# SPDX-License-Identifier: GPL-3.0-or-later
# What the installer's uninstaller removes: the portable folder's files one
# by one, then its folders from the deepest, each only if left empty; and the
# size Windows shows in its list of programs.
#   cmake -DPORTABLE=folder -DOUTPUT=files.nsh -P installed-files.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${PORTABLE} ${PORTABLE}/*)
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE ${PORTABLE} ${PORTABLE}/*)
list(REMOVE_ITEM folders ${files})
list(SORT files)
list(SORT folders ORDER DESCENDING)
set(size 0)
set(text "!macro REMOVE_INSTALLED_FILES\n")
foreach(f IN LISTS files)
    file(SIZE ${PORTABLE}/${f} bytes)
    math(EXPR size "${size} + ${bytes}")
    string(REPLACE "/" "\\" f ${f})
    string(APPEND text "    Delete \"$INSTDIR\\${f}\"\n")
endforeach()
foreach(d IN LISTS folders)
    string(REPLACE "/" "\\" d ${d})
    string(APPEND text "    RMDir \"$INSTDIR\\${d}\"\n")
endforeach()
math(EXPR size "(${size} + 1023) / 1024")
string(APPEND text "!macroend\n!define ESTIMATED_SIZE_KB ${size}\n")
file(WRITE ${OUTPUT} "${text}")

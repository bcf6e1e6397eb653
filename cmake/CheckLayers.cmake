# Fails on an include that reaches up the layers or across a row of them (ARCHITECTURE.md).
# Every include of a checked file is read as the compiler finds it: quoted or in angle
# brackets, relative to the including file (with ../) or to the root. A file may include its own
# folder and the rows below its own; another folder of its own row is refused as well, so the
# folder graph has no cycle. Run by ctest (layer_rule.no_upward_includes); ROOT is the tree.
cmake_policy(SET CMP0057 NEW)

# The rows, lowest first. A ui/ sub-folder at any depth (data/criteria/ui) counts as <top>/ui.
set(rows
  "platform barform"
  "text barpaint"
  "core"
  "model"
  "design"
  "data"
  "print"
  "printers wizard"
  "platform/ui core/ui"
  "design/ui print/ui printers/ui"
  "data/ui wizard/ui"
  "app"
)
set(row_no 0)
set(tops "")
foreach(row IN LISTS rows)
  string(REPLACE " " ";" names "${row}")
  foreach(n IN LISTS names)
    set(row_of_${n} ${row_no})
    string(REGEX REPLACE "/.*" "" top "${n}")
    if(NOT top IN_LIST tops)
      list(APPEND tops ${top})
    endif()
  endforeach()
  math(EXPR row_no "${row_no} + 1")
endforeach()

# The includes still in place against the rows, each with its reason. Keep this list empty: a new
# entry needs a reason a reviewer accepts; moving the code down, or an interface below that the
# upper layer installs (model/ModelServices.h), is the usual fix.
set(allowed)

# The folder (row entry) a path under ROOT belongs to, or "" outside the checked folders.
function(folder_of path out)
  string(REGEX MATCH "^[^/]+" top "${path}")
  set(result "")
  if(top IN_LIST tops)
    set(result ${top})
    if(path MATCHES "/ui/")
      set(result ${top}/ui)
    endif()
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

set(bad "")
foreach(top IN LISTS tops)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${top}/*.cpp ${ROOT}/${top}/*.h)
  foreach(f IN LISTS files)
    folder_of("${f}" from)
    get_filename_component(dir "${f}" DIRECTORY)
    file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" written "${line}")
      # Beside the including file first (as a quoted include is found), then from the root.
      cmake_path(SET beside NORMALIZE "${dir}/${written}")
      cmake_path(SET fromroot NORMALIZE "${written}")
      if(EXISTS ${ROOT}/${beside} AND NOT IS_DIRECTORY ${ROOT}/${beside} AND NOT beside MATCHES "^\\.\\./")
        set(target "${beside}")
      else()
        set(target "${fromroot}")
      endif()
      folder_of("${target}" to)
      if(to STREQUAL "" OR to STREQUAL from)
        continue()
      endif()
      if(NOT DEFINED row_of_${to} OR NOT DEFINED row_of_${from})
        list(APPEND bad "${f} -> ${target} (a folder the rows do not place)")
        continue()
      endif()
      if(row_of_${to} LESS row_of_${from})
        continue()
      endif()
      set(edge "${f} -> ${target}")
      if(NOT edge IN_LIST allowed)
        if(row_of_${to} EQUAL row_of_${from})
          list(APPEND bad "${edge} (same row)")
        else()
          list(APPEND bad "${edge}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "Includes that reach up or across the layers (ARCHITECTURE.md):\n${text}")
endif()

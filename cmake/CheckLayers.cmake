# Fails on an include that reaches up the layers: platform and barform <- core, text and
# barpaint <- model <- the rest (design, print, printers, data, wizard, app). Windows and
# dialogs (ui/ folders) and app/ may include any layer. Run by ctest (layer_rule.no_upward_includes).
cmake_policy(SET CMP0057 NEW)
set(rank_platform 0)
set(rank_barform 0)
set(rank_core 1)
set(rank_text 1)
set(rank_barpaint 1)
set(rank_model 2)
set(upper design print printers data wizard app)
foreach(f IN LISTS upper)
  set(rank_${f} 3)
endforeach()

# The upward includes still in place, each with its reason. Keep this list short: a new
# entry needs a reason a reviewer accepts; moving the code down is the usual fix.
set(allowed
  # The arrow keys record an undo step on the document's history (classUndo holds the snapshots).
  "model/classAtomCol_edit.cpp -> design/classUndo.h"
  # The selection rectangle is drawn at the designer's zoom.
  "model/classAtomCol_select.cpp -> design/classDesigner.h"
  # Keeping a moved object on the label needs the label's size from the page layout.
  "model/classAtom_move.cpp -> print/classLayout.h"
)

set(bad "")
foreach(folder platform barform core text barpaint model design print printers data wizard)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(f IN LISTS files)
    if(f MATCHES "/ui/")
      continue()
    endif()
    file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/([^\"]*)\".*" "\\1;\\2" parts "${line}")
      list(GET parts 0 target)
      list(GET parts 1 header)
      if(NOT DEFINED rank_${target})
        continue()
      endif()
      if(rank_${target} GREATER rank_${folder})
        set(edge "${f} -> ${target}/${header}")
        if(NOT edge IN_LIST allowed)
          list(APPEND bad "${edge}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "Includes that reach up the layers (ARCHITECTURE.md):\n${text}")
endif()

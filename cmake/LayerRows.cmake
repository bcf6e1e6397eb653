# The layer rows of ARCHITECTURE.md, lowest first (read by the include check, cmake/CheckLayers.cmake, and the link check). A
# ui/ sub-folder at any depth (data/criteria/ui) counts as <top>/ui.
set(VELTRANE_LAYER_ROWS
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

# The folder (row entry) of a path relative to the source tree ("" outside the rows' folders).
function(veltrane_layer_folder path out)
  set(result "")
  string(REGEX MATCH "^[^/]+" top "${path}")
  string(REPLACE ";" " " all "${VELTRANE_LAYER_ROWS}")
  string(REPLACE " " ";" all "${all}")
  if(top IN_LIST all)
    set(result ${top})
    if(path MATCHES "/ui/")
      set(result ${top}/ui)
    endif()
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

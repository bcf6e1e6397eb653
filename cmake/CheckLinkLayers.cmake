# Fails when an object file uses a symbol that only an object of a higher layer row, or of another
# folder of its own row, defines: the definition sits above (or beside) the declaration's layer,
# and links only because the rows share a library. Objects are placed by the folder of their source
# (a unity batch by the sources it includes, all of one folder: cmake/Veltrane.cmake's
# veltrane_unity_batches_by_folder). Generated moc and resource objects belong to no row and are
# not read. Every source file under the rows' folders must be among the objects read (the
# program's main() included), so no definition escapes the check by its target.
#   OBJECTS  a file of lines "<source dir relative to ROOT, or .> <object file>"
#   ROOT     the source tree; BINARY the build tree (its generated/<folder> counts as <folder>)
#   NM       nm; CXXFILT c++filt (optional, for readable names)
# Run at build time (target link_layers) and by ctest (link_rule.*).
cmake_minimum_required(VERSION 3.20)
cmake_policy(SET CMP0057 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/LayerRows.cmake)

# The uses still in place against the rows, each with its reason: "<using folder> <symbol as the
# object names it> <defining folder>". Keep this list empty.
set(allowed)

set(tops "")

set(row_no 0)
foreach(row IN LISTS VELTRANE_LAYER_ROWS)
  string(REPLACE " " ";" names "${row}")
  foreach(n IN LISTS names)
    set(row_of_${n} ${row_no})
    string(REGEX REPLACE "/.*" "" top "${n}")
    list(APPEND tops ${top})
  endforeach()
  math(EXPR row_no "${row_no} + 1")
endforeach()

# The folder of a source file given by its full path.
function(folder_of_source file out)
  cmake_path(SET file NORMALIZE "${file}")
  set(result "")
  foreach(base IN ITEMS "${BINARY}/generated" "${ROOT}")
    cmake_path(IS_PREFIX base "${file}" NORMALIZE inside)
    if(inside)
      cmake_path(RELATIVE_PATH file BASE_DIRECTORY "${base}" OUTPUT_VARIABLE rel)
      veltrane_layer_folder("${rel}" result)
      break()
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

file(STRINGS "${OBJECTS}" entries)
set(map "")
set(objects "")
set(read_sources "")
set(bad "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^([^ ]+) (.*)$" "\\1" srcdir "${entry}")
  string(REGEX REPLACE "^([^ ]+) (.*)$" "\\2" obj "${entry}")
  set(folder "")
  if(obj MATCHES "_autogen/" OR NOT obj MATCHES "\\.o$")
    continue()
  elseif(obj MATCHES "/Unity/(unity_[^/]*)\\.o$")
    string(REGEX REPLACE "\\.o$" "" batch "${obj}")
    file(STRINGS "${batch}" includes REGEX "^#include \"")
    set(folders "")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" src "${line}")
      folder_of_source("${src}" f)
      list(APPEND folders "${f}")
      cmake_path(SET src NORMALIZE "${src}")
      list(APPEND read_sources "${src}")
    endforeach()
    list(REMOVE_DUPLICATES folders)
    list(LENGTH folders n)
    if(n GREATER 1)
      list(JOIN folders ", " text)
      list(APPEND bad "${batch}: one batch of sources from several folders (${text})")
      continue()
    endif()
    set(folder "${folders}")
  else()
    string(REGEX REPLACE "^.*/CMakeFiles/[^/]+\\.dir/(.*)\\.o$" "\\1" src "${obj}")
    if(srcdir STREQUAL ".")
      set(full "${ROOT}/${src}")
    else()
      set(full "${ROOT}/${srcdir}/${src}")
    endif()
    # Sources of the build tree (generated/...) keep their path below it.
    if(src MATCHES "^generated/")
      set(full "${BINARY}/${src}")
    endif()
    folder_of_source("${full}" folder)
    cmake_path(SET full NORMALIZE "${full}")
    list(APPEND read_sources "${full}")
  endif()
  if(folder STREQUAL "")
    continue()
  endif()
  list(APPEND objects "${obj}")
  string(APPEND map "M ${obj} ${folder} ${row_of_${folder}}\n")
endforeach()
# The sources under the rows' folders whose objects were not read: their target is missing from
# the check (veltrane_add_link_layers_check), so what they define is not checked.
list(REMOVE_DUPLICATES tops)
foreach(top IN LISTS tops)
  file(GLOB_RECURSE sources ${ROOT}/${top}/*.cpp ${ROOT}/${top}/*.cc ${ROOT}/${top}/*.cxx)
  foreach(src IN LISTS sources)
    cmake_path(SET src NORMALIZE "${src}")
    if(NOT src IN_LIST read_sources)
      file(RELATIVE_PATH rel "${ROOT}" "${src}")
      list(APPEND bad "${rel}: a source whose object the check does not read (add its target to the check)")
    endif()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "Objects the link check cannot place in one layer row:\n${text}")
endif()
if(NOT objects)
  message(FATAL_ERROR "The link check found no object files to read (${OBJECTS})")
endif()

get_filename_component(work "${OBJECTS}" DIRECTORY)
foreach(a IN LISTS allowed)
  string(APPEND map "A ${a}\n")
endforeach()
file(WRITE "${work}/link_layers.map" "${map}")
execute_process(COMMAND ${NM} -A -P ${objects} OUTPUT_FILE "${work}/link_layers.nm" RESULT_VARIABLE rc
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed: ${err}")
endif()
# A use (U) is matched with the strong definition (T, D, B, R, G, S, C) of the symbol; a symbol
# with weak definitions only (W, V, u: inline functions, templates, a vtable beside its class's
# key function) with the lowest of them, since a copy below the user's row, or in its own folder,
# serves it.
set(awk_program [=[
FNR == NR && $1 == "A" { allow[$2 " " $3 " " $4] = 1; next }
FNR == NR { folder[$2] = $3; row[$2] = $4; next }
{
    obj = $1; sub(/:$/, "", obj)
    if (!(obj in row)) next
    sym = $2; type = $3
    if (type == "U") { uses[obj SUBSEP sym] = 1 }
    else if (type ~ /^[TDBRGSC]$/) { def[sym] = obj }
    else if (type ~ /^[WVu]$/) {
        weakin[sym SUBSEP folder[obj]] = 1
        if (!(sym in weak) || row[obj] < row[weak[sym]]) weak[sym] = obj
    }
}
END {
    for (key in uses) {
        split(key, part, SUBSEP)
        user = part[1]; sym = part[2]
        if (sym in def) owner = def[sym]
        else if (sym in weak) {
            owner = weak[sym]
            if ((sym SUBSEP folder[user]) in weakin) continue
        }
        else continue
        if (row[owner] < row[user] || folder[owner] == folder[user] ||
            ((folder[user] " " sym " " folder[owner]) in allow)) continue
        line = folder[user] " uses " sym " defined in " folder[owner]
        if (row[owner] == row[user]) line = line " (same row)"
        if (!(line in said)) { said[line] = 1; print line }
    }
}
]=])
file(WRITE "${work}/link_layers.awk" "${awk_program}")
set(readable "")
if(CXXFILT)
  set(readable COMMAND ${CXXFILT})
endif()
execute_process(COMMAND awk -f "${work}/link_layers.awk" "${work}/link_layers.map" "${work}/link_layers.nm"
                ${readable} COMMAND sort
                OUTPUT_VARIABLE found RESULTS_VARIABLE rcs ERROR_VARIABLE err)
foreach(rc IN LISTS rcs)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Reading the symbols failed: ${err}")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "Symbols used below the layer row that defines them, or beside it in another folder of "
                      "the row (move the definition to the declaring layer, or make it a slot the upper layer "
                      "installs; ARCHITECTURE.md):\n${found}")
endif()

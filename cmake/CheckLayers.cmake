# Fails on an include that reaches up the layers or across a row of them (ARCHITECTURE.md).
# Every file under the checked folders is read, whatever its name ends with (.h, .cpp, .inc,
# .hpp, ...), and every include in it as the compiler finds it: quoted or in angle brackets,
# relative to the including file (with ../) or to the root, with line continuations joined,
# spaces or one-line comments around the #, and the %: spelling of #. A file may include its
# own folder and the rows below its own; another folder of its own row is refused as well, so the
# folder graph has no cycle. A header elsewhere in the tree is followed: its includes count for
# the file that includes it. Product code includes nothing of tests/, tools/ or the root, and no
# include names its file through a macro (the check could not follow it).
# Run by ctest (layer_rule.no_upward_includes); ROOT is the tree.
cmake_minimum_required(VERSION 3.20)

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

# The includes of FILE (relative to ROOT), read once: inc_<id>_targets holds each included path
# as the compiler finds it (beside FILE first, as a quoted include is found, then from the root),
# inc_<id>_macros the include lines that name no file. <id> is returned in OUT.
function(read_includes file out)
  string(MAKE_C_IDENTIFIER "${file}" id)
  set(${out} ${id} PARENT_SCOPE)
  if(DEFINED inc_${id}_read)
    return()
  endif()
  get_filename_component(dir "${file}" DIRECTORY)
  file(READ ${ROOT}/${file} text)
  # A list splits on ';' and groups on brackets: neither takes part in an include's path.
  string(REPLACE ";" " " text "${text}")
  string(REPLACE "[" " " text "${text}")
  string(REPLACE "]" " " text "${text}")
  # The preprocessor joins a line ending in a backslash to the next before it reads a directive.
  string(REGEX REPLACE "\\\\\r?\n" "" text "${text}")
  # A comment that opens and closes on one line is a space to the preprocessor.
  string(REGEX REPLACE "/\\*([^*\n]|\\*+[^*/\n])*\\*+/" " " text "${text}")
  string(REGEX MATCHALL "(^|\n)[ \t]*(#|%:)[ \t]*(include|import)[^\n]*" lines "${text}")
  set(targets "")
  set(macros "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n?[ \t]*(#|%:)[ \t]*(include_next|include|import)[ \t]*" "" rest "${line}")
    set(written "")
    if(rest MATCHES "^<([^>]*)>")
      set(written "${CMAKE_MATCH_1}")
    elseif(rest MATCHES "^\"([^\"]*)\"")
      set(written "${CMAKE_MATCH_1}")
    endif()
    if(NOT written STREQUAL "")
      if(dir STREQUAL "")
        cmake_path(SET beside NORMALIZE "${written}")
      else()
        cmake_path(SET beside NORMALIZE "${dir}/${written}")
      endif()
      cmake_path(SET fromroot NORMALIZE "${written}")
      if(EXISTS ${ROOT}/${beside} AND NOT IS_DIRECTORY ${ROOT}/${beside} AND NOT beside MATCHES "^\\.\\./")
        list(APPEND targets "${beside}")
      else()
        list(APPEND targets "${fromroot}")
      endif()
    else()
      string(REGEX REPLACE "//.*" "" rest "${rest}")
      string(STRIP "${rest}" rest)
      list(APPEND macros "#include ${rest}")
    endif()
  endforeach()
  set(inc_${id}_read TRUE PARENT_SCOPE)
  set(inc_${id}_targets "${targets}" PARENT_SCOPE)
  set(inc_${id}_macros "${macros}" PARENT_SCOPE)
endfunction()

set(bad "")
set(macro_why "an include through a macro, which the check cannot follow: write the file's name")
foreach(top IN LISTS tops)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${top}/*)
  foreach(f IN LISTS files)
    # Pictures and other binary files hold no include.
    if(f MATCHES "\\.(png|jpe?g|gif|bmp|ico|ttf|otf|pdf|zip|gz)$")
      continue()
    endif()
    folder_of("${f}" from)
    # The files this one includes, then, through every header outside the checked folders it
    # reaches, the files those include. VIA names that header ("" for the file's own includes).
    set(pending "")
    set(seen "")
    set(via "")
    read_includes("${f}" id)
    while(TRUE)
      set(through "")
      if(NOT via STREQUAL "")
        set(through "; through ${via}")
      endif()
      foreach(m IN LISTS inc_${id}_macros)
        list(APPEND bad "${f} -> ${m} (${macro_why}${through})")
      endforeach()
      foreach(target IN LISTS inc_${id}_targets)
        folder_of("${target}" to)
        if(to STREQUAL "")
          string(REGEX MATCH "^[^/]+" outer "${target}")
          if(NOT EXISTS ${ROOT}/${target} OR IS_DIRECTORY ${ROOT}/${target} OR target MATCHES "^\\.\\./")
            # A system, Qt or generated header: outside the tree.
            if(outer STREQUAL "tests" OR outer STREQUAL "tools")
              list(APPEND bad "${f} -> ${target} (into ${outer}/, which product code does not include${through})")
            endif()
            continue()
          endif()
          if(outer STREQUAL "tests" OR outer STREQUAL "tools")
            list(APPEND bad "${f} -> ${target} (into ${outer}/, which product code does not include${through})")
          elseif(outer STREQUAL target)
            list(APPEND bad "${f} -> ${target} (into the root, which product code does not include${through})")
          endif()
          if(NOT target IN_LIST seen)
            list(APPEND seen "${target}")
            list(APPEND pending "${target}")
          endif()
          continue()
        endif()
        if(to STREQUAL from)
          continue()
        endif()
        if(NOT DEFINED row_of_${to} OR NOT DEFINED row_of_${from})
          list(APPEND bad "${f} -> ${target} (a folder the rows do not place${through})")
          continue()
        endif()
        if(row_of_${to} LESS row_of_${from})
          continue()
        endif()
        set(edge "${f} -> ${target}")
        if(NOT edge IN_LIST allowed)
          if(row_of_${to} EQUAL row_of_${from})
            list(APPEND bad "${edge} (same row${through})")
          elseif(through STREQUAL "")
            list(APPEND bad "${edge}")
          else()
            list(APPEND bad "${edge} (through ${via})")
          endif()
        endif()
      endforeach()
      if(NOT pending)
        break()
      endif()
      list(POP_FRONT pending via)
      read_includes("${via}" id)
    endwhile()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "Includes that reach up or across the layers (ARCHITECTURE.md):\n${text}")
endif()

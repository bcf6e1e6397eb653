# The link check itself: small trees in a temporary folder (WORK), each a few sources compiled
# (CXX) into objects laid out as the build lays them out; a use of a symbol defined a row higher
# must fail the check, naming the symbol and both folders, and a tree whose uses all point down
# must pass. Run by ctest (link_rule.check_catches_upward_symbols).
cmake_minimum_required(VERSION 3.20)
set(check ${CMAKE_CURRENT_LIST_DIR}/CheckLinkLayers.cmake)
file(REMOVE_RECURSE ${WORK})

# The planted sources, by name.
set(uses_upper [=[int Upper(); int Lower() { return Upper() + 1; }]=])
set(defines_upper [=[int Upper() { return 2; }]=])
set(uses_lower [=[int Lower(); int Upper() { return Lower() + 2; }]=])
set(defines_lower [=[int Lower() { return 1; }]=])
set(uses_dialog [=[int Dialog(); int ReadSource() { return Dialog(); }]=])
set(defines_dialog [=[int Dialog() { return 3; }]=])
set(makes_doc [=[struct Doc { virtual ~Doc(); virtual int Next() const; }; Doc* Make() { return new Doc; }]=])
set(defines_doc [=[struct Doc { virtual ~Doc(); virtual int Next() const; }; Doc::~Doc() {} int Doc::Next() const { return 1; }]=])
set(inline_twice [=[inline int Shared() { return 4; } int Use() { return Shared(); }]=])
set(other [=[int Other() { return 5; }]=])
set(inline_again [=[inline int Shared() { return 4; } int UseToo() { return Shared(); }]=])

# name | fail or pass | text the failure names | sources (path=source name, comma-separated; a
# path after ~ is written but not compiled, as a source of a target the check is not given) |
# the sources compiled as one unity batch (comma-separated; the rest alone)
set(cases
  "upward|fail|model uses Upper() defined in print|model/Lower.cpp=uses_upper,print/Upper.cpp=defines_upper|"
  "to_ui_row|fail|data uses Dialog() defined in print/ui|data/Source.cpp=uses_dialog,print/ui/frmDialog.cpp=defines_dialog|"
  "vtable|fail|model uses vtable for Doc defined in print|model/Doc.cpp=makes_doc,print/Doc_print.cpp=defines_doc|"
  "from_batch|fail|model uses Upper() defined in print|model/Lower.cpp=uses_upper,model/Other.cpp=other,print/Upper.cpp=defines_upper|model/Lower.cpp,model/Other.cpp"
  "mixed_batch|fail|several folders (model, print)|model/Lower.cpp=uses_upper,print/Upper.cpp=defines_upper|model/Lower.cpp,print/Upper.cpp"
  "same_row|fail|print/ui uses Dialog() defined in printers/ui (same row)|print/ui/frmPrint.cpp=uses_dialog,printers/ui/frmPrinters.cpp=defines_dialog|"
  "same_row_below_ui|fail|printers uses Upper() defined in wizard (same row)|printers/Lower.cpp=uses_upper,wizard/Upper.cpp=defines_upper|"
  "unread_source|fail|app/main.cpp: a source whose object the check does not read|model/Lower.cpp=uses_lower,~app/main.cpp=defines_lower|"
  "same_folder|pass||print/ui/frmPrint.cpp=uses_dialog,print/ui/frmPreview.cpp=defines_dialog|"
  "weak_copies_same_row|pass||printers/Use.cpp=inline_twice,wizard/UseToo.cpp=inline_again|"
  "down|pass||print/Upper.cpp=uses_lower,model/Lower.cpp=defines_lower|"
  "down_batch|pass||print/Upper.cpp=uses_lower,model/Lower.cpp=defines_lower|print/Upper.cpp"
  "weak_copies|pass||app/Use.cpp=inline_twice,core/UseToo.cpp=inline_again|"
)

set(failures "")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 name)
  list(GET parts 1 expect)
  list(GET parts 2 fragment)
  list(GET parts 3 sources)
  list(GET parts 4 batch)
  string(REPLACE "," ";" sources "${sources}")
  string(REPLACE "," ";" batch "${batch}")
  set(root ${WORK}/${name}/src)
  set(objdir ${WORK}/${name}/build/CMakeFiles/t.dir)
  set(objects "")
  set(batch_includes "")
  foreach(s IN LISTS sources)
    string(REGEX REPLACE "=.*" "" path "${s}")
    string(REGEX REPLACE ".*=" "" text "${s}")
    set(compiled TRUE)
    if(path MATCHES "^~")
      string(SUBSTRING "${path}" 1 -1 path)
      set(compiled FALSE)
    endif()
    file(WRITE ${root}/${path} "${${text}}\n")
    if(NOT compiled)
      continue()
    elseif(path IN_LIST batch)
      string(APPEND batch_includes "#include \"${root}/${path}\"\n")
    else()
      list(APPEND objects ${root}/${path}=${objdir}/${path}.o)
    endif()
  endforeach()
  if(batch_includes)
    file(WRITE ${objdir}/Unity/unity_0_cxx.cxx "${batch_includes}")
    list(APPEND objects ${objdir}/Unity/unity_0_cxx.cxx=${objdir}/Unity/unity_0_cxx.cxx.o)
  endif()
  set(list_text "")
  foreach(o IN LISTS objects)
    string(REGEX REPLACE "=.*" "" src "${o}")
    string(REGEX REPLACE ".*=" "" obj "${o}")
    get_filename_component(odir ${obj} DIRECTORY)
    file(MAKE_DIRECTORY ${odir})
    execute_process(COMMAND ${CXX} -std=c++20 -c ${src} -o ${obj} RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${name}: the planted source ${src} does not compile: ${err}")
    endif()
    string(APPEND list_text ". ${obj}\n")
  endforeach()
  file(WRITE ${WORK}/${name}/objects.txt "${list_text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DOBJECTS=${WORK}/${name}/objects.txt -DROOT=${root}
                          -DBINARY=${WORK}/${name}/build -DNM=${NM} -DCXXFILT=c++filt -P ${check}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expect STREQUAL "fail")
    if(rc EQUAL 0)
      list(APPEND failures "${name}: the check passed")
    else()
      string(FIND "${out}" "${fragment}" at)
      if(at EQUAL -1)
        list(APPEND failures "${name}: the check failed without naming \"${fragment}\":\n${out}")
      endif()
    endif()
  elseif(NOT rc EQUAL 0)
    list(APPEND failures "${name}: the check failed:\n${out}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "The link check missed:\n${text}")
endif()

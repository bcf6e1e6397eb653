# The layer check itself: small trees in a temporary folder (WORK), each with one planted
# include; every form of an upward or sideways include must fail the check, and a tree whose
# includes all point down (in each form) must pass. Run by ctest (layer_rule.check_catches_each_form).
set(check ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PlantedCases.cmake)
file(REMOVE_RECURSE ${WORK})

# The headers every tree holds, so an include beside the including file resolves as it would.
set(headers
  platform/Vb.h core/Trace.h core/ui/CoreForm.h model/classAtom.h design/classDesigner.h
  data/classEDS.h data/criteria/ui/frmFilter.h print/classLayout.h print/ui/frmPrint.h
  printers/zpl/classZPL.h wizard/LabelWizardModel.h wizard/ui/frmLabelWizard.h app/frmMain.h
)

# name | including file | its text | expected result (fail or pass) | a second file | its text.
# The second file, where there is one, is a header the first reaches (outside the checked folders).
set(cases
  "root_quoted|model/classAtom_move.cpp|#include \"design/classDesigner.h\"|fail"
  "angle|model/classAtom_move.cpp|#include <design/classDesigner.h>|fail"
  "dotdot|model/classAtom_move.cpp|#include \"../design/classDesigner.h\"|fail"
  "dotdot_nested|printers/zpl/classZPL.cpp|#include \"../../wizard/LabelWizardModel.h\"|fail"
  "beside_ui|print/PrintOne.cpp|#include \"ui/frmPrint.h\"|fail"
  "core_to_core_ui|core/Trace.cpp|#include \"core/ui/CoreForm.h\"|fail"
  "print_to_wizard|print/PrintOne.cpp|#include \"wizard/LabelWizardModel.h\"|fail"
  "same_row|wizard/LabelWizardModel.cpp|#include \"printers/zpl/classZPL.h\"|fail"
  "ui_to_app|print/ui/frmPrint.cpp|#include \"app/frmMain.h\"|fail"
  "nested_ui_to_app|data/criteria/ui/frmFilter.cpp|#include <app/frmMain.h>|fail"
  "spaced|model/classAtom.cpp|  #  include \"print/classLayout.h\"|fail"
  "down_root|print/PrintOne.cpp|#include \"model/classAtom.h\"|pass"
  "down_angle|app/frmMain.cpp|#include <wizard/ui/frmLabelWizard.h>|pass"
  "down_dotdot|data/criteria/ui/frmFilter.cpp|#include \"../../classEDS.h\"|pass"
  "own_beside|print/PrintOne.cpp|#include \"classLayout.h\"|pass"
  "ui_to_own_core|print/ui/frmPrint.cpp|#include \"../classLayout.h\"|pass"
  "outside|model/classAtom.cpp|#include <QString>|pass"
  "inc_file|model/classAtom_parts.inc|#include \"design/classDesigner.h\"|fail"
  "hpp_file|print/PrintOne.hpp|#include \"wizard/LabelWizardModel.h\"|fail"
  "no_extension|core/Tables|#include \"model/classAtom.h\"|fail"
  "continued|model/classAtom.cpp|#include \\\n  \"design/classDesigner.h\"|fail"
  "continued_hash|model/classAtom.cpp|# \\\ninclude <design/classDesigner.h>|fail"
  "comment_inside|model/classAtom.cpp|#include /* the designer */ \"design/classDesigner.h\"|fail"
  "comment_before|model/classAtom.cpp|/* the designer */ #/**/include \"design/classDesigner.h\"|fail"
  "digraph|model/classAtom.cpp|%:include \"design/classDesigner.h\"|fail"
  "include_next|model/classAtom.cpp|#include_next <design/classDesigner.h>|fail"
  "macro|model/classAtom.cpp|#define DESIGNER \"design/classDesigner.h\"\n#include DESIGNER|fail"
  "macro_down|print/PrintOne.cpp|#define ATOM <model/classAtom.h>\n#include ATOM|fail"
  "into_tests|model/classAtom.cpp|#include \"tests/common/TestEnv.h\"|fail|tests/common/TestEnv.h|#pragma once"
  "into_tools|core/Trace.cpp|#include \"../tools/Shim.h\"|fail|tools/Shim.h|#pragma once"
  "into_root|model/classAtom.cpp|#include \"Shim.h\"|fail|Shim.h|#pragma once"
  "through_tests|model/classAtom.cpp|#include \"platform/Vb.h\"\n#include \"tests/common/Shim.h\"|fail|tests/common/Shim.h|#include \"design/classDesigner.h\""
  "through_outside|model/classAtom.cpp|#include \"share/Shim.h\"|fail|share/Shim.h|#include \"../design/classDesigner.h\""
  "through_outside_twice|model/classAtom.cpp|#include \"share/Shim.h\"|fail|share/Shim.h|#include \"Shim2.h\"\n#include \"Shim.h\""
  "through_outside_macro|model/classAtom.cpp|#include \"share/Shim.h\"|fail|share/Shim.h|#include SOMEWHERE"
  "through_outside_down|print/PrintOne.cpp|#include \"share/Shim.h\"|pass|share/Shim.h|#include \"model/classAtom.h\""
  "continued_down|print/PrintOne.cpp|#include \\\n\"model/classAtom.h\"|pass"
  "commented_out|model/classAtom.cpp|// #include \"design/classDesigner.h\"|pass"
)

# Every tree holds the headers, and the second file of its case.
function(plant_headers root parts)
  foreach(h IN LISTS headers)
    file(WRITE ${root}/${h} "#pragma once\n")
  endforeach()
  list(LENGTH parts n)
  if(n GREATER 4)
    list(GET parts 4 second)
    list(GET parts 5 second_text)
    file(WRITE ${root}/${second} "${second_text}\n")
    # through_outside_twice: the second header reaches a third, which reaches up.
    file(WRITE ${root}/share/Shim2.h "#include <design/classDesigner.h>\n")
  endif()
endfunction()

# An include that goes through a header outside the checked folders names that header.
function(names_the_header name err missing)
  if(name MATCHES "^through_" AND NOT err MATCHES "through (share|tests/common)/")
    set(${missing} "the check did not name the header the include goes through" PARENT_SCOPE)
  endif()
endfunction()

# A tree with every header and no planted include passes.
foreach(h IN LISTS headers)
  file(WRITE ${WORK}/clean/${h} "#pragma once\n")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK}/clean -P ${check} RESULT_VARIABLE rc ERROR_VARIABLE err)
set(failures "")
if(NOT rc EQUAL 0)
  set(failures "clean tree: ${err}")
endif()

veltrane_run_planted_cases(${check} " -> " CASES ${cases} SETUP plant_headers EXPECT names_the_header TAIL "int x;\n"
                           FAILURES ${failures})

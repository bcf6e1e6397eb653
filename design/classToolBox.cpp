#include "design/classToolBox.h"

#include "core/AppState.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/modVeltraneCommon.h"
#include "design/classDesigner.h"
#include "design/classUndo.h"
#include "model/classAtomCol.h"
#include "platform/ServiceHook.h"
#include "text/classPtResource.h"

int16_t g_nToolChangeDepth = 0;
bool g_bPropRefreshHold = false;

namespace {
// Part of the program-state reset: no tool change under way.
const bool g_resets = (Services::OnReset([] {
                           g_nToolChangeDepth = 0;
                           g_bPropRefreshHold = false;
                       }),
                       true);

const QString kProc = QStringLiteral("classToolBox::SetAtomState()");

// The current document's designer sets the pointer of the active surface.
void setCursor(int16_t nPointer)
{
    if (auto* designer = CurrentDocument::Designer())
        designer->SetMousePtr(nPointer);
}

// The tool's hint: the click-and-drag text for the shapes, the click text for text, barcode and
// picture, each followed by a blank and the kind word.
QString hint(int16_t nTool)
{
    const QString s = g_objPtResource.Text(nTool <= 4 ? QStringLiteral("ID_CLS_TOOLBOX_CLICK_DRAG_TO_INSERT")
                                                      : QStringLiteral("ID_CLS_TOOLBOX_CLICK_TO_INSERT"));
    return s + u' ' + Globals1::fnbAtomStr(nTool);
}

// Runs one step; a failure is reported, the depth of tool changes starts over, and the caller
// goes on with the next step.
template <class F>
void step(F&& f)
{
    if (!classTrace::Guarded(kProc, f))
        g_nToolChangeDepth = 0;
}
}

classToolBox::classToolBox() = default;

classToolBox::~classToolBox()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classToolBox::Terminate()"));
}

void classToolBox::GoingDown()
{
    m_nAtomState = 0;
    setCursor(0);
}

void classToolBox::SetAtomState(int16_t nTool, bool /*bUnused*/, bool bBlankStatus)
{
    if (nTool == 0) {
        step([&] {
            m_nAtomState = 0;
            setCursor(0);
        });
        if (bBlankStatus)
            step([] { modVeltraneCommon::lc_fnStatus(QStringLiteral(" ")); });
        return;
    }
    if (nTool < 1 || nTool > 7)
        return;

    step([] {
        ++g_nToolChangeDepth;
        if (g_nToolChangeDepth < 2) {
            if (auto* bucket = CurrentDocument::Bucket()) {
                g_bPropRefreshHold = true;
                struct Release {
                    ~Release() { g_bPropRefreshHold = false; }
                } release;
                bucket->UnSelectAll(true, 1);
            }
        }
        --g_nToolChangeDepth;
    });
    step([] {
        if (auto* undo = CurrentDocument::UndoStack())
            undo->UndoClear();
    });
    if (nTool == m_nAtomState) {
        m_nAtomState = 0;
        step([] { setCursor(0); });
        step([] { modVeltraneCommon::lc_fnStatus(QStringLiteral(" ")); });
        return;
    }
    m_nAtomState = nTool;
    step([] { setCursor(2); });
    step([&] { modVeltraneCommon::lc_fnStatus(hint(nTool)); });
}

#pragma once
// The common form every shared menu and tool command runs in: the Plivant and label-file editing
// checks, the hourglass on the calling window, the undo history emptied where the command says
// so, the work, the focus back to the calling window and the pointer put back. A step that fails
// is reported under the command's place text and the next step still runs, so the pointer is
// always restored.

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;
class frmChild;

namespace modVeltraneCommon {

struct CommandForm {
    enum class Undo : uint8_t {
        Kept,                  // the history is left alone
        Cleared,               // emptied before the work
        ClearedUnlessPlivant,  // emptied before the work outside Plivant mode
    };
    bool bIgnoredInPlivant = false;    // in Plivant mode the command does nothing and says nothing
    bool bRefusedInEditMode = false;   // in the label-file editing mode it shows that mode's message
    bool bHourglass = false;
    Undo undo = Undo::Kept;
    bool bFocusBack = false;           // the calling window takes the focus after the work
};

// The forms most commands share.
inline constexpr CommandForm kRuns{};
// Editing the objects: nothing in Plivant mode, under the hourglass.
inline constexpr CommandForm kEditing{true, false, true, CommandForm::Undo::Kept, false};
// A dialog that changes the document outside the undo history.
inline constexpr CommandForm kDialog{false, false, true, CommandForm::Undo::ClearedUnlessPlivant, true};

// The place text of a command: "lc_mnuEditCut_Click()", or with a menu array's index
// "lc_mnuAlign_Click(2)".
QString CommandPlace(const char* sName);
QString CommandPlace(const char* sName, int16_t nIndex);

// Runs the work in the form on the calling window (null: no pointer or focus steps). False when
// the command was ignored or refused.
bool lc_RunCommand(QWidget* frm, const QString& sPlace, const CommandForm& form, const std::function<void()>& work);

// The hourglass on a window for the life of the object.
class Hourglass {
public:
    explicit Hourglass(QWidget* w);
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    QWidget* m_w;
};

// Runs one step of a command: a failure is reported under the place text and the caller goes on.
void lc_Step(const QString& sPlace, const std::function<void()>& f);

// The document window's surface draws on its lasting picture; what it did before.
bool lc_AutoRedrawOn(frmChild& frm);
void lc_SetAutoRedraw(frmChild& frm, bool bOn);
// After a dialog over the document: a document with pictures is drawn anew (true); otherwise
// the document window's surface is repainted when bRepaint.
bool lc_RedrawAfterDialog(frmChild& frm, bool bRepaint);

// Empties the undo history of the calling window's document (the current document's when the
// window is no document window).
void lc_UndoClear(QWidget* frm);

}

/*
 * Decides whether an editing key pressed in a text widget belongs to that widget: first by whether
 * the user can type there, then by the key itself.
 */
#include "core/ui/EditKeys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace EditKeys {
bool StaysInEditBox(const QObject* target, const QKeyEvent& key)
{
    // Stays false for a null target and for other types of widget, since qobject_cast gives null
    // for both.
    bool bEditable = false;
    if (const auto* line = qobject_cast<const QLineEdit*>(target))
        bEditable = !line->isReadOnly();
    else if (const auto* text = qobject_cast<const QPlainTextEdit*>(target))
        bEditable = !text->isReadOnly();
    else if (const auto* rich = qobject_cast<const QTextEdit*>(target))
        bEditable = !rich->isReadOnly();
    else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(target))
        bEditable = !spin->isReadOnly();
    else if (const auto* combo = qobject_cast<const QComboBox*>(target))
        bEditable = combo->isEditable();
    // A read-only box does not claim even Copy or Select All.
    if (!bEditable)
        return false;
    // Undo and Redo stay the label's: the window keys give them to the document.
    for (QKeySequence::StandardKey k : {QKeySequence::SelectAll, QKeySequence::Cut, QKeySequence::Copy,
                                        QKeySequence::Paste})
        if (key.matches(k))
            return true;
    return false;
}
}

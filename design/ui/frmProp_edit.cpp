// The properties window's editing: typing, lists, spin buttons, the choosers, Enter and the
// document window's keys. Every edit is applied through the object list by the object's name.

#include "design/ui/frmProp.h"

#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "core/ui/EditKeys.h"
#include "design/PropLayout.h"
#include "design/ui/frmInsertSymbol.h"
#include "design/ui/mod_ObjectSource.h"
#include "model/AtomProtons.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "print/classPrinterMDI.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <cmath>

using namespace PropRows;

namespace {

const QString kName = QStringLiteral("frmProp");

// Rounds to the nearest pixel instead of cutting off the fraction, so 14.6 pixels become 15. The
// horizontal and vertical conversions are separate because the two screen scales need not be
// equal.
int px(double twips) { return int(std::lround(ScreenMetrics::TwipsToPixelsX(twips))); }
int pxY(double twips) { return int(std::lround(ScreenMetrics::TwipsToPixelsY(twips))); }

// isVisibleTo ignores whether the window itself is on screen, so the test also works while the
// window is hidden. A box on a tab page that is not in front counts as not visible, and a null
// control is refused.
bool fnbCanFocus(const QWidget* w, const QWidget* window)
{
    return w && w->isVisibleTo(window) && w->isEnabled();
}

// Must be called from inside a catch block, because the details come from the exception being
// handled at that moment.
void sysError(const QString& sWhat)
{
    classTrace::Current().SysError(kName + sWhat, TraceErr::FromCurrentException());
}

using CommonForm::Hourglass;

}

// Gives -1 for a control without the "propRow" property, which eventFilter takes as "not a row
// control" and passes to the base class.
int16_t frmProp::rowOf(QObject* o) const
{
    const QVariant v = o->property("propRow");
    return v.isValid() ? int16_t(v.toInt()) : int16_t(-1);
}

// ---- events of the row controls ----

bool frmProp::eventFilter(QObject* o, QEvent* e)
{
    // The row control's handler an error is reported under, with the row.
    const char* handler = "eventFilter";
    // No exception may leave an event filter and run into Qt's event loop, so each one is reported
    // here with the handler reached so far and the row. The event then goes on to the base class.
    try {
        if (o == tabProp->tabBar()) {
            if (e->type() == QEvent::FocusIn)
                tabProp_GotFocus();
            return false;
        }
        if (o == cboName) {
            if (e->type() == QEvent::FocusIn)
                HideBtns(true);
            else if (e->type() == QEvent::KeyPress) {
                // The window's keys run first, but the filter still returns false, so the combo
                // box gets the same key as well.
                const auto* k = static_cast<QKeyEvent*>(e);
                Form_KeyDown(k->key(), k->modifiers());
            }
            return false;
        }
        const int16_t r = rowOf(o);
        // The row number is used as an index into the control arrays below, so anything outside 0
        // to kRows - 1 has to leave here.
        if (r < 0 || r >= kRows)
            return QWidget::eventFilter(o, e);
        const int16_t kind = GetEntryKind(r);
        if (o == txtEntry[r]) {
            switch (e->type()) {
            case QEvent::FocusIn: handler = "txtEntry_GotFocus"; txtEntry_GotFocus(r); break;
            case QEvent::FocusOut: handler = "txtEntry_LostFocus"; txtEntry_LostFocus(r); break;
            case QEvent::MouseButtonDblClick: handler = "txtEntry_DblClick"; txtEntry_DblClick(r); return true;
            case QEvent::KeyPress: {
                handler = "txtEntry_KeyDown";
                const auto* k = static_cast<QKeyEvent*>(e);
                // Select All, Undo and the clipboard keys work in the value being typed.
                if (!EditKeys::StaysInEditBox(o, *k))
                    Form_KeyDown(k->key(), k->modifiers());
                // Up and Down change the choice of a list row without dropping the list. They are
                // consumed even when the list is disabled, so the edit box never acts on them.
                if (kind == kEntryList && (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up)) {
                    if (lstEntry[r]->isEnabled()) {
                        if (k->key() == Qt::Key_Down)
                            SelectNextEntry(r);
                        else
                            SelectPrevEntry(r);
                    }
                    return true;
                }
                // Tab moves on; every other key with a character (and Backspace, Delete) types.
                handler = "txtEntry_KeyPress";
                // Tab and Backtab are named because Tab carries a character of its own and would
                // otherwise count as typing. Enter and Escape carry one too and so reach
                // txtEntry_KeyPress, while arrow keys have no text and go straight to the box.
                const bool typing = k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab &&
                                    (!k->text().isEmpty() || k->key() == Qt::Key_Backspace ||
                                     k->key() == Qt::Key_Delete);
                return typing && txtEntry_KeyPress(r, k->key());
            }
            case QEvent::KeyRelease: {
                handler = "txtEntry_KeyUp";
                const auto* k = static_cast<QKeyEvent*>(e);
                // The match waits for the key's release because only then does the box hold the
                // new character. Repeats of a held key are skipped, so the list follows once, when
                // the key comes up.
                if (kind == kEntryList && !k->isAutoRepeat() && !k->text().isEmpty()) {
                    QList<ListEntry> entries;
                    for (int i = 0; i < lstEntry[r]->count(); ++i)
                        entries.append({lstEntry[r]->item(i)->text(), 0});
                    const int i = TypedEntryIndex(entries, txtEntry[r]->text());
                    if (i >= 0 && i != lstEntry[r]->currentRow()) {
                        // The click handler works only when armed. Signals are blocked while the
                        // row is set, so the choice is applied once, by the direct call below, and
                        // not a second time through the list's own signal.
                        m_bIgnoreListClick = false;
                        {
                            const QSignalBlocker block(lstEntry[r]);
                            lstEntry[r]->setCurrentRow(i);
                        }
                        lstEntry_Click(r);
                    }
                }
                break;
            }
            default: break;
            }
            return false;
        }
        if (o == lstEntry[r]) {
            if (e->type() == QEvent::KeyPress) {
                handler = "lstEntry_KeyPress";
                const auto* k = static_cast<QKeyEvent*>(e);
                // Enter and Space confirm the highlighted entry: it is armed, applied and the
                // focus returns to the value box. Escape further down only hides the list and
                // applies nothing.
                if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space) {
                    m_bIgnoreListClick = false;
                    lstEntry_Click(r);
                    if (fnbCanFocus(txtEntry[r], this))
                        txtEntry[r]->setFocus();
                    return true;
                }
                if (k->key() == Qt::Key_Escape) {
                    lstEntry[r]->hide();
                    return true;
                }
            } else if (e->type() == QEvent::FocusOut) {
                handler = "lstEntry_LostFocus";
                lstEntry[r]->hide();
            }
            return false;
        }
        if (o == txtColor[r]) {
            if (e->type() == QEvent::FocusIn) {
                handler = "txtColor_GotFocus";
                HideBtns();
                // The tag must be set before placeButtons, which moves only a button whose tag
                // equals the row, and cmdMore_Click later reads the row from it.
                m_sButtonTag[0] = QString::number(r);
                placeButtons(r);
                // The colour strip does not keep the focus. It hands it to the "..." button, so
                // the keyboard can open the colour chooser at once.
                if (IsRowOnCurrentTab(r)) {
                    cmdMore->show();
                    cmdMore->raise();
                    if (fnbCanFocus(cmdMore, this))
                        cmdMore->setFocus();
                }
            } else if (e->type() == QEvent::MouseButtonDblClick) {
                handler = "txtColor_DblClick";
                m_sButtonTag[0] = QString::number(r);
                cmdMore_Click();
                return true;
            }
            return false;
        }
    } catch (...) {
        sysError(QStringLiteral("::%1(%2)").arg(QLatin1String(handler)).arg(rowOf(o)));
    }
    return QWidget::eventFilter(o, e);
}

// Moves the buttons tagged with this row to the right edge of its value box. They are shared by
// all rows, so each is first given the row's panel as parent, since the box's geometry is in that
// panel's coordinates. Changing the parent hides a widget in Qt, so the caller has to show the
// button afterwards.
void frmProp::placeButtons(int16_t nRow)
{
    QLineEdit* box = txtEntry[nRow];
    QWidget* panel = box->parentWidget();
    const QRect g = box->geometry();
    const int bw = px(PropLayout::kButtonWidth), bh = pxY(PropLayout::kRowHeight);
    const QString row = QString::number(nRow);
    if (m_sButtonTag[0] == row) {
        cmdMore->setParent(panel);
        // QRect::right() is the last pixel inside the box: with left 100 and width 80 it is 179,
        // so the button starts at 180 and touches the box without covering it.
        cmdMore->setGeometry(g.right() + 1, g.top(), bw, bh);
    }
    if (m_sButtonTag[1] == row) {
        cmdList->setParent(panel);
        cmdList->setGeometry(g.right() + 1, g.top(), bw, bh);
    }
    // One tag decides for both spin buttons; txtEntry_GotFocus sets entries 2 and 3 to the same
    // row.
    if (m_sButtonTag[2] == row) {
        // Spin buttons are 15 by 8 pixels, one above the other.
        cmdSpinUp->setParent(panel);
        cmdSpinDn->setParent(panel);
        cmdSpinUp->setGeometry(g.right() + 1, g.top() - pxY(10), 15, 8);
        // With the upper button's top at 20 and its height 8, bottom() is 27 and the lower button
        // starts at 28, directly beneath it.
        cmdSpinDn->setGeometry(g.right() + 1, cmdSpinUp->geometry().bottom() + 1, 15, 8);
    }
}

// Prepares the row for editing in a fixed order: old buttons away, tag set, button placed, then
// shown if the row is on the current tab. At the end it keeps the text as the value that
// txtEntry_LostFocus compares with and restores.
void frmProp::txtEntry_GotFocus(int16_t nRow)
{
    HideBtns();
    const int16_t k = GetEntryKind(nRow);
    const bool onTab = IsRowOnCurrentTab(nRow);
    const QString row = QString::number(nRow);
    if (k == kEntryColor || k == kEntryDialog) {
        m_sButtonTag[0] = row;
        placeButtons(nRow);
        if (onTab) {
            cmdMore->show();
            cmdMore->raise();
            // Tab then goes from the value box to its "..." button before it reaches any other
            // control.
            setTabOrder(txtEntry[nRow], cmdMore);
        }
    } else if (k == kEntrySpin) {
        m_sButtonTag[2] = m_sButtonTag[3] = row;
        placeButtons(nRow);
        if (onTab) {
            cmdSpinUp->show();
            cmdSpinDn->show();
            cmdSpinUp->raise();
            cmdSpinDn->raise();
        }
    } else if (k == kEntryList || k == kEntryYesNo) {
        m_sButtonTag[1] = row;
        placeButtons(nRow);
        QListWidget* l = lstEntry[nRow];
        const QRect g = txtEntry[nRow]->geometry();
        // The list drops one row height below the top of the box and is as wide as the box and its
        // button together. The frame is added twice, for the top and bottom edges, so the last
        // line is not cut.
        l->setGeometry(g.left(), g.top() + pxY(PropLayout::kRowHeight), g.width() + px(PropLayout::kButtonWidth),
                       pxY(fnListLines(nRow) * PropLayout::kRowHeight) + 2 * l->frameWidth());
        // With fewer than two entries there is nothing to choose between, so the drop button stays
        // hidden.
        if (onTab && l->count() >= 2) {
            cmdList->show();
            cmdList->raise();
        }
    }
    // Taken at each focus gain; an edit counts as a change only against this text.
    m_sOldValues[nRow] = txtEntry[nRow]->text();
    // Select the whole text once the click that brought the focus is over.
    QLineEdit* box = txtEntry[nRow];
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus())
            box->selectAll();
    });
}

void frmProp::txtEntry_LostFocus(int16_t nRow)
{
    // Applying an edit rebuilds the rows and can itself take the focus away. Without this check
    // that focus loss would start a second apply inside the first.
    if (m_bInProcessChange || !g_bPropWindowReady)
        return;
    try {
        const int16_t k = GetEntryKind(nRow);
        QLineEdit* box = txtEntry[nRow];
        if (k == kEntryList) {
            QListWidget* l = lstEntry[nRow];
            bool found = false;
            // Typed text has to equal an entry exactly. If it does not, the box returns to the
            // list's current entry; with no current entry the first one is chosen and applied by
            // lstEntry_Click, which is why that path returns early.
            for (int i = 0; i < l->count() && !found; ++i)
                found = l->item(i)->text() == box->text();
            if (!found) {
                m_bIgnoreListClick = false;
                if (l->currentRow() >= 0) {
                    box->setText(l->currentItem()->text());
                } else if (l->count() > 0) {
                    {
                        const QSignalBlocker block(l);
                        l->setCurrentRow(0);
                    }
                    lstEntry_Click(nRow);
                    return;
                }
            }
        } else if (k != kEntryColor && k != kEntryYesNo) {
            // Every row but the prefix and suffix refuses an empty value.
            if (box->text().isEmpty() && !MayBeEmpty(nRow))
                box->setText(m_sOldValues[nRow]);
        }
        // A list without entries or an empty old value can still leave the box empty here; such a
        // value is not applied.
        if (box->text().isEmpty() && !MayBeEmpty(nRow))
            return;
        // Passing through a row without changing it must not apply anything, or each visit would
        // add an undo step.
        if (box->text() == m_sOldValues[nRow])
            return;
        Hourglass busy;
        ProcessChange(nRow);
    } catch (...) {
        // busy has put the pointer back already.
    }
}

// Returns true when the key is to be kept from the edit box. Enter applies the value and moves on;
// Escape puts a list row's current choice back into the box, and in other rows it is only
// swallowed.
bool frmProp::txtEntry_KeyPress(int16_t nRow, int key)
{
    bool bConsume = false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        FocusNextRow(nRow);
        bConsume = true;
    } else if (key == Qt::Key_Escape) {
        if (GetEntryKind(nRow) == kEntryList)
            CopyListChoiceToText(nRow);
        bConsume = true;
    }
    // The value rows take typed characters only while they hold a fixed value.
    if (nRow == 6 || nRow == 16 || nRow == 49 || (nRow >= 42 && nRow <= 44)) {
        classAtom* a = GetSelectedAtomID() == -1 ? nullptr : chosenAtom();
        // Without a chosen object there is no value source to ask, so only the Enter and Escape
        // result counts.
        if (!a)
            return bConsume;
        if (nRow == 6)
            bConsume = bConsume || a->GetSVType() != 0;
        else if (nRow == 16 || nRow == 49)
            bConsume = bConsume || a->GetSVType() != 0 || a->Is_SubS_Member();
        else
            bConsume = bConsume || a->GetProton_SVType(nRow, bucket()) != 0;
    }
    return bConsume;
}

void frmProp::txtEntry_DblClick(int16_t nRow)
{
    const int16_t k = GetEntryKind(nRow);
    if (k == kEntryList || k == kEntryYesNo) {
        SelectNextEntry(nRow);
    } else if (k == kEntryColor || k == kEntryDialog) {
        m_sButtonTag[0] = QString::number(nRow);
        cmdMore_Click();
    }
}

// ---- lists ----

void frmProp::lstEntry_Click(int16_t nRow)
{
    QListWidget* l = lstEntry[nRow];
    // The flag tells a user's choice from a row change made by code. Callers clear it just before
    // the click they mean, and any other call falls through without applying.
    if (!m_bIgnoreListClick && l) {
        try {
            l->hide();
            if (l->currentRow() >= 0) {
                txtEntry[nRow]->setText(l->currentItem()->text());
                Hourglass busy;
                ProcessChange(nRow);
                // Renewed after the apply, so the focus loss that follows sees no difference and
                // does not apply the same value again.
                m_sOldValues[nRow] = txtEntry[nRow]->text();
            }
        } catch (...) {
            sysError(QStringLiteral("::lstEntry_Click(%1)").arg(nRow));
        }
    }
    // One arming serves one click.
    m_bIgnoreListClick = true;
}

// Shared by the Down key and the double click on list and yes/no rows. When NextIndex gives no
// row, or the current one, nothing is applied.
void frmProp::SelectNextEntry(int16_t nRow)
{
    QListWidget* l = lstEntry[nRow];
    const int i = NextIndex(l->currentRow(), l->count());
    m_bIgnoreListClick = false;
    if (i >= 0 && i != l->currentRow()) {
        {
            const QSignalBlocker block(l);
            l->setCurrentRow(i);
        }
        lstEntry_Click(nRow);
    }
}

void frmProp::SelectPrevEntry(int16_t nRow)
{
    QListWidget* l = lstEntry[nRow];
    const int i = PrevIndex(l->currentRow(), l->count());
    m_bIgnoreListClick = false;
    if (i >= 0 && i != l->currentRow()) {
        {
            const QSignalBlocker block(l);
            l->setCurrentRow(i);
        }
        lstEntry_Click(nRow);
    }
}

void frmProp::cmdList_Click()
{
    try {
        // The row comes from the tag set when the value box got the focus. The at() call throws on
        // a number outside the array, which the catch below reports.
        const int16_t r = int16_t(m_sButtonTag[1].toInt());
        QListWidget* l = lstEntry.at(r);
        if (!l)
            return;
        // The list is shown before the focus test, because fnbCanFocus refuses a hidden control.
        l->show();
        if (fnbCanFocus(l, this))
            l->setFocus();
        l->raise();
    } catch (...) {
        sysError(QStringLiteral("::cmdList_Click()"));
    }
}

// ---- applying ----

void frmProp::ProcessChange(int16_t nRow)
{
    // The flag also stops txtEntry_LostFocus while an apply is running. Clear resets it on every
    // way out, including the early returns and exceptions; a flag left set would block all later
    // edits.
    if (m_bInProcessChange)
        return;
    m_bInProcessChange = true;
    struct Clear {
        bool& b;
        ~Clear() { b = false; }
    } clear{m_bInProcessChange};
    if (!g_bPropWindowReady)
        return;
    if (g_bTraceOn)
        classTrace::Current().Log(kName + QStringLiteral("::ProcessChange"));
    const QString name = chosenName();
    switch (GetEntryKind(nRow)) {
    case kEntryList: {
        QListWidget* l = lstEntry[nRow];
        if (!l || l->currentRow() < 0)
            return;
        // Some rows send the number stored with the entry, the others its position. An entry at
        // position 2 with stored number 9 sends 9 in the first case and 2 in the second. The
        // list's current row decides, not the text in the box, so the two must agree before this
        // call.
        const int32_t v = SelectsByItemData(nRow) ? l->currentItem()->data(Qt::UserRole).toInt() : l->currentRow();
        SetPropChangeType(0);
        if (m_applier.numChange)
            m_applier.numChange(name, nRow, int16_t(v), 0, 0);
        else if (classAtomCol* b = bucket())
            b->PropNumChange(name, nRow, int16_t(v), 0, 0);
        if (nRow == 22)
            PositionControls();
        break;
    }
    case kEntryYesNo: {
        QListWidget* l = lstEntry[nRow];
        // Yes/no is decided by comparing with the translated word for True, so the list must be
        // filled from the same resource. True is sent as -1, Visual Basic's value for it, and a
        // missing choice counts as False.
        const bool bTrue = l && l->currentRow() >= 0 &&
                           l->currentItem()->text() == g_objPtResource.Text(QStringLiteral("ID_TRUE_WORD"));
        SetPropChangeType(0);
        if (m_applier.numChange)
            m_applier.numChange(name, nRow, bTrue ? -1 : 0, 0, 0);
        else if (classAtomCol* b = bucket())
            b->PropNumChange(name, nRow, bTrue ? -1 : 0, 0, 0);
        break;
    }
    case kEntryText:
    case kEntryDialog:
    case kEntrySpin: {
        // A Bar code tab copy stands for the row it copies.
        const int16_t src = TwinSource(nRow);
        // The copied row's box gets the text too, because the value to apply is read from there
        // and sent under that row's number.
        if (src != nRow)
            txtEntry[src]->setText(txtEntry[nRow]->text());
        const QString text = TextToApply(src, txtEntry[src]->text());
        if (GetSelectedAtomID() == -1)
            return;
        classAtom* a = chosenAtom();
        if (!a)
            return;
        // A picture or text value that comes from another source is not overwritten by the text
        // shown in its row. txtEntry_KeyPress blocks typing under a similar condition.
        if (src == 6 && a->GetSVType() != 0)
            return;
        if (src == 16 && (a->GetSubSMode() != -1 || a->GetSVType() != 0))
            return;
        SetPropChangeType(0);
        if (m_applier.txtChange)
            m_applier.txtChange(name, src, text);
        else if (classAtomCol* b = bucket())
            b->PropTxtChange(name, src, text);
        break;
    }
    default: break;
    }
}

void frmProp::cmdSpin_Click(bool bUp)
{
    try {
        // Entry 2 holds the row for both buttons. The new value is not worked out here: only the
        // row, the object's name and the direction are passed on.
        const int16_t r = int16_t(m_sButtonTag[2].toInt());
        SetPropChangeType(0);
        if (m_applier.spin)
            m_applier.spin(r, chosenName(), bUp);
        else if (classAtomCol* b = bucket())
            b->PropChangeSpin(r, chosenName(), bUp);
        // The pressed button keeps the focus for the next click.
        cmdSpinUp->show();
        // The apply has the window rebuilt, which can hide the buttons, so both are shown again
        // before one is given the focus.
        cmdSpinDn->show();
        QToolButton* b = m_sSpinTag == QStringLiteral("Up") ? cmdSpinUp : cmdSpinDn;
        if (fnbCanFocus(b, this))
            b->setFocus();
    } catch (...) {
        sysError(bUp ? QStringLiteral("::cmdSpinUp_Click()") : QStringLiteral("::cmdSpinDn_Click()"));
    }
}

// ---- the "..." button and its choosers ----

void frmProp::cmdMore_Click()
{
    try {
        // The tag is compared as text, so an empty tag matches no row, although toInt would turn
        // it into row 0. A row without a branch here does nothing.
        const QString tag = m_sButtonTag[0];
        const int16_t r = int16_t(tag.toInt());
        if (tag == QStringLiteral("16") || tag == QStringLiteral("49")) {
            Show_myTBC(2);
        } else if (tag == QStringLiteral("6")) {
            ShowPicFile(r);
        } else if (tag == QStringLiteral("51") || tag == QStringLiteral("52")) {
            InsertBcCharacter(r);
        } else if (tag == QStringLiteral("14") || tag == QStringLiteral("10")) {
            CheckColor(r);
        } else if (tag == QStringLiteral("20")) {
            ShowFonts();
        } else if (tag == QStringLiteral("42") || tag == QStringLiteral("43") || tag == QStringLiteral("44")) {
            ShowMaxicodeSrc(r);
        }
    } catch (...) {
        sysError(QStringLiteral("::cmdMore_Click()"));
    }
}

void frmProp::Show_myTBC(int16_t nFocus)
{
    const int32_t id = GetSelectedAtomID();
    const classAtomCol* b = bucket();
    int16_t nErr = 0;
    // The object is looked up by its number here, not by name. If that fails, no dialog opens and
    // only a trace entry is written.
    if (classAtom* a = id == -1 || !b ? nullptr : b->GetAtomRfr(id, nErr, false)) {
        mod_ObjectSource::ShowObjectSourceDlg(nFocus, a, CurrentDocument::UndoStack(), true, 1);
        return;
    }
    if (g_bTraceOn)
        classTrace::Current().Log(kName + QStringLiteral("::Show_myTBC() clsBucket.GetAtomRfr() returned an error for atomname='") +
                                  cboName->currentText() + u'\'');
}

void frmProp::ShowPicFile(int16_t)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kName + QStringLiteral("::ShowPicFile"));
    if (classAtom* a = GetSelectedAtomID() == -1 ? nullptr : chosenAtom())
        mod_ObjectSource::ShowObjectSourceDlg(1, a, CurrentDocument::UndoStack(), true, 1);
}

void frmProp::ShowMaxicodeSrc(int16_t nRow)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kName + QStringLiteral("::ShowMaxicodeSrc()"));
    classAtom* a = GetSelectedAtomID() == -1 ? nullptr : chosenAtom();
    classAtomCol* b = bucket();
    if (!a || !b)
        return;
    AtomProtons::ShowProtonSource(*b, nRow, *a);
    // The dialog may have given the sub-value another source: the row shows it.
    FillRowValue(*a, nRow);
}

void frmProp::CheckColor(int16_t nRow)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kName + QStringLiteral("::CheckColor"));
    QFrame* strip = txtColor[nRow];
    if (!strip)
        return;
    // The strip keeps its colour as a signed number in a property, while the chooser works with an
    // unsigned one, hence the casts in both directions.
    const uint32_t c = uint32_t(strip->property("vbColor").toInt());
    const std::optional<uint32_t> chosen = DialogService::Current().ChooseColor(c);
    // Cancelling, or choosing the colour already set, ends here and leaves no undo step.
    if (!chosen || *chosen == c)
        return;
    strip->setProperty("vbColor", int32_t(*chosen));
    SetPropChangeType(0);
    // A colour travels in the 32-bit argument because it does not fit the 16-bit one: white is
    // 16777215, far above 32767.
    if (m_applier.numChange)
        m_applier.numChange(chosenName(), nRow, 0, int32_t(*chosen), 0);
    else if (classAtomCol* b = bucket())
        b->PropNumChange(chosenName(), nRow, 0, int32_t(*chosen), 0);
}

void frmProp::ShowFonts()
{
    classAtom* a = GetSelectedAtomID() == -1 ? nullptr : chosenAtom();
    if (!a)
        return;
    FontChoice f;
    f.name = a->GetFontName();
    f.size = a->GetFontSize();
    f.bold = a->GetFontBold();
    f.italic = a->GetFontItalic();
    f.strikeOut = a->GetFontStrike();
    f.underline = a->GetFontUnder();
    f.color = uint32_t(a->GetForeColor());
    const std::optional<FontChoice> chosen = DialogService::Current().ChooseFont(f);
    if (!chosen)
        return;
    // Only a font the document's printer has.
    const classPrinterMDI* printer = CurrentDocument::Printer();
    // The check comes before the first setter, so a refused font leaves the object untouched.
    // Without a printer the check is skipped and any font is accepted.
    if (printer && !printer->IsValidFont(chosen->name)) {
        DialogService::Current().MsgBox(g_objPtResource.Text(QStringLiteral("ID_FRM_PROP2_FONT_INVALID_FOR_PRINTER")),
                                        Vb::vbInformation,
                                        g_objPtResource.Text(QStringLiteral("ID_FRM_PROP2_INVALID_FONT")));
        return;
    }
    a->SetFontName(chosen->name, false);
    // The size is stored as a whole number. In the default rounding mode nearbyint takes halves to
    // the even neighbour, so 10.5 becomes 10 and 11.5 becomes 12.
    a->SetFontSize(int16_t(std::nearbyint(chosen->size)));
    a->SetFontBold(chosen->bold);
    a->SetFontItalic(chosen->italic);
    a->SetFontStrike(chosen->strikeOut);
    a->SetFontUnder(chosen->underline);
    SetPropChangeType(0);
    // The font attributes were set directly on the object. This last call sends the colour as row
    // 10 through the object list, whose redraw and rebuild then also show the new font, so it has
    // to follow the setters.
    if (m_applier.numChange)
        m_applier.numChange(chosenName(), 10, 0, int32_t(chosen->color), 0);
    else if (classAtomCol* b = bucket())
        b->PropNumChange(chosenName(), 10, 0, int32_t(chosen->color), 0);
}

void frmProp::InsertBcCharacter(int16_t nRow)
{
    classAtom* a = GetSelectedAtomID() == -1 ? nullptr : chosenAtom();
    if (!a)
        return;
    int16_t nCode = 0;
    if (!InsertSymbol::PickSymbol(Globals1::fnbBcSymDLLConvert(a->GetBcSym()), nCode, this))
        return;
    // Only the low byte of the code is used, read as unsigned: -23 gives character 233. The
    // character goes in at the cursor and replaces a selection, then the whole text is applied at
    // once.
    txtEntry[nRow]->insert(QString(QChar(ushort(uint8_t(nCode)))));
    SetPropChangeType(0);
    const QString name = a->GetName();
    if (m_applier.txtChange)
        m_applier.txtChange(name, nRow, txtEntry[nRow]->text());
    else if (classAtomCol* b = bucket())
        b->PropTxtChange(name, nRow, txtEntry[nRow]->text());
}

// ---- focus ----

void frmProp::FocusNextRow(int16_t nRow)
{
    // The row's value is applied before the focus moves on: the apply rebuilds the rows, and a
    // rebuild in the middle of a focus change sends the focus elsewhere.
    if (nRow >= 0 && nRow < kRows && txtEntry[nRow] && txtEntry[nRow]->hasFocus())
        txtEntry_LostFocus(nRow);
    const int16_t tab = int16_t(tabProp->currentIndex());
    const FocusOrder f = NextRows(tab, nRow);
    // The candidates are tried in order and the first box that is visible and enabled wins, so
    // hidden or disabled rows are stepped over.
    for (int16_t r : f.rows)
        if (r >= 0 && r < kRows && fnbCanFocus(txtEntry[r], this)) {
            txtEntry[r]->setFocus(Qt::TabFocusReason);
            return;
        }
    if (f.bFirstRowOtherwise)
        FocusFirstRow();
}

void frmProp::FocusFirstRow()
{
    const classAtom* a = GetSelectedAtomID() == -1 ? nullptr : chosenAtom();
    // The order depends on the tab and on the object's type; with no object chosen, type 0 is
    // used. If no candidate can take the focus, it stays where it is.
    for (int16_t r : FirstRows(int16_t(tabProp->currentIndex()), a ? a->GetType() : int16_t(0)))
        if (fnbCanFocus(txtEntry[r], this)) {
            txtEntry[r]->setFocus(Qt::TabFocusReason);
            return;
        }
}

// ---- the document window's keys ----

void frmProp::Form_KeyDown(int key, Qt::KeyboardModifiers mods)
{
    const bool ctrl = mods & Qt::ControlModifier;
    const auto run = [this](const char* item, bool bFocusFirst, bool bFocusAfter) {
        // Without a key target the key does nothing here. The result of runItem is not used, so a
        // disabled menu item passes silently.
        if (m_keys.runItem)
            m_keys.runItem(QString::fromLatin1(item), bFocusFirst, bFocusAfter);
    };
    switch (key) {
    case Qt::Key_F1:
        if (m_keys.help)
            m_keys.help();
        return;
    case Qt::Key_F4:
        // Alt+F4 is left alone so that it can still close the window; F4 without Alt goes to the
        // main window.
        if (!(mods & Qt::AltModifier) && m_keys.focusMain)
            m_keys.focusMain();
        return;
    case Qt::Key_F5: run("mnuRefresh", false, true); return;
    case Qt::Key_F6: run("mnuObjValDef", false, false); return;
    case Qt::Key_F7: run("mnuDataEDS", false, true); return;
    case Qt::Key_F8: run("mnuFilePageSetup", false, true); return;
    case Qt::Key_F9: run("mnuDataView", false, true); return;
    default: break;
    }
    // The function keys above work with or without Ctrl, but the letters below need it. Pressed in
    // a value box, keys such as Ctrl+A or Ctrl+Z arrive here only if EditKeys has not kept them
    // for the box.
    if (!ctrl)
        return;
    switch (key) {
    case Qt::Key_O: run("mnuFileOpen", true, false); break;
    case Qt::Key_S: run("mnuFileSave", true, false); break;
    case Qt::Key_P: run("mnuFilePrint", false, false); break;
    case Qt::Key_Z: run("mnuEditUndo", true, false); break;
    case Qt::Key_Y: run("mnuEditRedo", true, false); break;
    case Qt::Key_A: run("mnuEditSelectAll", true, false); break;
    case Qt::Key_N: run("mnuSelectNext", true, false); break;
    case Qt::Key_J: run("mnuEditFront", true, false); break;
    case Qt::Key_K: run("mnuEditBack", true, false); break;
    default: break;
    }
}

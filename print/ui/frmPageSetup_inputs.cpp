// The Page Setup dialog's layout page: the stock section, the eight value inputs, the lock and
// the commit of the working layout.
#include "print/ui/frmPageSetup.h"

#include "core/AppState.h"
#include "core/CoreMsgBox.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "core/mod_Localization.h"
#include "core/ui/CommonForm.h"
#include "design/classDesigner.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "print/PrintServices.h"
#include "print/classLayout.h"
#include "print/modVeltraneCommon_sts.h"
#include "text/PtText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Caption word and status hint of each input.
constexpr PtId kWord[8] = {PtId::ID_FRM_PAGESET_ACROSS, PtId::ID_FRM_PAGESET_DOWN,  PtId::ID_FRM_PAGESET_WIDTH,
                           PtId::ID_FRM_PAGESET_HEIGHT, PtId::ID_FRM_PAGESET_LEFT,  PtId::ID_FRM_PAGESET_TOP,
                           PtId::ID_FRM_PAGESET_HORZ,   PtId::ID_FRM_PAGESET_VERT};
// Entries follow the input index, as in kWord: 0 across, 1 down, 2 width, 3 height, 4 left, 5 top,
// 6 horizontal space, 7 vertical space. fnValueText, SetTempData and moveMarkersFor switch on the
// same numbers, so a change of order has to be made in all of them together.
constexpr PtId kHint[8] = {PtId::ID_FRM_PAGESET_SPECIFY_NUM_ACROSS,      PtId::ID_FRM_PAGESET_SPECIFY_NUM_DOWN,
                           PtId::ID_FRM_PAGESET_SPECIFY_LABEL_WIDTH,     PtId::ID_FRM_PAGESET_SPECIFY_LABEL_HEIGHT,
                           PtId::ID_FRM_PAGESET_SPECIFY_LEFT_PAGE_MARGIN, PtId::ID_FRM_PAGESET_SPECIFY_TOP_PAGE_MARGIN,
                           PtId::ID_FRM_PAGESET_SPECIFY_HORZ_SPACE,      PtId::ID_FRM_PAGESET_SPECIFY_VERT_SPACE};
// One entry for each pair of inputs: frame f holds inputs 2f and 2f + 1, so entry 2 speaks for
// inputs 4 and 5.
constexpr PtId kFrameHint[4] = {PtId::ID_FRM_PAGESET_SPECIFY_NUM_LABELS, PtId::ID_FRM_PAGESET_SPECIFY_LABEL_SIZE,
                                PtId::ID_FRM_PAGESET_SPECIFY_TOP_LEFT_MARGINS,
                                PtId::ID_FRM_PAGESET_SPECIFY_HORZ_VERT_SPACE};

using CommonForm::MakeNamed;

// Typed text passes through here before Vb::Val, which takes only a period as the decimal sign.
// toScheme is the way back, for numbers about to be shown.
QString toPeriods(const QString& s) { return mod_Localization::TargetLanguage_NumStrConvert(1, s, g_LangSchemeName); }
QString toScheme(const QString& s) { return mod_Localization::TargetLanguage_NumStrConvert(2, s, g_LangSchemeName); }
}

// Builds the page in its locked state: the lock is checked and the eight inputs are hidden, so the
// labels alone carry the values until fnLockInputs(false) shows the inputs.
void frmPageSetup::buildLayoutPage(QWidget* page)
{
    fraLayout = MakeNamed<QGroupBox>(page, QStringLiteral("fraLayout"));
    Label11 = MakeNamed<QLabel>(fraLayout, QStringLiteral("Label11"));
    cboFamily = MakeNamed<QComboBox>(fraLayout, QStringLiteral("cboFamily"));
    Label10 = MakeNamed<QLabel>(fraLayout, QStringLiteral("Label10"));
    cboType = MakeNamed<QComboBox>(fraLayout, QStringLiteral("cboType"));
    Label9 = MakeNamed<QLabel>(fraLayout, QStringLiteral("Label9"));
    txtDesc = MakeNamed<QLineEdit>(fraLayout, QStringLiteral("txtDesc"));
    // The description pair is hidden but keeps its place in row 2 of the grid, next to cmdDelete.
    Label9->hide();
    txtDesc->hide();
    Label11->setBuddy(cboFamily);
    Label10->setBuddy(cboType);
    Label9->setBuddy(txtDesc);
    cmdNew = MakeNamed<QPushButton>(fraLayout, QStringLiteral("cmdNew"));
    cmdSave = MakeNamed<QPushButton>(fraLayout, QStringLiteral("cmdSave"));
    cmdDelete = MakeNamed<QPushButton>(fraLayout, QStringLiteral("cmdDelete"));
    cmdSave->setEnabled(false);
    cboFamily->setMinimumContentsLength(18);
    cboType->setMinimumContentsLength(18);
    cboFamily->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* lg = new QGridLayout(fraLayout);
    lg->addWidget(Label11, 0, 0);
    lg->addWidget(cboFamily, 0, 1);
    lg->addWidget(cmdNew, 0, 2);
    lg->addWidget(Label10, 1, 0);
    lg->addWidget(cboType, 1, 1);
    lg->addWidget(cmdSave, 1, 2);
    lg->addWidget(Label9, 2, 0);
    lg->addWidget(txtDesc, 2, 1);
    lg->addWidget(cmdDelete, 2, 2);
    lg->setColumnStretch(1, 1);

    auto* inputs = new QGridLayout;
    // The four frames form a square: frame 1 goes to row 0, column 1 and frame 2 to row 1, column
    // 0. Each gets its grid here because the next loop fetches it through frame->layout() and
    // casts it without a test.
    for (int f = 0; f < 4; ++f) {
        fraInput[size_t(f)] = MakeNamed<QGroupBox>(page, QStringLiteral("fraInput(%1)").arg(f));
        auto* g = new QGridLayout(fraInput[size_t(f)]);
        g->setVerticalSpacing(4);
        inputs->addWidget(fraInput[size_t(f)], f / 2, f % 2);
    }
    for (int i = 0; i < 8; ++i) {
        QGroupBox* frame = fraInput[size_t(fnInputFrame(i))];
        lblInput[size_t(i)] = MakeNamed<QLabel>(frame, QStringLiteral("lblInput(%1)").arg(i));
        txtInput[size_t(i)] = MakeNamed<QLineEdit>(frame, QStringLiteral("txtInput(%1)").arg(i));
        QLineEdit* t = txtInput[size_t(i)];
        // The divisions are in integers: a length input is 43 + 8 = 51 wide, a count input 37 + 8
        // = 45.
        t->setFixedWidth(IsAReal(i) ? 655 / 15 + 8 : 555 / 15 + 8);
        t->hide();
        lblInput[size_t(i)]->setBuddy(t);
        lblInput[size_t(i)]->setMinimumWidth(120);
        auto* g = static_cast<QGridLayout*>(frame->layout());
        // The parity of the index gives the row in the frame: input 5 belongs to frame 2 and lies
        // in its row 1, below input 4.
        g->addWidget(lblInput[size_t(i)], i % 2, 0);
        g->addWidget(t, i % 2, 1);
        // Both the input and its label are watched by eventFilter. The label needs it for the
        // hint, as it is the only one of the two that can be pointed at while the layout is
        // locked.
        t->installEventFilter(this);
        lblInput[size_t(i)]->installEventFilter(this);
        // A change only notes which input it was. The text is read later, by timerInput_Timer, so
        // a half-typed number does not redraw the preview at each key. Text set by the program
        // comes through here as well.
        connect(t, &QLineEdit::textChanged, this, [this, i] { m_nInputIndex = i; });
    }
    chkBorderRounded = MakeNamed<QCheckBox>(page, QStringLiteral("chkBorderRounded"));
    chkLock = MakeNamed<QCheckBox>(page, QStringLiteral("chkLock"));
    chkLock->setChecked(true);
    auto* checks = new QHBoxLayout;
    checks->addWidget(chkBorderRounded);
    checks->addStretch();
    checks->addWidget(chkLock);
    auto* v = new QVBoxLayout(page);
    v->addWidget(fraLayout);
    v->addLayout(inputs);
    v->addLayout(checks);
    v->addStretch();
}

// Inputs 2 to 7 are lengths with decimals, 0 and 1 are whole counts. The answer sets the width of
// the input and tells timerInput_Timer whether the decimal sign has to be converted.
bool frmPageSetup::IsAReal(int Index) { return Index >= 2 && Index <= 7; }

// Integer division pairs the inputs, so 6 and 7 both give frame 3. An index outside 0 to 7 gives
// frame 0, which keeps the result valid as an index into fraInput.
int16_t frmPageSetup::fnInputFrame(int Index) { return Index >= 0 && Index <= 7 ? int16_t(Index / 2) : int16_t(0); }

// Gives the working value as the dialog shows it, in the labels when locked and in the inputs when
// not. ValuesToForm also compares an input with this text to see whether it is up to date, so both
// uses depend on one format.
QString frmPageSetup::fnValueText(int Index) const
{
    const PageSetupValues& v = m_values;
    // A count of zero or more gets a leading space in the place of the sign: 3 becomes " 3" and -1
    // stays "-1". Vb::Val skips the space when the text is read back.
    auto count = [](int16_t n) { return n >= 0 ? u' ' + QString::number(n) : QString::number(n); };
    switch (Index) {
    case 0: return count(v.nAcross);
    case 1: return count(v.nDown);
    // The format keeps at least one decimal and at most three: 4 shows as 4.0 and 2.12345 as
    // 2.123. The decimal sign is changed to the scheme's afterwards, since Format delivers it with
    // a period.
    case 2: return toScheme(Vb::Format(double(v.fLabelWidth), QStringLiteral("##0.0##")));
    case 3: return toScheme(Vb::Format(double(v.fLabelHeight), QStringLiteral("##0.0##")));
    case 4: return toScheme(Vb::Format(double(v.fMarginLeft), QStringLiteral("##0.0##")));
    case 5: return toScheme(Vb::Format(double(v.fMarginTop), QStringLiteral("##0.0##")));
    case 6: return toScheme(Vb::Format(double(v.fSpaceHorz), QStringLiteral("##0.0##")));
    case 7: return toScheme(Vb::Format(double(v.fSpaceVert), QStringLiteral("##0.0##")));
    default: return QStringLiteral(" 0");
    }
}

QString frmPageSetup::fnInputCaption(int Index) const
{
    // Keeps the index inside kWord; any other number gives an empty caption.
    if (Index < 0 || Index > 7)
        return {};
    return u' ' + PtText(kWord[Index]) + mod_Chars::LocalizedColon();
}

void frmPageSetup::ShowValueCaption(int Index)
{
    lblInput[size_t(Index)]->setText(fnInputCaption(Index) + QStringLiteral("  ") + fnValueText(Index));
}

// Brings the page in line with m_values after they have changed. Which widgets are written depends
// on chkLock alone: labels with caption and value when it is checked, the text of the inputs when
// it is not.
void frmPageSetup::ValuesToForm()
{
    if (chkLock->isChecked()) {
        for (int i = 0; i < 8; ++i)
            ShowValueCaption(i);
        return;
    }
    m_bValuesLoading = true;
    // Only an input whose text differs is written, because setText clears the selection, moves the
    // cursor and drops the undo history even for equal text. The test is on the text, not the
    // number, so a typed 2.50 is rewritten as 2.5.
    for (int i = 0; i < 8; ++i)
        if (txtInput[size_t(i)]->text() != fnValueText(i))
            txtInput[size_t(i)]->setText(fnValueText(i));
    m_bValuesLoading = false;
}

// Switches between values in the labels and values in the inputs. It does not touch chkLock, and
// chkLock must already agree with bLock: the closing ValuesToForm looks at the check box and would
// write the labels instead of the inputs if it were still checked.
void frmPageSetup::fnLockInputs(bool bLock)
{
    cmdDelete->setEnabled(!bLock);
    chkBorderRounded->setEnabled(!bLock);
    if (bLock) {
        for (int i = 0; i < 8; ++i) {
            lblInput[size_t(i)]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            ShowValueCaption(i);
            txtInput[size_t(i)]->hide();
        }
        // The input handlers rest until the inputs are gone, after the handler that locked.
        m_bCtlUnloadPending = true;
        // Until the flag falls, timerInput_Timer and txtInput_GotFocus return at once and
        // txtInput_LostFocus stops before its range check. A timeout still due from the last key
        // therefore cannot write into a layout that has just been locked.
        tmrUnload->start(100);
        return;
    }
    // Unlocking before the pending removal keeps the same eight inputs.
    tmrUnload->stop();
    // The handlers test this flag, so it has to be down before the inputs can be used again. The
    // timer is stopped first, so that no timeout is left to arrive while they are in use.
    m_bCtlUnloadPending = false;
    lblInput[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The labels go back to the bare caption because the value moves into the input beside it.
    // ValuesToForm at the end fills the inputs.
    for (int i = 0; i < 8; ++i)
        lblInput[size_t(i)]->setText(fnInputCaption(i));
    for (int i = 0; i < 8; ++i)
        txtInput[size_t(i)]->show();
    ValuesToForm();
}

// A gap between labels has a meaning only when there is more than one in that direction. With 3
// across and 1 down, the horizontal space can be edited and the vertical space is greyed.
void frmPageSetup::EnableSpacingInputs()
{
    // While locked, the labels show the values and must not look greyed, whatever the counts are.
    // The inputs are left as they are, being hidden.
    if (chkLock->isChecked()) {
        lblInput[6]->setEnabled(true);
        lblInput[7]->setEnabled(true);
        return;
    }
    // The counts come from m_values by way of their display text, not from what is in the inputs,
    // so a number still being typed has no effect until timerInput_Timer has taken it.
    const bool h = Vb::Val(fnValueText(0)) > 1, v = Vb::Val(fnValueText(1)) > 1;
    lblInput[6]->setEnabled(h);
    txtInput[6]->setEnabled(h);
    lblInput[7]->setEnabled(v);
    txtInput[7]->setEnabled(v);
}

// The writing side of fnValueText: puts one number into the field of m_values that belongs to the
// index. A number the field cannot hold is reported to the trace and the old value stays. The
// caller is not told and goes on with that old value.
void frmPageSetup::SetTempData(int Index, double value)
{
    try {
        if (Index == 0 || Index == 1) {
            // A half goes to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. The limits
            // are tested after rounding: 32767.4 is still accepted as 32767, while 32767.5 becomes
            // 32768 and overflows. The isfinite test is needed because a NaN passes both
            // comparisons.
            const double r = Vb::RoundHalfEven(value);
            if (!std::isfinite(r) || r < -32768 || r > 32767)
                throw VbError(6, QStringLiteral("Overflow"), QStringLiteral("frmPageSetup"));
            (Index == 0 ? m_values.nAcross : m_values.nDown) = int16_t(r);
            return;
        }
        // Tested while the number is still a double, since converting one beyond the range of
        // float is undefined in C++.
        if (!std::isfinite(value) || std::fabs(value) > 3.402823466e38)
            throw VbError(6, QStringLiteral("Overflow"), QStringLiteral("frmPageSetup"));
        const float f = float(value);
        switch (Index) {
        case 2: m_values.fLabelWidth = f; break;
        case 3: m_values.fLabelHeight = f; break;
        case 4: m_values.fMarginLeft = f; break;
        case 5: m_values.fMarginTop = f; break;
        case 6: m_values.fSpaceHorz = f; break;
        case 7: m_values.fSpaceVert = f; break;
        default: break;
        }
    } catch (const VbError& e) {
        classTrace::Current().SysError(QStringLiteral("frmPageSetup::SetTempData(Index=%1)").arg(Index),
                                       TraceErr::FromVbError(e));
    }
}

// Marks on the preview the stretch that the input measures, counted from the edge of the page.
// With a left margin of 0.5, a width of 4 and a space of 0.125, input 4 marks 0 to 0.5, input 2
// marks 0.5 to 4.5 and input 6 marks 4.5 to 4.625.
void frmPageSetup::moveMarkersFor(int Index)
{
    const PageSetupValues& v = m_values;
    switch (Index) {
    case 2: fnMarkLeftRight(v.fMarginLeft, v.fMarginLeft + v.fLabelWidth); break;
    case 3: fnMarkUpDown(v.fMarginTop, v.fMarginTop + v.fLabelHeight); break;
    case 5: fnMarkUpDown(0, v.fMarginTop); break;
    case 4: fnMarkLeftRight(0, v.fMarginLeft); break;
    case 6:
        fnMarkLeftRight(v.fMarginLeft + v.fLabelWidth, v.fMarginLeft + v.fLabelWidth + v.fSpaceHorz);
        break;
    case 7: fnMarkUpDown(v.fMarginTop + v.fLabelHeight, v.fMarginTop + v.fLabelHeight + v.fSpaceVert); break;
    // The two counts have no stretch to mark, but they decide whether the space inputs can be
    // used.
    default: EnableSpacingInputs(); break;
    }
}

// Takes the text of input m_nInputIndex into m_values and redraws. txtInput_LostFocus also calls
// it directly, and the stop at the top then keeps a pending timeout from doing the same work
// again.
void frmPageSetup::timerInput_Timer()
{
    timerInput->stop();
    const int i = m_nInputIndex;
    if (g_bPlivant || m_bCtlUnloadPending || i < 0 || i > 7 || !m_clsLayoutTmp)
        return;
    QString t = txtInput[size_t(i)]->text();
    // An emptied input counts as zero. Any lower limit is applied only when the focus leaves, so
    // the user can clear the field and type anew.
    if (t.trimmed().isEmpty())
        t = QStringLiteral("0");
    if (IsAReal(i))
        t = toPeriods(t);
    // The value has to be in m_values before the drawing and the markers, as moveMarkersFor works
    // from there and not from the text.
    SetTempData(i, Vb::Val(t));
    try {
        m_clsLayoutTmp->RefreshView(*this, false);
        moveMarkersFor(i);
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmPageSetup::txtInput_Change(%1)").arg(i),
                                       TraceErr::FromCurrentException());
    }
}

void frmPageSetup::txtInput_GotFocus(int Index)
{
    if (g_bPlivant || m_bCtlUnloadPending)
        return;
    // Kept for txtInput_LostFocus, which compares it with the final number to see whether the
    // layout was changed. Both sides are narrowed to float, so equal texts compare as equal.
    m_afInputSaved[size_t(Index)] = float(Vb::Val(toPeriods(txtInput[size_t(Index)]->text())));
    // The selection waits for the event loop. When a click brings the focus, the mouse press is
    // handled after this and would put the cursor down and clear a selection made now.
    QTimer::singleShot(0, txtInput[size_t(Index)], &QLineEdit::selectAll);
    if (Index != 0 && Index != 1)
        m_nInputIndex = Index;
}

// Settles an input in a fixed order: take the text, bring it into range, remove the markers, then
// mark the layout as changed if the number differs from the one saved by txtInput_GotFocus.
void frmPageSetup::txtInput_LostFocus(int Index)
{
    if (g_bPlivant || !m_clsLayoutTmp)
        return;
    // timerInput_Timer works on m_nInputIndex, which may still name another input, so it is set
    // before the call.
    m_nInputIndex = Index;
    timerInput_Timer();
    if (m_bCtlUnloadPending)
        return;
    QString s = toPeriods(txtInput[size_t(Index)]->text());
    const double typed = Vb::Val(s);
    if (m_clsLayoutTmp->RangeCheckString(s, int16_t(Index))) {
        // This runs only when the check objects to the number, so whatever is not below the
        // minimum gets the maximum. With limits of 1 and 20, a typed 0 becomes 1 and a typed 25
        // becomes 20.
        const double bound = typed < m_clsLayoutTmp->Minimum(Index) ? m_clsLayoutTmp->Minimum(Index)
                                                                     : m_clsLayoutTmp->Maximum(Index);
        // The bound goes into m_values first, because ValuesToForm copies from there back into the
        // input and so replaces the rejected text.
        SetTempData(Index, bound);
        ValuesToForm();
        m_clsLayoutTmp->RefreshView(*this, false);
    }
    // Widths, left margin and horizontal space have markers left and right; heights, top margin
    // and vertical space have them up and down. The counts 0 and 1 set none and have none to hide.
    if (Index == 2 || Index == 4 || Index == 6)
        fnHideMarkersLeftRight();
    else if (Index == 3 || Index == 5 || Index == 7)
        fnHideMarkersUpDown();
    // A value clamped back to what the input held when it got the focus changes nothing.
    if (float(Vb::Val(s)) != m_afInputSaved[size_t(Index)])
        m_clsLayoutTmp->SetLayoutDirty(true);
}

// Returns the button chosen. vbNo, the answer that declines a new layout, is given without a
// dialog when g_bPlivant is set or a new layout is already pending.
int16_t frmPageSetup::fnAskUnlock()
{
    if (g_bPlivant || m_bNewLayoutPending)
        return CoreMsgBox::vbNo;
    return CoreMsgBox::Show(PtText(PtId::ID_FRM_PAGESET_WARN_UNLOCKING_LAYOUT) + QStringLiteral("\r\n\r\n") +
                                PtText(PtId::ID_FRM_PAGESET_LIKE_TO_CREATE_NEW_LAYOUT),
                            CoreMsgBox::vbQuestion | CoreMsgBox::vbYesNoCancel, QString());
}

// Returns 1 when there was nothing to ask, 2 for saving, 3 for going on without saving and 4 for
// cancelling. fnMakeChangesPermanent acts on 2 and 4 and treats 1 and 3 alike.
int16_t frmPageSetup::fnAskSaveLayout()
{
    if (g_bPlivant || !m_clsLayoutTmp || !m_clsLayoutTmp->IsLayoutDirty())
        return 1;
    const int16_t a = CoreMsgBox::Show(PtText(PtId::ID_FRM_PAGESET_LAYOUT_HAS_CHANGED_WANT_TO_SAVE),
                                       CoreMsgBox::vbQuestion | CoreMsgBox::vbYesNoCancel,
                                       PtText(PtId::ID_FRM_PAGESET_LAYOUT_CHANGED));
    return a == CoreMsgBox::vbYes ? 2 : a == CoreMsgBox::vbCancel ? 4 : 3;
}

// Commits the working layout to the document. False means that nothing was copied there: the
// margins were refused, the question was cancelled or the save failed.
bool frmPageSetup::fnMakeChangesPermanent()
{
    if (g_bPlivant)
        return true;
    const PageSetupValues& v = m_values;
    try {
        // The margins are tested before the user is asked anything, so a layout that cannot be
        // used never reaches the save question. An exception from the test counts as a refusal.
        if (!m_clsLayoutTmp->CheckMargins(v.fLabelWidth, v.fLabelHeight, v.nAcross, v.nDown, v.fMarginLeft,
                                          v.fMarginTop, QString()))
            return false;
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmPageSetup::fnMakeChangesPermanent()"),
                                       TraceErr::FromCurrentException());
        return false;
    }
    classTrace& t = classTrace::Current();
    if (t.AreWeLogging())
        t.Log(QStringLiteral("frmPageSetup::fnMakeChangesPermanent"));
    const int16_t a = fnAskSaveLayout();
    if (a == 4)
        return false;
    // The shown values go to the document whatever the answer; Yes also saves the stock.
    m_clsLayoutTmp->StoreDetails();
    // Saving comes before CopyLayout(2), so that a failed save leaves the document's layout as it
    // was. It comes after StoreDetails, so that the saved layout has the values shown.
    if (a == 2) {
        try {
            m_clsLayoutTmp->SaveLayout();
        } catch (const VbError& e) {
            CoreMsgBox::Show(e.Description(), CoreMsgBox::vbExclamation | CoreMsgBox::vbOKOnly, QString());
            return false;
        }
    }
    classLayout* doc = CurrentDocument::Layout();
    // Compared before the copy, since afterwards the two would be equal and the designer would not
    // be told. Without a document layout the result is true.
    const bool changed = !doc || !m_clsLayoutTmp->CompareMeTo(*doc);
    CopyLayout(2);
    if (changed) {
        if (classDesigner* d = CurrentDocument::Designer())
            d->LayoutChanged(true, 0);
        modVeltraneCommon::lc_StsLayout();
    }
    return true;
}

// Direction 1 loads the document's layout into the working one, 2 writes the working one back;
// other numbers copy nothing. CopyThisLayout is called on the receiver, with the source as its
// argument.
void frmPageSetup::CopyLayout(int16_t nDirection)
{
    classLayout* doc = CurrentDocument::Layout();
    if (!doc || !m_clsLayoutTmp)
        return;
    classTrace& t = classTrace::Current();
    if (nDirection == 1) {
        m_clsLayoutTmp->CopyThisLayout(*doc);
        if (t.AreWeLogging())
            t.Log(QStringLiteral("frmPageSetup::CopyLayout - perm2tmp"));
    } else if (nDirection == 2) {
        doc->CopyThisLayout(*m_clsLayoutTmp);
        if (t.AreWeLogging())
            t.Log(QStringLiteral("frmPageSetup::CopyLayout - tmp2perm"));
        // Every other open label window of this stock with other values is offered the layout.
        if (IPrintServices* s = PrintServices::Current())
            s->OfferLayout(*m_clsLayoutTmp);
    }
}

bool frmPageSetup::eventFilter(QObject* watched, QEvent* event)
{
    // The eight inputs and their labels are dealt with wholly inside this loop, which returns on a
    // match; the code after it sees only the other watched widgets.
    for (int i = 0; i < 8; ++i) {
        if (watched != txtInput[size_t(i)] && watched != lblInput[size_t(i)])
            continue;
        // A handler of the input reports under its name and the index, and goes on.
        const auto handler = [i](const char* sName, const std::function<void()>& f) {
            classTrace::Guarded(QStringLiteral("frmPageSetup::%1(%2)").arg(QLatin1String(sName)).arg(i), f);
        };
        if (watched == txtInput[size_t(i)]) {
            switch (event->type()) {
            case QEvent::FocusIn: handler("txtInput_GotFocus", [this, i] { txtInput_GotFocus(i); }); break;
            case QEvent::FocusOut: handler("txtInput_LostFocus", [this, i] { txtInput_LostFocus(i); }); break;
            case QEvent::KeyPress: {
                // Each press stops the timer and each release starts it again with a full second,
                // so the value is taken after a pause in typing and not between two keys.
                timerInput->stop();
                auto* k = static_cast<QKeyEvent*>(event);
                if (!g_bPlivant && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
                    // leaving the input takes the value at once
                    handler("txtInput_KeyPress", [this] { focusNextChild(); });
                    // Return is used up here. Passed on, it would reach the dialog and press its
                    // default button. Moving the focus is enough to commit, as it leads to
                    // txtInput_LostFocus.
                    return true;
                }
                break;
            }
            case QEvent::KeyRelease: timerInput->start(1000); break;
            default: break;
            }
        }
        if (event->type() == QEvent::Enter && !g_bPlivant) {
            if (watched == txtInput[size_t(i)])
                handler("txtInput_MouseMove", [this, i] { fnShowStatus(PtText(kHint[i])); });
            else
                fnShowStatus(PtText(kHint[i]));
        }
        return QDialog::eventFilter(watched, event);
    }
    // A hint shows when the pointer comes onto a control, and when it moves on the open face of
    // the window or of a frame again after one of their controls.
    const bool over = event->type() == QEvent::Enter ||
                      (event->type() == QEvent::MouseMove &&
                       QApplication::widgetAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()) == watched);
    // While a button is held down, Qt keeps sending the moves to the widget that was pressed; the
    // widgetAt test drops those where the pointer is already over something else.
    if (over) {
        for (int f = 0; f < 4; ++f)
            if (watched == fraInput[size_t(f)] && !g_bPlivant)
                fnShowStatus(PtText(kFrameHint[f]));
        struct Hint {
            QObject* w;
            PtId id;
            bool bPlivantToo;
        };
        // The last column says whether the hint also shows while g_bPlivant is set; the entries
        // with false belong to the layout controls.
        const Hint hints[] = {
            {this, PtId::ID_FRM_PAGESET_PAGE_SETUP, true},
            {cmdOk, PtId::ID_FRM_PAGESET_ACCEPT_CURRENT_PAGE_SETUP, true},
            {cmdCancel, PtId::ID_FRM_PAGESET_DISMISS_PAGE_SETUP, true},
            {txtDesc, PtId::ID_FRM_PAGESET_SPECIFY_DESC, false},
            {cmdNew, PtId::ID_FRM_PAGESET_DEFINE_NEW_LAYOUT, false},
            {cmdSave, PtId::ID_FRM_PAGESET_SAVE_CHANGES_TO_CURRENT, false},
            {cmdDelete, PtId::ID_FRM_PAGESET_CLICK_TO_DELETE, false},
            {chkBorderRounded, PtId::ID_FRM_PAGESET_CHECK_ROUND_BORDERS, false},
            {chkLock, PtId::ID_FRM_PAGESET_CHECK_TO_DISABLE_EDITING, false},
            {fraLayout, PtId::ID_FRM_PAGESET_SPECIFY_FAMILY_TYPE_DESC, false},
            {picLayoutPreview, PtId::ID_FRM_PAGESET_VIEW_OF_PAGESETUP, true},
            {pnlStsUnits, PtId::ID_FRM_PAGESET_CURRENT_UNITS_OF_MEASURE, true},
            {fraPrinter, PtId::ID_FRM_PAGESET_SELECT_PRINTER, true},
            {fraPaper, PtId::ID_FRM_PAGESET_SELECT_PAPER_SIZE_SOURCE, true},
            {fraOrientation, PtId::ID_FRM_PAGESET_SELECT_ORIENTATION, true},
            {fraUser, PtId::ID_FRM_PAGESET_SPECIFY_USER_DEFINED_PAGE_SIZE, true},
            {txtUserWidth, PtId::ID_FRM_PAGESET_SPECIFY_USER_DEFINED_PAGE_WIDTH, true},
            {txtUserHeight, PtId::ID_FRM_PAGESET_SPECIFY_USER_DEFINED_PAGE_HEIGHT, true},
            {cmdAuto, PtId::ID_FRM_PAGESET_USE_LAYOUT_SETTINGS_FOR_PAGE_SIZE, true},
        };
        for (const Hint& h : hints)
            if (watched == h.w && (h.bPlivantToo || !g_bPlivant))
                fnShowStatus(PtText(h.id));
    } else if (event->type() == QEvent::MouseButtonRelease && watched == picLayoutPreview && m_clsLayoutTmp) {
        m_clsLayoutTmp->RefreshView(*this, false);   // a click redraws
    } else if (event->type() == QEvent::FocusIn &&
               (watched == txtUserWidth || watched == txtUserHeight || watched == txtDesc)) {
        // Delayed for the same reason as in txtInput_GotFocus. The cast holds because the
        // condition has just matched the object with one of three line edits.
        QTimer::singleShot(0, static_cast<QLineEdit*>(watched), &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

/*
 * Edits the value of one text or barcode object in place, in a box laid over the drawing surface.
 * Show takes the object's ID, fills the boxes, places the container and gives one box the focus;
 * typing then runs Layout through the textChanged signals. Keys, clicks and focus loss reach End
 * through eventFilter, other callers reach it through Commit. End writes a changed value, hides
 * the editor and only then redraws. m_nAtomID is the state they share: -1 means closed, and Atom
 * looks the object up by it on each use. The mod_Chocolate functions forward to the active
 * window's editor.
 */
#include "app/mod_Chocolate.h"

#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/WindowServices.h"
#include "core/classTrace.h"
#include "core/modVeltraneCommon.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "text/PtText.h"

#include <algorithm>
#include <functional>
#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace {

constexpr int16_t kUndoTyping = 38;
constexpr int kBoxLeft = 3, kBoxTop = 6;   // the boxes' place in the container (45 and 90 twips)
constexpr float kTwoPoints = 0.02777777777778f;

QString toBox(const QString& s)
{
    QString t = s;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QString fromBox(const QString& s)
{
    QString t = s;
    // Breaks that are CR LF already shrink to LF first; without this step the next replacement
    // would turn CR LF into CR CR LF.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

// A window without a label counts as unlocked.
bool labelLocked(const frmChild& frm)
{
    const classLabel* label = frm.LabelLocal();
    return label && label->bLabelLock;
}

// The main window's active document window, else the window of the current document.
frmChild* activeWindow()
{
    if (auto* main = dynamic_cast<frmMain*>(WindowServices::CurrentDocumentWindow()))
        if (frmChild* c = main->ActiveChild())
            return c;
    // Reached when the main window can't be had or has no active child. Closed windows are passed
    // over, since Qt lists a widget until it is deleted.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* c = qobject_cast<frmChild*>(w); c && !c->IsClosed() && c->GetInternalID() == CurrentDocument::ID())
            return c;
    return nullptr;
}

ChocoEditor* activeEditor()
{
    frmChild* w = activeWindow();
    return w ? &w->Choco() : nullptr;
}

} // namespace

// The QObject parent ties the editor's life to its window, and picRuler owns the container with
// its boxes, so picRuler must exist before this constructor runs.
ChocoEditor::ChocoEditor(frmChild& frm) : QObject(&frm), m_frm(frm)
{
    // choco_init: the three boxes at one place in a white container inside the ruler area.
    picChoco = new QWidget(frm.picRuler);
    picChoco->setObjectName(QStringLiteral("picChoco"));
    picChoco->setAutoFillBackground(true);
    QPalette pal = picChoco->palette();
    pal.setColor(QPalette::Window, Qt::white);
    picChoco->setPalette(pal);
    picChoco->setCursor(Qt::ArrowCursor);
    picChoco->hide();
    txtChoco0 = new QPlainTextEdit(picChoco);
    txtChoco0->setObjectName(QStringLiteral("txtChoco(0)"));
    txtChoco0->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtChoco0->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtChoco0->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtChoco0->resize(69, 49);
    txtChoco1 = new QPlainTextEdit(picChoco);
    txtChoco1->setObjectName(QStringLiteral("txtChoco(1)"));
    txtChoco1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtChoco1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtChoco1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Layout resizes box 0 alone, so boxes 1 and 2 keep the sizes set here and the container is
    // fitted around them.
    txtChoco1->resize(161, 73);
    txtChoco2 = new QLineEdit(picChoco);
    txtChoco2->setObjectName(QStringLiteral("txtChoco(2)"));
    txtChoco2->resize(117, 19);
    for (int16_t i = 0; i < 3; ++i) {
        box(i)->move(kBoxLeft, kBoxTop);
        box(i)->hide();
        box(i)->installEventFilter(this);
    }
    picChoco->installEventFilter(this);
    // txtChoco_Change: the container follows the text.
    const auto changed = [this](int16_t nIndex) {
        // With the editor closed, Layout finds no object and returns, so a text change then moves
        // nothing.
        classTrace::Guarded(QStringLiteral("frmChild::txtChoco_Change()"), [this, nIndex] { Layout(nIndex); });
    };
    connect(txtChoco0, &QPlainTextEdit::textChanged, this, [changed] { changed(0); });
    connect(txtChoco1, &QPlainTextEdit::textChanged, this, [changed] { changed(1); });
    connect(txtChoco2, &QLineEdit::textChanged, this, [changed] { changed(2); });
}

QWidget* ChocoEditor::box(int16_t nIndex) const
{
    switch (nIndex) {
    case 1: return txtChoco1;
    case 2: return txtChoco2;
    default: return txtChoco0;
    }
}

QString ChocoEditor::BoxText(int16_t nIndex) const
{
    switch (nIndex) {
    case 1: return fromBox(txtChoco1->toPlainText());
    case 2: return txtChoco2->text();
    default: return fromBox(txtChoco0->toPlainText());
    }
}

// The lookup goes by ID instead of a kept pointer, so an object deleted during the edit gives null
// here and not a dangling pointer. Callers must check for that.
classAtom* ChocoEditor::Atom() const
{
    classAtomCol* bucket = m_frm.BucketLocal();
    if (!bucket || m_nAtomID < 0)
        return nullptr;
    for (classAtom* a : bucket->AtomList())
        if (a->AtomID() == m_nAtomID)
            return a;
    return nullptr;
}

// Falls back to box 0 when no object is being edited, so the result alone doesn't tell that the
// editor is open.
int16_t ChocoEditor::BoxIndex() const
{
    const classAtom* a = Atom();
    if (!a || a->GetType() != AtomKind::Devezor)
        return 0;
    return a->Does_CR_Apply() ? 1 : 2;
}

// isVisibleTo ignores whether the window itself is shown: an editor left open in a hidden or
// minimised window still counts as visible, and its value can still be committed.
bool ChocoEditor::IsVisible() const { return picChoco->isVisibleTo(m_frm.picRuler) && m_nAtomID >= 0; }

bool ChocoEditor::Show(classAtom& atom)
{
    if (labelLocked(m_frm))
        return false;
    // An edit still open is written back before m_nAtomID changes; afterwards its text would be
    // compared with, and written to, the wrong object.
    if (IsVisible())
        Commit();
    // Must be set before BoxIndex, which finds the object through this ID.
    m_nAtomID = atom.AtomID();
    const int16_t b = BoxIndex();
    // Hide switches this back on, so the two calls belong together.
    m_frm.SetKeyPreview(false);
    for (int16_t i = 0; i < 3; ++i)
        box(i)->setVisible(i == b);
    const QString value = atom.GetSValue();
    {
        // Filling the boxes would otherwise fire textChanged and run Layout for each of them, with
        // the index of hidden boxes too; Reposition below lays out once for the box in use.
        const QSignalBlocker block0(txtChoco0), block1(txtChoco1), block2(txtChoco2);
        txtChoco0->setPlainText(toBox(value));
        txtChoco1->setPlainText(toBox(value));
        txtChoco2->setText(value);
    }
    picChoco->show();
    picChoco->raise();
    modVeltraneCommon::lc_fnStatus(PtText("ID_BAS_CHOCO_ENTER_VALUE") + QStringLiteral(" '") + atom.GetName() + QStringLiteral("'.  ") +
                                   PtText("ID_BAS_CHOCO_WHEN_DONE"));
    Reposition();
    box(b)->setFocus(Qt::OtherFocusReason);
    // Just inserted: the sample value is selected, so that typing replaces it.
    if (atom.bFirstPlacement()) {
        if (b == 2)
            txtChoco2->selectAll();
        else
            static_cast<QPlainTextEdit*>(box(b))->selectAll();
    } else if (b == 2) {
        txtChoco2->end(false);
    } else {
        static_cast<QPlainTextEdit*>(box(b))->moveCursor(QTextCursor::End);
    }
    // Cleared after its one use, so the next opening puts the caret at the end and selects
    // nothing.
    atom.bFirstPlacement(false);
    return true;
}

void ChocoEditor::Reposition()
{
    const classAtom* a = Atom();
    if (!a || !picChoco->isVisibleTo(m_frm.picRuler))
        return;
    // Only box 0 imitates the object's look. Its font is scaled with the zoom: 12 points at 150
    // percent become 18.
    if (BoxIndex() == 0) {
        QFont f(a->GetFontName());
        f.setPointSizeF(std::max(1.0, m_frm.SurfaceZoom() / 100.0 * a->GetFontSize()));
        f.setBold(a->GetFontBold());
        f.setItalic(a->GetFontItalic());
        f.setUnderline(a->GetFontUnder());
        txtChoco0->setFont(f);
    }
    Layout(BoxIndex());
}

void ChocoEditor::Layout(int16_t nIndex)
{
    const classAtom* a = Atom();
    if (!a)
        return;
    // At a zoom of 200 percent on a 96 dpi screen, ppi is 192, z is 2 and dpi comes back as 96. An
    // object 1 inch from the left then starts at int(0.9722 * 192) = 186 pixels on the surface.
    const double ppi = m_frm.PixelsPerInch();   // screen pixels of a label inch at the zoom
    const double z = m_frm.SurfaceZoom() / 100.0;
    const double dpi = z > 0 ? ppi / z : 96.0;  // screen pixels of an inch
    // Two points above and left of the object, on the surface as it is scrolled.
    const QPoint at = m_frm.picDraw->mapTo(m_frm.picRuler, QPoint(int((a->GetLeft() - kTwoPoints) * ppi),
                                                                 int((a->GetTop() - kTwoPoints) * ppi)));
    QWidget* b = box(nIndex);
    if (nIndex == 0) {
        // The text measured in the object's own font at its point size (label inches).
        QFont f(a->GetFontName());
        f.setPointSizeF(std::max(1, int(a->GetFontSize())));
        f.setBold(a->GetFontBold());
        f.setItalic(a->GetFontItalic());
        f.setUnderline(a->GetFontUnder());
        const QFontMetricsF fm(f);
        const QStringList lines = txtChoco0->toPlainText().split(u'\n');
        double tw = 0;
        for (const QString& l : lines)
            tw = std::max(tw, fm.horizontalAdvance(l));
        // Font metrics are at 96 dpi on the offscreen platform and the screen alike here.
        const double textW = tw / 96.0, textH = fm.lineSpacing() * double(lines.size()) / 96.0;
        double w = 0, h = 0;
        if (a->GetTxtAutoSize() == 1) {
            // Grows with the longest line but never below the object's own size. At 100 percent,
            // text 96 pixels wide measures 1 inch, plus 0.25 makes 1.25 inches, or 120 pixels at
            // 96 dpi, for an object narrower than that.
            w = std::max(z * 0.25 + textW, double(a->GetWidth()));
            h = std::max(z * 0.125 + textH, double(a->GetHeight()));
        } else {
            // The width stays tied to the object, with 4 points added (4/72 inch); only the height
            // follows the number of lines, with 8 points added.
            w = a->GetWidth() + 0.05555555555556;
            h = std::max(z * 0.125 + textH, double(a->GetHeight())) + 0.11111111111112;
        }
        // z * dpi is ppi again, so the sizes go from label inches to pixels at the zoom. The floor
        // of 8 pixels keeps a box there for a tiny object.
        b->resize(std::max(8, int(w * z * dpi)), std::max(8, int(h * z * dpi)));
    }
    // The box sits 3 pixels from the left and 6 from the top, so the container needs 6 pixels more
    // in width and 12 in height: a box of 120 by 31 gives 126 by 43.
    picChoco->setGeometry(at.x(), at.y(), b->width() + 2 * kBoxLeft, b->height() + kBoxTop + 2 * kBoxLeft);
}

void ChocoEditor::End(int16_t nIndex)
{
    if (m_bEnding || !IsVisible())
        return;
    classAtom* a = Atom();
    // The object has gone, so there is nothing to write to and the typing is dropped.
    if (!a) {
        Hide();
        return;
    }
    // Re-entry through the focus loss of the hiding is ignored; a failure on the way leaves the
    // editor open and able to end again.
    struct Ending {
        bool& b;
        explicit Ending(bool& r) : b(r) { b = true; }
        ~Ending() { b = false; }
    };
    bool bChanged = false;
    {
        // Covers Hide as well, whose focus change can call End again while the object is being
        // written.
        const Ending ending(m_bEnding);
        const QString text = BoxText(nIndex);
        // BoxText gives CR LF breaks, the form the object keeps; compared with bare LF, an
        // untouched multi-line value would look changed.
        bChanged = a->GetSValue() != text;
        if (bChanged) {
            // An empty value is refused by the object: an undo step for it would undo nothing.
            if (!text.isEmpty())
                classAtomCol::RecordUndo(kUndoTyping);
            a->PropTxtChange(AtomProp::kPropSValue, text);
        }
        Hide();
    }
    if (bChanged)
        if (classAtomCol* bucket = m_frm.BucketLocal()) {
            // The redraw comes after Hide, with m_nAtomID at -1, so a commit made during it finds
            // the editor closed and does nothing.
            bucket->SetDirty(true);
            bucket->ReeDoo(true, 1);
        }
}

void ChocoEditor::Commit()
{
    if (m_nAtomID >= 0)
        End(BoxIndex());
}

void ChocoEditor::Hide()
{
    // Read before the container is hidden, because hiding it moves the focus away and the answer
    // would be lost.
    const bool bHadFocus = picChoco->isAncestorOf(QApplication::focusWidget());
    // Cleared before the hide, so a focus loss that the hide causes meets a closed editor.
    m_nAtomID = -1;
    picChoco->hide();
    m_frm.SetKeyPreview(true);
    modVeltraneCommon::lc_fnStatus(QString());
    if (bHadFocus && m_frm.picDraw)
        m_frm.picDraw->setFocus(Qt::OtherFocusReason);
}

void ChocoEditor::DeleteKey()
{
    const int16_t b = BoxIndex();
    if (b == 2) {
        if (txtChoco2->hasSelectedText())
            txtChoco2->del();
        else if (txtChoco2->cursorPosition() < txtChoco2->text().size())
            txtChoco2->del();
        // Box 2 is a QLineEdit, so it must not reach the cast to QPlainTextEdit below.
        return;
    }
    auto* edit = static_cast<QPlainTextEdit*>(box(b));
    QTextCursor c = edit->textCursor();
    if (c.hasSelection()) {
        c.removeSelectedText();
        edit->setTextCursor(c);
        return;
    }
    // The character after the caret; a line break (CR LF in the value) goes as one.
    if (c.atEnd())
        return;
    c.deleteChar();
    edit->setTextCursor(c);
}

bool ChocoEditor::eventFilter(QObject* watched, QEvent* e)
{
    // Each handler reports its own failure under its name. Events that arrive while one runs
    // (the focus a message box takes) start no second one.
    const auto handle = [this](const char* sHandler, const std::function<void()>& f) {
        // Ending on F2 moves the focus to the surface, and the focus loss that follows arrives
        // here while the key handler still runs. m_bEnding guards the same path when Commit is
        // called from outside the filter.
        if (m_bInHandler)
            return;
        m_bInHandler = true;
        classTrace::Guarded(QStringLiteral("frmChild::") + QLatin1String(sHandler) + QStringLiteral("()"), f);
        m_bInHandler = false;
    };
    if (watched == picChoco) {
        if (e->type() == QEvent::MouseButtonPress)
            handle("picChoco_Click", [this] { Commit(); });
        return QObject::eventFilter(watched, e);
    }
    int16_t nIndex = -1;
    for (int16_t i = 0; i < 3; ++i)
        if (watched == box(i))
            nIndex = i;
    if (nIndex < 0)
        return QObject::eventFilter(watched, e);
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_F2) {
            handle("txtChoco_KeyDown", [this, nIndex] { End(nIndex); });
            // True swallows the key, so the box doesn't process it as well.
            return true;
        }
        if (key == Qt::Key_Escape) {
            // Escape ends the edit just as F2 does: the typing is kept, not cancelled.
            handle("txtChoco_KeyPress", [this, nIndex] { End(nIndex); });
            return true;
        }
    } else if (e->type() == QEvent::FocusOut) {
        // A focus that moves to a pop-up (the box's own menu) is no end of the edit.
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // The event is still passed on below, so the box handles its own loss of focus.
        if (reason != Qt::PopupFocusReason)
            handle("txtChoco_LostFocus", [this, nIndex] { End(nIndex); });
    }
    return QObject::eventFilter(watched, e);
}

namespace mod_Chocolate {

bool choco_show(classAtom& atom)
{
    try {
        ChocoEditor* ed = activeEditor();
        return ed && ed->Show(atom);
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("choco_show()"), TraceErr::FromCurrentException());
        return false;
    }
}

bool choco_StartFromSelection(classAtomCol& list, bool& bTextOrDevezor)
{
    bTextOrDevezor = false;
    frmChild* w = activeWindow();
    // On a locked label the key counts as handled though nothing opens, and bTextOrDevezor stays
    // false.
    if (w && labelLocked(*w))
        return true;
    if (list.SelectCount() != 1)
        return false;
    for (classAtom* a : list.AtomList()) {
        if (!a->IsSelected())
            continue;
        if (a->GetType() != AtomKind::Text && a->GetType() != AtomKind::Devezor)
            return false;
        bTextOrDevezor = true;
        // False here comes with bTextOrDevezor true, which tells the caller that the object is of
        // the right kind but the editor didn't open.
        return a->AmI_ChocoCapable() && choco_show(*a);
    }
    return false;
}

// The selection test of choco_StartFromSelection without opening anything; the label lock is
// tested in Show.
bool choco_CanEdit(const classAtomCol& list)
{
    if (list.SelectCount() != 1)
        return false;
    for (const classAtom* a : list.AtomList())
        if (a->IsSelected())
            return (a->GetType() == AtomKind::Text || a->GetType() == AtomKind::Devezor) && a->AmI_ChocoCapable();
    return false;
}

void choco_commit()
{
    // Does nothing without an active window or with its editor closed.
    if (ChocoEditor* ed = activeEditor())
        ed->Commit();
}

bool choco_IsVisible()
{
    const ChocoEditor* ed = activeEditor();
    return ed && ed->IsVisible();
}

void choco_DeleteKey()
{
    if (ChocoEditor* ed = activeEditor())
        ed->DeleteKey();
}

} // namespace mod_Chocolate

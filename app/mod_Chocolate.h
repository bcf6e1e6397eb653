#pragma once
// The in-place value editor: a small white box over a text or barcode object on the drawing
// surface that shows the object's fixed value and takes the typing; F2, Escape, a click
// beside the box, a redraw, scrolling, a formatting tool or the window's deactivation write a
// changed value back (one undo step "Typing"). Each document window has its own editor
// (picChoco with the boxes txtChoco(0) multi-line text, txtChoco(1) multi-line with scroll
// bars for barcodes that take line breaks, txtChoco(2) one line for other barcodes); the
// functions work on the main window's active document window.

#include <QObject>
#include <QPointer>
#include <cstdint>

class QLineEdit;
class QPlainTextEdit;
class QWidget;
class classAtom;
class classAtomCol;
class frmChild;

class ChocoEditor : public QObject {
public:
    explicit ChocoEditor(frmChild& frm);

    bool Show(classAtom& atom);
    // Writes back a changed value and closes (nIndex: the box).
    void End(int16_t nIndex);
    void Commit();
    void Hide();
    void Reposition();
    void Layout(int16_t nIndex);
    bool IsVisible() const;
    void DeleteKey();
    int16_t BoxIndex() const;
    classAtom* Atom() const;
    // The text of a box with line breaks as the object keeps them (CR LF).
    QString BoxText(int16_t nIndex) const;

    QWidget* picChoco = nullptr;
    QPlainTextEdit* txtChoco0 = nullptr;
    QPlainTextEdit* txtChoco1 = nullptr;
    QLineEdit* txtChoco2 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* box(int16_t nIndex) const;
    frmChild& m_frm;
    int32_t m_nAtomID = -1;   // the edited object (-1: closed)
    bool m_bEnding = false;
    bool m_bInHandler = false;   // one of the boxes' event handlers is running
};

namespace mod_Chocolate {
// On the main window's active document window.
bool choco_show(classAtom& atom);
// F2 and Enter: the lone selected text or barcode object, when the editor takes it.
// bTextOrDevezor tells whether it was such an object; True when the key is handled.
bool choco_StartFromSelection(classAtomCol& list, bool& bTextOrDevezor);
bool choco_CanEdit(const classAtomCol& list);
void choco_commit();
bool choco_IsVisible();
void choco_DeleteKey();
}

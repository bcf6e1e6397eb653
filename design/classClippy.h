#pragma once
// The object clipboard (g_Clippy): Cut, Copy and Delete fill it with copies of the current
// document's selected objects; Paste puts new copies into the current document, each paste a
// step further right and down. Cut and Copy also put the objects on the system clipboard in the
// program's own format (the object-table rows, pictures included), with a text form and a
// bitmap, so that another running instance pastes them.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

class classAtom;
class classAtomCol;

class classClippy {
public:
    classClippy();
    ~classClippy();
    classClippy(const classClippy&) = delete;
    classClippy& operator=(const classClippy&) = delete;

    // The program's own clipboard format.
    static QString MimeType();

    // The number of entries when the clipboard was filled in that mode (1 cut, 2 copy,
    // 3 delete), else 0.
    int16_t ClippyCount(int16_t nMode) const;
    void ClearClippy();
    // Replaces the contents with copies of the current document's selected objects (with
    // their substring members); nothing changes when none is selected.
    void AddSelectedTo(int16_t nMode);
    // The object at the left edge just below the lowest other object, when it fits there.
    bool SmartPositionTheAtom(classAtom& atom) const;
    void RepositionAtomTopLeft(classAtom& atom, bool bAdvance, bool bSmart);
    // Pastes copies of the entries (or of the objects another instance put on the system
    // clipboard) into the current document, selected, as one undo step.
    void PasteFrom(int16_t nWho);
    // Paste Object applies: a cut or copy here, or objects of ours on the system clipboard.
    bool CanPaste() const;

    int16_t PasteCounter() const { return m_nPasteCounter; }
    int16_t Mode() const { return m_nMode; }
    const QList<std::shared_ptr<classAtom>>& Entries() const { return m_list; }
    // The bitmap the last Cut or Copy put on the system clipboard (empty when none).
    const QImage& LastBitmap() const { return m_lastBitmap; }

    // The objects as the program's clipboard format, and back (False with the reason when the
    // data does not read as object rows).
    static QByteArray EncodeObjects(const QList<std::shared_ptr<classAtom>>& atoms);
    static bool DecodeObjects(const QByteArray& data, QList<std::shared_ptr<classAtom>>& atoms, QString& sError);

private:
    void AddAtomToClippy(const classAtom& atom);
    bool PasteClippyAtom(classAtomCol& bucket, classAtom& entry, bool bCheck);
    static int16_t GetPasteStepsPerInch() { return 6; }
    void AdvancePasteOffset();
    void ClippyCopyToSystemClipboard();
    // Takes the system clipboard's objects when another program put them there. False when
    // they do not read (the user was told).
    bool SyncFromSystemClipboard();

    QList<std::shared_ptr<classAtom>> m_list;
    int16_t m_nMode = 0;
    int16_t m_nPasteCounter = 1;
    QByteArray m_lastPublished;   // what this instance last put on the system clipboard
    QImage m_lastBitmap;
};

/*
 * Copies of design objects go from the current document into m_list, and from there back into a
 * document or out to the system clipboard. AddSelectedTo fills the list and publishes a cut or
 * copy; PasteFrom first takes over objects published elsewhere, then places a fresh copy of each
 * entry. m_nMode tells how the list was filled, and m_nPasteCounter how far the next paste is
 * shifted. m_lastPublished lets SyncFromSystemClipboard recognise data it already knows.
 */
#include "design/classClippy.h"

#include "core/AppInfo.h"
#include "core/AppState.h"
#include "core/Globals2.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/classZoom.h"
#include "design/DesignObjects.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/DeviceContext.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"

#include <algorithm>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QList>
#include <cmath>

namespace {

constexpr int16_t kUndoPaste = 5;
// PasteFrom brands the entries pending before it starts, and an entry becomes placed once its copy
// is in the document. This keeps a group member that went in with its parent from being pasted a
// second time.
constexpr int16_t kBrandPending = 1, kBrandPlaced = 2;

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classClippy::") + s);
}

// The system clipboard, when the program runs with a display (or the offscreen platform).
QClipboard* systemClipboard()
{
    // The cast gives null without an application object or under a plain QCoreApplication, so
    // callers have to test the result.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

// Entries and pasted objects are separate instances: a paste moves and renames its copy, and the
// entry has to stay as it was for the next paste.
std::shared_ptr<classAtom> fullCopy(const classAtom& a)
{
    auto copy = std::make_shared<classAtom>();
    copy->EquateMeTo(a, true, true);
    return copy;
}

// The objects' values, one line each, for programs that take text.
QString textForm(const QList<std::shared_ptr<classAtom>>& atoms)
{
    QStringList lines;
    // Only text and Devezor objects that are oldest ancestors give a line; with none among the
    // entries the text is empty.
    for (const auto& a : atoms)
        if ((a->GetType() == AtomKind::Text || a->GetType() == AtomKind::Devezor) && a->Is_OldestAncestor())
            lines << a->GetSValue();
    return lines.join(u'\n');
}

} // namespace

classClippy::classClippy() = default;
classClippy::~classClippy() = default;

QString classClippy::MimeType() { return QStringLiteral("application/x-veltrane-objects"); }

// After a delete (mode 3) the counts for modes 1 and 2 are 0 although m_list is filled, so
// CanPaste then depends on the system clipboard alone.
int16_t classClippy::ClippyCount(int16_t nMode) const { return m_nMode == nMode ? int16_t(m_list.size()) : int16_t(0); }

void classClippy::ClearClippy()
{
    trace(QStringLiteral("ClearClippy()"));
    m_list.clear();
    m_nMode = 0;
}

void classClippy::AddAtomToClippy(const classAtom& atom)
{
    trace(QStringLiteral("AddAtomToClippy() ") + atom.GetName());
    m_list.append(fullCopy(atom));
}

void classClippy::AddSelectedTo(int16_t nMode)
{
    trace(QStringLiteral("AddSelectedTo() nMode=") + QString::number(nMode));
    classAtomCol* bucket = CurrentDocument::Bucket();
    if (!bucket)
        return;
    const QList<classAtom*> atoms = bucket->AtomList();
    bool bAny = false;
    for (const classAtom* a : atoms) {
        if (!a->IsSelected())
            continue;
        // The old contents go only when the first selected object turns up. The counter restarts
        // at 1, so the first paste of a cut or copy lands one step from the original.
        if (!bAny) {
            ClearClippy();
            m_nPasteCounter = 1;
        }
        bAny = true;
        AddAtomToClippy(*a);
        if (!a->Is_SubS_Parent())
            continue;
        // Members are found by the parent name they share with the selected parent. The parent
        // carries that name too, so its own name is excluded to keep it from being added twice.
        for (const classAtom* kid : atoms)
            if (kid->Is_SubS_Kid() && kid->GetName() != a->GetName() && kid->GetParent() == a->GetParent())
                AddAtomToClippy(*kid);
    }
    if (!bAny)
        return;
    m_nMode = nMode;
    // Deleted objects stay within this instance; a delete leaves the system clipboard as it is.
    if (nMode == 1 || nMode == 2)
        ClippyCopyToSystemClipboard();
}

bool classClippy::SmartPositionTheAtom(classAtom& atom) const
{
    if (atom.GetType() == AtomKind::Line)
        return false;
    float fBottom = 0;
    if (atom.Is_OldestAncestor())
        if (const classAtomCol* bucket = CurrentDocument::Bucket())
            for (const classAtom* a : bucket->AtomList())
                if (a->GetAtomID() != atom.GetAtomID())
                    fBottom = std::max(fBottom, a->GetTop() + a->GetHeight());
    float fLabelWidth = 0, fLabelHeight = 0;
    classAtom::CurrentLabelSize(fLabelWidth, fLabelHeight);
    // fBottom is the lowest bottom edge of the other objects, or 0 without any. With others ending
    // at 3 on a label 4 high, an object of height 0.9 fits, but one of 1.0 does not, because
    // touching the label's end counts as too tall. On False the object has not been moved.
    if (atom.GetHeight() + fBottom >= fLabelHeight)
        return false;
    atom.SetTop(fBottom);
    atom.SetLeft(0);
    return true;
}

void classClippy::RepositionAtomTopLeft(classAtom& atom, bool bAdvance, bool bSmart)
{
    if (bSmart && SmartPositionTheAtom(atom))
        return;
    // The counter counts sixths of an inch: 1 shifts by about 0.167 inch, 3 by 0.5 inch.
    const float fOffset = float(m_nPasteCounter) / float(GetPasteStepsPerInch());
    atom.SetLeft(atom.GetLeft() + fOffset);
    atom.SetTop(atom.GetTop() + fOffset);
    // A line keeps its second point in its width and height: the whole line moves.
    if (atom.GetType() == AtomKind::Line) {
        atom.SetWidth(atom.GetWidth() + fOffset);
        atom.SetHeight(atom.GetHeight() + fOffset);
    }
    if (bAdvance)
        AdvancePasteOffset();
}

void classClippy::AdvancePasteOffset()
{
    ++m_nPasteCounter;
    float fLabelWidth = 0, fLabelHeight = 0;
    classAtom::CurrentLabelSize(fLabelWidth, fLabelHeight);
    // The counter wraps before the shift reaches the shorter label side. On a 4 x 2 inch label n
    // is 12, so the shifts run from 1 to 8 steps and 9 becomes 1 again. A short side of 0.9 inch
    // gives n = 5 and keeps the counter at 1.
    const int n = int(Vb::RoundHalfEven(std::min(fLabelWidth, fLabelHeight) * GetPasteStepsPerInch()));
    if (m_nPasteCounter >= n - 3)
        m_nPasteCounter = 1;
}

bool classClippy::CanPaste() const
{
    if (ClippyCount(1) >= 1 || ClippyCount(2) >= 1)
        return true;
    const QClipboard* cb = systemClipboard();
    const QMimeData* data = cb ? cb->mimeData() : nullptr;
    // Only the presence of the format is tested; whether the bytes read as objects shows at the
    // paste.
    return data && data->hasFormat(MimeType());
}

bool classClippy::SyncFromSystemClipboard()
{
    const QClipboard* cb = systemClipboard();
    const QMimeData* data = cb ? cb->mimeData() : nullptr;
    // True also means that there is nothing to take over: the paste goes on with the entries
    // already held.
    if (!data || !data->hasFormat(MimeType()))
        return true;
    const QByteArray bytes = data->data(MimeType());
    // These bytes were published or taken over by this instance before. Decoding them again would
    // restart the counter, and repeated pastes would pile up on one spot.
    if (bytes == m_lastPublished)
        return true;
    // Decoding fills a local list, so data that does not read leaves the present entries and their
    // mode alone.
    QList<std::shared_ptr<classAtom>> atoms;
    QString sError;
    if (!DecodeObjects(bytes, atoms, sError)) {
        trace(QStringLiteral("PasteFrom() the clipboard's objects do not read: ") + sError);
        DialogService::Current().MsgBox(QStringLiteral("The clipboard holds no design objects that can be pasted (") + sError +
                                            QStringLiteral("). Nothing was pasted."),
                                        Vb::vbOKOnly | Vb::vbExclamation, AppInfo::ProgramTitle());
        return false;
    }
    m_list = atoms;
    // Objects taken over count as a copy, so they are shifted when pasted and stay for further
    // pastes.
    m_nMode = 2;
    m_nPasteCounter = 1;
    m_lastPublished = bytes;
    return true;
}

void classClippy::PasteFrom(int16_t nWho)
{
    trace(QStringLiteral("PasteFrom()"));
    classAtomCol* bucket = CurrentDocument::Bucket();
    if (!bucket || !SyncFromSystemClipboard())
        return;
    for (const auto& e : m_list)
        e->BrandID(kBrandPending);
    if (m_list.isEmpty())
        return;
    // This comes after the empty check, so a paste with nothing to place neither drops the
    // selection nor records an undo step. The old selection goes first because each pasted copy is
    // selected as it is added.
    bucket->UnSelectAll(false, nWho);
    classAtomCol::RecordUndo(kUndoPaste);
    // Entries placed as members of a renamed parent are skipped by the loop.
    for (const auto& e : m_list)
        if (e->BrandID() == kBrandPending && PasteClippyAtom(*bucket, *e, e->Is_OldestAncestor()))
            e->BrandID(kBrandPlaced);
    // Deleted objects can be put back once; cut or copied ones stay in the list.
    if (m_nMode == 3)
        ClearClippy();
    bucket->ReeDoo(true, 1);
    // The counter moves once per paste, after all entries, so the objects of one paste share a
    // shift and keep their arrangement.
    AdvancePasteOffset();
}

bool classClippy::PasteClippyAtom(classAtomCol& bucket, classAtom& entry, bool bCheck)
{
    // PasteFrom sets bCheck for oldest ancestors. The call for a renamed parent's members passes
    // False, since those are substring kids and would be refused here.
    if (bCheck && entry.Is_SubS_Kid())
        return false;
    auto copy = fullCopy(entry);
    copy->InternalID(bucket.InternalID());
    // Deleted objects return to their old position without a shift.
    if (m_nMode != 3)
        RepositionAtomTopLeft(*copy, false, false);
    if (bucket.ItemExists(copy->GetName())) {
        if (!copy->Is_OldestAncestor()) {
            classTrace::Current().LogicErr(QStringLiteral("classClippy::"), QStringLiteral("PasteClippyAtom()"),
                                           QStringLiteral("FATAL ERROR, Atomname=") + copy->GetName() +
                                               QStringLiteral(" already exists in ItemExists() and is a Kid(") +
                                               QString::number(copy->GetSubSMode()) + QStringLiteral(") SubString atom."));
            // Never two objects of one name: this member is left out.
            return false;
        }
        const bool bParent = copy->Is_SubS_Parent();
        // The old parent name is read before the rename because the members in m_list still carry
        // it and are matched by it below.
        const QString sOldParent = copy->GetParent();
        copy->GetNextAtomName();
        if (bParent) {
            const QString sNewName = copy->GetName();
            copy->SetParent(sNewName);
            copy->SetSubSMode(0, false);
            for (const auto& kid : m_list) {
                if (kid->BrandID() != kBrandPending || !kid->Is_SubS_Kid() || kid->GetParent() != sOldParent)
                    continue;
                // The new parent name goes onto a second copy. The entry keeps the old one, so the
                // next paste can find the group again.
                auto moved = fullCopy(*kid);
                moved->SetParent(sNewName);
                moved->SetSubSMode(kid->GetSubSMode(), false);
                if (PasteClippyAtom(bucket, *moved, false))
                    kid->BrandID(kBrandPlaced);
            }
            // The members went in first: the parent follows them here, so the group stays whole.
        }
    }
    copy->SetSVIndexPrompt(bucket.GetNextIndexPrompt());
    copy->SelectMe(true, 2);
    copy->TxtColumnSanityCheck();
    bucket.SetDirty(true);
    trace(QStringLiteral("PasteClippyAtom() old=") + entry.GetName() + QStringLiteral(" new=") + copy->GetName());
    // A refused add ends the whole paste, because PasteFrom does not catch the error.
    if (!bucket.AddAtom(copy))
        throw VbError(457, QStringLiteral("This key is already associated with an element of this collection"),
                      QStringLiteral("classClippy::PasteClippyAtom()"));
    return true;
}

// ---- the system clipboard ----

QByteArray classClippy::EncodeObjects(const QList<std::shared_ptr<classAtom>>& atoms)
{
    // The clipboard format is the content of a complete database file: the copies are saved
    // through a temporary object list and the file is read back as bytes. The inner block ends the
    // database object's life before the file is opened for reading. If it cannot be opened, the
    // result is empty.
    const QString path = Globals2::fn_MyNextTmpFile(QStringLiteral("vtb"));
    QFile::remove(path);
    {
        classAtomCol list;
        for (const auto& a : atoms)
            list.AddAtom(fullCopy(*a));
        jet::Database db = jet::Database::Create(path);
        list.SaveData(db, 0);
    }
    QFile f(path);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    f.close();
    QFile::remove(path);
    return bytes;
}

bool classClippy::DecodeObjects(const QByteArray& data, QList<std::shared_ptr<classAtom>>& atoms, QString& sError)
{
    atoms.clear();
    const QString path = Globals2::fn_MyNextTmpFile(QStringLiteral("vtb"));
    QFile f(path);
    // Comparing the written count with the size also catches a short write, as on a full disk.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size()) {
        sError = QStringLiteral("the data could not be written to a temporary file");
        return false;
    }
    // Closing flushes the buffered bytes, so the database opens a complete file.
    f.close();
    bool bOk = true;
    try {
        classAtomCol list;
        {
            jet::Database db = jet::Database::Open(path);
            // The error thrown here is caught below and becomes sError, so a database without the
            // object table fails just like one that cannot be opened.
            if (!db.TableExists(QStringLiteral("AtomBucket")))
                throw VbError(3078, QStringLiteral("no object table"), QStringLiteral("classClippy"));
            list.OpenData(db, 0);
        }
        // AtomAt is asked from 1 to Count(), not from 0.
        for (int i = 1; i <= list.Count(); ++i)
            if (const classAtom* a = list.AtomAt(i))
                atoms << fullCopy(*a);
        if (atoms.isEmpty()) {
            sError = QStringLiteral("no objects");
            bOk = false;
        }
    } catch (const VbError& e) {
        sError = e.Description();
        bOk = false;
    }
    // Both success and a caught VbError arrive here, so the temporary file goes either way. After
    // a failure the caller gets an empty list, not a partial one.
    QFile::remove(path);
    if (!bOk)
        atoms.clear();
    return bOk;
}

void classClippy::ClippyCopyToSystemClipboard()
{
    trace(QStringLiteral("ClippyCopyToSystemClipboard()"));
    float fLabelWidth = 0, fLabelHeight = 0;
    classAtom::CurrentLabelSize(fLabelWidth, fLabelHeight);
    const double dpiX = ScreenMetrics::DpiX(), dpiY = ScreenMetrics::DpiY();
    // At least one pixel each way, since a QImage of zero size is null and cannot be painted on.
    QImage one(std::max(1, int(std::lround(fLabelWidth * dpiX))), std::max(1, int(std::lround(fLabelHeight * dpiY))),
               QImage::Format_RGB32);
    one.fill(Qt::white);

    // Values print as on the first label, at the label's own origin.
    classWorkingPalette* pal = CurrentDocument::WorkPalette();
    // The palette belongs to the current document, so its margins are kept here and put back after
    // the drawing.
    const float fOldLeft = pal ? pal->GetMarginLeft() : 0, fOldTop = pal ? pal->GetMarginTop() : 0;
    if (pal)
        pal->SetMargins(0, 0);
    if (classLabel* label = CurrentDocument::Label()) {
        label->SetCurrentPageNumZB(0);
        label->SetCurrentLabelNumZB(0);
    }
    float fWest = 0, fNorth = 0, fEast = 0, fSouth = 0;
    {
        DeviceContext dc(&one, int(dpiX), int(dpiY));
        dc.SetScaleMode(Gdi::vbInches);
        bool bIgnoreAll = true;
        for (int i = 0; i < m_list.size(); ++i) {
            classAtom& a = *m_list[i];
            a.DrawMe(dc, AtomTarget::Clipboard, 0, 0, 100, bIgnoreAll);
            // The first entry sets the box. Starting from zeros would stretch every box to the
            // label's top-left corner.
            if (i == 0) {
                fWest = a.MyWestExpanded();
                fNorth = a.MyNorthExpanded();
                fEast = a.MyEastExpanded();
                fSouth = a.MySouthExpanded();
            } else {
                fWest = std::min(fWest, a.MyWestExpanded());
                fNorth = std::min(fNorth, a.MyNorthExpanded());
                fEast = std::max(fEast, a.MyEastExpanded());
                fSouth = std::max(fSouth, a.MySouthExpanded());
            }
        }
    }
    if (pal)
        pal->SetMargins(fOldLeft, fOldTop);
    // Whatever reaches past the label's left or top edge is cut off at 0.
    fWest = std::max(fWest, 0.0f);
    fNorth = std::max(fNorth, 0.0f);
    // A vertical line has no width, so the box gets 1/16 inch on each side: 1/8 inch in all, 12
    // pixels at 96 dots per inch. This can make the left edge negative.
    if (fEast - fWest <= 0) {
        fWest -= 1.0f / 16;
        fEast += 1.0f / 16;
    }
    if (fSouth - fNorth <= 0) {
        fNorth -= 1.0f / 16;
        fSouth += 1.0f / 16;
    }
    const QRect box(int(std::lround(fWest * dpiX)), int(std::lround(fNorth * dpiY)),
                    std::max(1, int(std::lround((fEast - fWest) * dpiX))), std::max(1, int(std::lround((fSouth - fNorth) * dpiY))));
    // Parts of the box outside the label stay white.
    QImage two(box.size(), QImage::Format_RGB32);
    two.fill(Qt::white);
    {
        QPainter p(&two);
        p.drawImage(QPoint(0, 0), one, box);
    }
    m_lastBitmap = two;

    m_lastPublished = EncodeObjects(m_list);
    if (QClipboard* cb = systemClipboard()) {
        auto* mime = new QMimeData;
        mime->setData(MimeType(), m_lastPublished);
        mime->setText(textForm(m_list));
        mime->setImageData(two);
        // The clipboard takes ownership of the mime object, so it is not deleted here.
        cb->setMimeData(mime);
    }
}

// Lifecycle of a label object: construction, set-up from a dragged
// rectangle, copying, release; object numbers and the symbology defaults.

#include "model/classAtom.h"

#include "core/AtomSymbology.h"
#include "core/Globals1.h"
#include "core/classTrace.h"
#include "model/IAtomDocument.h"
#include "model/ModelServices.h"
#include "platform/Folders.h"
#include "platform/ResetToStart.h"
#include "platform/Vb.h"

#include <QFile>
#include <QFileInfo>
#include <bitset>

// Holds the next candidate, not the last number given out. It is a writable global, so takeAtomID
// checks its range before using it as a bit index.
int16_t g_nNextAtomID = 1;

namespace {
// Part of the program-state reset: the next object identifier starts at 1 again.
const bool kAtomIdReset = Services::ResetToStart(g_nNextAtomID);
}

namespace {

constexpr int16_t kMaxAtomID = classAtom::kMaxAtomCount;

// Numbers held by live objects; a wrapped counter skips them.
std::bitset<kMaxAtomID + 1>& liveIDs()
{
    // The extra bit lets an object number serve directly as its index; bit 0 stays unused. A
    // static inside the function is built on first use, so it is ready however early an object is
    // constructed.
    static std::bitset<kMaxAtomID + 1> ids;
    return ids;
}

// The limit is tested before adding: 41 gives 42, while 32000, 0 and negative numbers give 1.
int16_t advance(int16_t n) { return (n >= kMaxAtomID || n < 1) ? int16_t(1) : int16_t(n + 1); }

int16_t takeAtomID()
{
    auto& live = liveIDs();
    if (g_nNextAtomID < 1 || g_nNextAtomID > kMaxAtomID)
        g_nNextAtomID = 1;
    // One lap tries each number once, wherever the counter starts. With the counter at 31999, and
    // 31999 and 32000 held but 1 free, the third try returns 1 and leaves the counter at 2.
    for (int tries = 0; tries < kMaxAtomID; ++tries) {
        const int16_t id = g_nNextAtomID;
        g_nNextAtomID = advance(g_nNextAtomID);
        if (!live.test(size_t(id))) {
            live.set(size_t(id));
            return id;
        }
    }
    // Every number is held: report it and share one rather than fail.
    classTrace::Current().LogicErr(QStringLiteral("classAtom::"), QStringLiteral("Initialize()"),
                                   QStringLiteral("no free object number"), false);
    const int16_t id = g_nNextAtomID;
    g_nNextAtomID = advance(g_nNextAtomID);
    return id;
}

// Deletes a file of our own temporary folder; other paths are left alone.
void deleteOwnTempFile(const QString& sPath)
{
    // The folder test guards files that belong to the user, such as a linked picture; an empty
    // path ends the check at once.
    if (!sPath.isEmpty() && Folders::IsInTempFolder(sPath) && QFileInfo::exists(sPath))
        QFile::remove(sPath);
}

}

bool classAtom::IsAtomIDInUse(int16_t nID)
{
    // The range is checked first because bitset::test throws on an index outside the set. 0, the
    // value of an object that has no number yet, gives false.
    return nID >= 1 && nID <= kMaxAtomID && liveIDs().test(size_t(nID));
}

int classAtom::LiveAtomCount() { return int(liveIDs().count()); }

classAtom::classAtom()
{
    try {
        m_bFitToPicture = false;
        m_sEDSBinFile.clear();
        // A new object counts as broken until it is set up; AtomSetUp clears the flag.
        m_bBroken = true;
        m_bSelected = false;
        m_bDontShow = false;
        m_nDontShow = 0;
        SetDirty(true);
        for (const AtomMemberInfo& m : MemberTable())
            ApplyInitial(m);
        // Set after the table walk, so that no initial value from the table can replace it. The
        // same holds for the object number below.
        m_bDirty = true;
        // Taken last: a failure earlier in the block leaves no number marked as held.
        m_nAtomID = takeAtomID();
    } catch (...) {
        classTrace::Current().FatalSysError(QStringLiteral("classAtom::Initialize()"));
    }
}

// An exception leaving a destructor would end the program, so the steps that can throw have their
// own catch blocks.
classAtom::~classAtom()
{
    // Each step runs even when an earlier one failed.
    try {
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("classAtom::Terminate() ") + m_sName + QStringLiteral(" AID=") +
                                      Vb::CStr(m_nAtomID));
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("classAtom::Terminate()"), false);
    }
    try {
        deleteOwnTempFile(m_sEDSBinFile);
        m_sEDSBinFile.clear();
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("classAtom::Terminate()"), false);
    }
    try {
        if (m_nType == AtomKind::Picture) {
            if (g_bTraceOn)
                classTrace::Current().Log(QStringLiteral("classAtom::Terminate() pic file=") +
                                          (m_bPicLinkFile ? m_sPicFileName : m_sPicTmpFile));
            // No pool need be installed. The object number is still held here, so it cannot pass
            // to a new object before the pool has been told.
            if (IAtomPicturePool* pool = ModelServices::PicturePool().Installed())
                pool->ByeBye(m_nAtomID);
        }
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("classAtom::Terminate()"), false);
    }
    try {
        // Done for every kind, and after the pool call, because EquateMeTo may have registered
        // this very path with the pool.
        deleteOwnTempFile(m_sPicTmpFile);
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("classAtom::Terminate()"), false);
    }
    // This runs outside any try block, and bitset::reset throws on a bad index, so the range check
    // must stay.
    if (m_nAtomID >= 1 && m_nAtomID <= kMaxAtomID)
        liveIDs().reset(size_t(m_nAtomID));
}

// More than a getter: each call on a broken object reports a logic error.
bool classAtom::IsBroken() const
{
    if (m_bBroken)
        classTrace::Current().LogicErr(QStringLiteral("classAtom::"), QStringLiteral("IsBroken()"),
                                       QStringLiteral("classAtom is broken: ") + m_sName, true);
    return m_bBroken;
}

void classAtom::GenesisTheAtom(int16_t nType)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classAtom::GenesisTheAtom() ") + Globals1::fnbAtomStr(nType));
    // The kind is stored first, since GetNextAtomName takes no argument and can see it only in
    // m_nType.
    Store_nType(nType);
    GetNextAtomName();
}

void classAtom::AtomSetUp(int16_t nType, float x1, float y1, float x2, float y2, bool bInitialPlacement)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classAtom::AtomSetUp() ") + Globals1::fnbAtomStr(nType));
    GenesisTheAtom(nType);

    // The corners are put in order, so a drag in any direction works: x1 = 3 and x2 = 1 give left
    // 1 and right 3.
    const float left = x2 > x1 ? x1 : x2;
    const float right = x2 > x1 ? x2 : x1;
    const float top = y2 > y1 ? y1 : y2;
    const float bottom = y2 > y1 ? y2 : y1;

    m_bSelected = false;
    SetDirty(true);
    m_bBroken = false;

    // A line keeps its end points unsorted, with width and height holding the second point. From
    // (3, 1) to (1, 2) it stores 3, 1, 1, 2; sorting would lose its direction.
    if (nType == AtomKind::Line) {
        SetLeft(x1);
        SetTop(y1);
        SetWidth(x2);
        SetHeight(y2);
    } else {
        SetLeft(left);
        SetTop(top);
        SetWidth(right - left);
        SetHeight(bottom - top);
    }

    switch (nType) {
    case AtomKind::Circle: {
        // The circle takes the shorter side and is centred in the rectangle. If the setters keep
        // the values as given, (1, 1) to (4, 3) gives side 2, left 1 + (3 - 2) / 2 = 1.5 and top
        // 1.
        const float side = Globals1::fnbMinSng(m_fWidth, m_fHeight);
        SetWidth(side);
        SetHeight(side);
        SetLeft((right - left - side) / 2 + m_fLeft);
        SetTop((bottom - top - side) / 2 + m_fTop);
        break;
    }
    // The samples depend on m_nBcSym, which this method does not set, so they follow the symbology
    // the object already has.
    case AtomKind::Devezor: {
        Store_lFillColor(KindFillColor(nType));
        Store_sSValue(SampleDevezorValue());
        Store_sFontName(SampleCaptionFont());
        float h = 0;
        SampleBarHeight(h);
        Store_fBcBarHeight(h);
        Store_nFontSize(11);
        break;
    }
    case AtomKind::Picture:
        // Each side is raised to the minimum separately, with left and top unchanged: 0.1 by 0.6
        // becomes 0.25 by 0.6.
        if (bInitialPlacement) {
            m_bFitToPicture = true;
            if (m_fWidth < 0.25f)
                Store_fWidth(0.25f);
            if (m_fHeight < 0.25f)
                Store_fHeight(0.25f);
        }
        break;
    default:
        break;
    }
}

int32_t classAtom::KindFillColor(int16_t nType) { return nType == AtomKind::Devezor ? 16777215 : 0; }

// Walks the table once per step, so members are copied in step order, not table order. Entries
// with step 0 are never reached.
void classAtom::EquateMeTo(const classAtom& cAtom, bool bFullEquate, bool bIncludeFmt)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classAtom::EquateMeTo() ") + cAtom.GetName());

    // The two flags work independently: bIncludeFmt alone copies the Always and Fmt members but
    // not the Full ones.
    auto wanted = [&](const AtomMemberInfo& m) {
        switch (m.copy) {
        case AtomMemberInfo::Copy::Always: return true;
        case AtomMemberInfo::Copy::Full: return bFullEquate;
        case AtomMemberInfo::Copy::Fmt: return bIncludeFmt;
        case AtomMemberInfo::Copy::Never: return false;
        }
        return false;
    };

    for (int step = 1; step <= 12; ++step) {
        for (const AtomMemberInfo& m : MemberTable()) {
            if (m.step != step || !wanted(m))
                continue;
            // get_if checks the member's type first, because std::get throws when the variant
            // holds another type.
            if (std::get_if<bool classAtom::*>(&m.ptr) &&
                std::get<bool classAtom::*>(m.ptr) == &classAtom::m_bBroken) {
                // Read through IsBroken, so copying from a broken object is also reported.
                m_bBroken = cAtom.IsBroken();
            } else if (std::get_if<int32_t classAtom::*>(&m.ptr) &&
                       std::get<int32_t classAtom::*>(m.ptr) == &classAtom::m_nPromptFrequency) {
                PromptFrequency(cAtom.m_nPromptFrequency);
            } else {
                StoreMember(m, cAtom);
            }
            // These resets hang on the m_bSelected entry: they happen only when the table has that
            // member copied.
            if (std::get_if<bool classAtom::*>(&m.ptr) &&
                std::get<bool classAtom::*>(m.ptr) == &classAtom::m_bSelected) {
                m_bDontShow = false;
                m_nDontShow = 0;
                m_bDirty = true;
            }
        }
        // Waits until the last pass has copied the members. If two objects named the same
        // temporary file, the first one destroyed would delete it for both.
        if (step == 12 && bFullEquate)
            DuplicatePicTmpFile();
    }
    // The table cannot carry this member, as its pointer variant has no QByteArray type.
    if (bFullEquate)
        m_baPictureData = cAtom.m_baPictureData;
    // Must follow DuplicatePicTmpFile, so that the pool gets this object's own file under its own
    // number.
    if (bFullEquate && m_nType == AtomKind::Picture) {
        if (IAtomPicturePool* pool = ModelServices::PicturePool().Installed())
            pool->RegisterMe(m_nAtomID, m_bPicLinkFile ? m_sPicFileName : m_sPicTmpFile);
    }
}

// ---- symbology defaults ----

QString classAtom::SampleDevezorValue() const
{
    using namespace AtomSym;
    // For the UPC-A, EAN and 14-digit codes the sample leaves out the check digit: 11 of 12 digits
    // for UPC-A, 12 of 13 for EAN-13.
    switch (m_nBcSym) {
    case kCode39Ext: case kI2of5: case kCodabar: case kMsi: case kCode93: case kCode128: case kCode39: case kPdf417:
    case kMaxiCode: case kDataMatrix: case kMicroPdf: case kCode128A: case kCode128B: case kCode128C:
        return QStringLiteral("1234");
    case kPostnet: case kRssExpanded: return QStringLiteral("12345");
    case kUpcA: return QStringLiteral("12345678901");
    case kUpcE: return QStringLiteral("123456");
    case kEan8: return QStringLiteral("1234567");
    case kEan13: return QStringLiteral("123456789012");
    case kRss14: case kRss14Truncated: case kRss14Limited: case kRss14Stacked: case kRss14StackedOmni: case kItf14:
        return QStringLiteral("1234567890123");
    case kUccEan128: return QStringLiteral("12345678910123");
    case kIsbn: return QStringLiteral("1234567890");
    // A symbology not listed gets an empty value, which AtomSetUp then stores.
    default: return {};
    }
}

QString classAtom::SampleCaptionFont() const
{
    return AtomSym::IsUpcEanFamily(m_nBcSym) ? QStringLiteral("PELLUCOR OCR B") : QStringLiteral("Arial");
}

void classAtom::SampleBarHeight(float& fHeight) const
{
    // PDF417 symbols stack many rows, so their bars start at a tenth of the usual height.
    fHeight = AtomSym::IsPdf417Family(m_nBcSym) ? 0.04f : 0.4f;
}

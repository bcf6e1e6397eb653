/*
 * Decodes picture files into numbered slots and hands out the result through one working picture.
 * GetReady notes the file under the object's number, finds or makes the file's entry in a second
 * list, decodes into that entry's slot when needed, then copies the slot to the working picture.
 * Both lists are searched from the front by key; a slot is reached through the index held in a
 * file entry. ByeBye removes an object together with its file's entry and slot. The next GetReady
 * overwrites the working picture, so a caller must finish with it first.
 */
#include "model/classLTMgr.h"

#include "core/classTrace.h"
#include "model/ModelServices.h"
#include "platform/DeviceContext.h"
#include "platform/ScreenMetrics.h"
#include "platform/VbError.h"
#include "text/classPtResource.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classLTMgr::") + s);
}

QString num(int32_t n) { return QString::number(n); }

}

classLTMgr::classLTMgr()
{
    m_slots.emplace(int16_t(0), Slot{});
    trace(QStringLiteral("Initialize()"));
}

classLTMgr::~classLTMgr()
{
    // Another pool may have been installed since, and that one must stay in place.
    if (ModelServices::PicturePool().Installed() == this)
        ModelServices::PicturePool().Install(nullptr);
}

// The pointer leads into the list itself, so it holds only until an entry is added or removed.
classIdLtMap* classLTMgr::findAtom(const QString& sKey)
{
    for (auto& e : m_ColIDLT)
        if (e.first == sKey)
            return &e.second;
    return nullptr;
}

// The uncached entry is stored under kReusableKey, so looking up the name of the file it holds
// does not find it.
classLtFileMap* classLTMgr::findFile(const QString& sKey)
{
    for (auto& e : m_ColIDFile)
        if (e.first == sKey)
            return &e.second;
    return nullptr;
}

const classLtFileMap* classLTMgr::FileEntry(const QString& sKey) const
{
    for (const auto& e : m_ColIDFile)
        if (e.first == sKey)
            return &e.second;
    return nullptr;
}

// An empty result can mean an unknown object or one registered with an empty file name.
QString classLTMgr::AtomFile(int16_t nAtomID) const
{
    const QString key = num(nAtomID);
    for (const auto& e : m_ColIDLT)
        if (e.first == key)
            return e.second.Get_s1File();
    return {};
}

// Null tells only that the slot is missing. A slot not yet decoded for this target gives a pointer
// to a picture without content.
const Imaging::Picture* classLTMgr::SlotPicture(int16_t nIndex, bool bPrinter) const
{
    const auto it = m_slots.find(nIndex);
    if (it == m_slots.end())
        return nullptr;
    return bPrinter ? &it->second.print : &it->second.screen;
}

int16_t classLTMgr::GetColorBits(bool bPrinter, DeviceContext* zzZ)
{
    if (bPrinter) {
        // Depth is bits per pixel times planes, so 1 bit on 4 planes counts as 4. A device that is
        // not raster, or none at all, counts as 24.
        if (zzZ && zzZ->IsRaster())
            return int16_t(zzZ->GetDeviceCaps(Gdi::BITSPIXEL) * zzZ->GetDeviceCaps(Gdi::PLANES));
        return 24;
    }
    // A negative value means the screen has not been asked yet. Without a GUI application or a
    // primary screen the depth is taken as 32, and so is a reported depth of 0.
    if (m_nScreenBits < 0) {
        const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
            ? QGuiApplication::primaryScreen()
            : nullptr;
        m_nScreenBits = int16_t(screen ? screen->depth() : 32);
        if (m_nScreenBits <= 0)
            m_nScreenBits = 32;
    }
    return m_nScreenBits;
}

QImage classLTMgr::InvalidPicturePlaceholder()
{
    const QString sLine1 = QStringLiteral("  ");
    const QString sLine2 = QStringLiteral("  ") + g_objPtResource.ID_CLS_LTMGR_INVALID_PICTURE_FILE();
    const QString sLine3 = QStringLiteral("  ") + g_objPtResource.ID_CLS_LTMGR_OR_UNSUPPORTED_FORMAT();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    const QFontMetrics fm(font);
    const int width = std::max(1, fm.horizontalAdvance(sLine3 + QStringLiteral("  ")));
    // Five text heights for three lines leave room below the text. The floor of 1 keeps the image
    // from being null, which could not be painted.
    const int height = std::max(1, fm.height() * 5);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    // Qt wants dots per metre and an inch is 0.0254 m, so 96 dots per inch give 3779.5, rounded to
    // 3780.
    const int dpm = int(std::lround(ScreenMetrics::DpiX() / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(int(std::lround(ScreenMetrics::DpiY() / 0.0254)));
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    // drawText takes y as the baseline, so the first line starts one ascent down or its top would
    // be cut off.
    int y = fm.ascent();
    for (const QString& s : {sLine1, sLine2, sLine3}) {
        p.drawText(0, y, s);
        y += fm.height();
    }
    return image;
}

int16_t classLTMgr::GetReady(DeviceContext* zzZ, int16_t nWorkPallette, bool bCache, int16_t nAtomID,
                             const QString& sFile)
{
    // The flag is tested before trace() tests it again, so that the long text is not built while
    // tracing is off.
    if (g_bTraceOn)
        trace(QStringLiteral("GetReady() Begin, AtomID=") + num(nAtomID) + QStringLiteral(" File='") + sFile
              + QStringLiteral(" bCache=") + (bCache ? QStringLiteral("True") : QStringLiteral("False"))
              + QStringLiteral("' m_ColIDLT.Count=") + num(int32_t(m_ColIDLT.size()))
              + QStringLiteral(" m_ColIDFile.Count=") + num(int32_t(m_ColIDFile.size())));

    const bool bPrinter = nWorkPallette == 2;

    // The object map.
    const QString sAtomKey = num(nAtomID);
    // An object need not have gone through RegisterMe: a first request adds it here, and a later
    // one only moves it to its new file.
    if (classIdLtMap* atom = findAtom(sAtomKey)) {
        if (atom->Get_s1File() != sFile)
            atom->Set_s1File(sFile);
    } else {
        classIdLtMap entry;
        entry.IdLtMap_Setup(nAtomID, sFile);
        m_ColIDLT.append({sAtomKey, entry});
    }

    // The file map: the entry of this file, or the uncached one for an uncached request.
    int16_t nNextFree = 0;
    classLtFileMap* match = nullptr;
    // An uncached request takes the uncached entry whatever file that holds. nNextFree ends one
    // above the highest index in use: slots 0 and 2 give 3, an empty list gives 0. A match stops
    // the count early, which does not matter because the number is used only without a match.
    for (auto& e : m_ColIDFile) {
        classLtFileMap& f = e.second;
        if (f.Get_s2File() == sFile || (!f.Get_b2Cache() && !bCache)) {
            match = &f;
            break;
        }
        if (f.Get_n2LTIndex() >= nNextFree)
            nNextFree = int16_t(f.Get_n2LTIndex() + 1);
    }

    bool bMustLoad = false;
    if (match) {
        match->Set_s2File(sFile);
        // Screen and printer pictures are decoded apart, each at its first request. The flag is
        // set before decoding, so a cached file that fails is not tried again; its stored error
        // answers later requests.
        if (bPrinter) {
            bMustLoad = !match->Get_b2PrnLoad();
            match->Set_b2PrnLoad(true);
        } else {
            bMustLoad = !match->Get_b2ScrLoad();
            match->Set_b2ScrLoad(true);
        }
    } else {
        classLtFileMap entry;
        entry.LTFileMap_Setup(sFile, nNextFree, !bPrinter, bPrinter, bCache);
        m_ColIDFile.append({bCache ? sFile : QString::fromLatin1(kReusableKey), entry});
        // Taken after the append, which may move the list's entries; nothing below adds or removes
        // one.
        match = &m_ColIDFile.back().second;
        m_slots[nNextFree];   // the slot's pictures (slot 0 exists already)
        bMustLoad = true;
    }

    const int16_t nIndex = match->Get_n2LTIndex();
    Slot& slot = m_slots[nIndex];
    Imaging::Picture& control = bPrinter ? slot.print : slot.screen;

    // An uncached request decodes even when the flag is set, because the shared slot may hold
    // another file's picture.
    if (bMustLoad || !bCache) {
        ++m_nLoads;
        QString sWhy;
        const int32_t nLoad = Imaging::Load(sFile, control, &sWhy);
        match->SetLoadError(bPrinter, nLoad);
        if (nLoad == 0 && !bPrinter) {
            int16_t nDepth = GetColorBits(false, zzZ);
            // Only a picture deeper than the screen is reduced: 24 bits on a 16-bit screen become
            // 16, while 8 bits stay as they are. A 1-bit screen still gets 4 bits.
            if (nDepth < control.bits) {
                if (nDepth <= 8)
                    nDepth = std::max<int16_t>(nDepth, 4);
                const int32_t nRes = Imaging::ColorRes(control, nDepth);
                if (nRes != 0) {
                    trace(QStringLiteral("GetReady() - ColorRes returned Fail: ") + num(nRes));
                    m_leadWork.Clear();
                    throw VbError(nRes, g_objPtResource.ID_CLS_LTMGR_CANT_CONVERT(), QStringLiteral("classLTMgr::GetReady()"));
                }
            }
        }
        if (nLoad != 0) {
            trace(QStringLiteral("GetReady() ERROR - leadMe.Load: Error = ") + num(nLoad)
                  + (sWhy.isEmpty() ? QString() : QStringLiteral(" (") + sWhy + QLatin1Char(')')));
            // The placeholder goes into the slot itself, so later cached requests copy it without
            // decoding.
            control.Clear();
            control.image = InvalidPicturePlaceholder();
            control.bits = Imaging::BitsOf(control.image);
        }
    }

    // A file that could not be decoded is reported on every request; the
    // working picture holds the placeholder.
    m_leadWork = control;
    if (const int32_t nFailed = match->LoadError(bPrinter))
        throw VbError(nFailed, g_objPtResource.ID_CLS_LTMGR_UNSUPPORTED_PIC_FORMAT(),
                      QStringLiteral("classLTMgr::GetReady()"));
    return nIndex;
}

void classLTMgr::RegisterMe(int16_t nAtomID, const QString& sFile)
{
    if (g_bTraceOn)
        trace(QStringLiteral("RegisterMe() AtomID=") + num(nAtomID) + QStringLiteral(" File=") + sFile);
    const QString sKey = num(nAtomID);
    // The first registration stands; the file of a known object changes only through GetReady.
    if (findAtom(sKey)) {
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("clsLTMgr::RegisterMe - ERROR - nonunique atom: ") + sKey);
        return;
    }
    classIdLtMap entry;
    entry.IdLtMap_Setup(nAtomID, sFile);
    m_ColIDLT.append({sKey, entry});
}

int16_t classLTMgr::ByeBye(int16_t nAtomID)
{
    if (g_bTraceOn)
        trace(QStringLiteral("ByeBye() nAtomID=") + num(nAtomID));
    const QString sAtomKey = num(nAtomID);
    qsizetype nAtomPos = -1;
    for (qsizetype i = 0; i < m_ColIDLT.size(); ++i)
        if (m_ColIDLT[i].first == sAtomKey) {
            nAtomPos = i;
            break;
        }
    if (nAtomPos < 0) {
        trace(QStringLiteral("ByeBye() - ErrOne - nAtomID key for m_ColIDLT"));
        return -1;
    }

    // Copied out because the object's entry is removed before the slot is released.
    const QString s1File = m_ColIDLT[nAtomPos].second.Get_s1File();
    int16_t nIndex = -1;
    QString sFileKey;
    if (!s1File.isEmpty()) {
        if (const classLtFileMap* f = findFile(s1File)) {
            nIndex = f->Get_n2LTIndex();
            sFileKey = s1File;
        } else {
            trace(QStringLiteral("ByeBye() - ErrTwo - sFile key for m_ColIDFile - will look for reusable"));
            // The uncached entry is recognised by the file it holds now. If it has moved on to
            // another file, no index is found and its slot is left alone.
            for (const auto& e : m_ColIDFile)
                if (!e.second.Get_b2Cache() && e.second.Get_s2File() == s1File) {
                    nIndex = e.second.Get_n2LTIndex();
                    sFileKey = QString::fromLatin1(kReusableKey);
                }
        }
    }

    m_ColIDLT.removeAt(nAtomPos);

    // The object is already gone from its list here; -1 says only that no slot was released.
    if (nIndex < 0)
        return -1;
    try {
        // Slot 0 is emptied instead of erased, since it must exist at all times.
        if (nIndex > 0) {
            m_slots.erase(nIndex);
            trace(QStringLiteral("ByeBye() -> unloaded leads: ") + num(nIndex));
        } else {
            m_slots[0] = Slot{};
        }
        // The file entry must go with the slot. If it stayed, its load flags would claim a decoded
        // picture that is no longer there.
        for (qsizetype i = 0; i < m_ColIDFile.size(); ++i)
            if (m_ColIDFile[i].first == sFileKey) {
                m_ColIDFile.removeAt(i);
                break;
            }
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("classLTMgr::ByeBye()"));
    }
    return nIndex;
}

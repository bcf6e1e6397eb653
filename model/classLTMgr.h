#pragma once
// The picture pool: decodes picture files once per kind of target (screen,
// printer), keeps them in numbered slots shared by every object that shows
// the same file, and hands a copy of a slot's picture to the working picture
// (leadWork), which the caller turns, sizes and draws.
//
// Slot 0 always exists; a slot above 0 lives as long as its file entry.
// Files whose name changes from label to label share one uncached entry,
// "Reusable", decoded on every request. File names compare exactly.

#include "model/IAtomDocument.h"
#include "platform/Imaging.h"

#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>
#include <map>

class DeviceContext;

// One entry of the object map: the file an object asked for last.
class classIdLtMap {
public:
    void IdLtMap_Setup(int16_t n1AtomID, const QString& s1File)
    {
        m_n1AtomID = n1AtomID;
        m_s1File = s1File;
    }
    int16_t Get_n1AtomID() const { return m_n1AtomID; }
    QString Get_s1File() const { return m_s1File; }
    void Set_s1File(const QString& sNewFile) { m_s1File = sNewFile; }

private:
    int16_t m_n1AtomID = 0;
    QString m_s1File;
};

// One entry of the file map: a slot and what has been decoded into it.
class classLtFileMap {
public:
    void LTFileMap_Setup(const QString& s2File, int16_t n2LTIndex, bool b2ScrLoad, bool b2PrnLoad, bool b2Cache)
    {
        m_s2File = s2File;
        m_n2LTIndex = n2LTIndex;
        m_b2ScrLoad = b2ScrLoad;
        m_b2PrnLoad = b2PrnLoad;
        m_b2Cache = b2Cache;
    }
    int16_t Get_n2LTIndex() const { return m_n2LTIndex; }
    bool Get_b2ScrLoad() const { return m_b2ScrLoad; }
    void Set_b2ScrLoad(bool b) { m_b2ScrLoad = b; }
    bool Get_b2PrnLoad() const { return m_b2PrnLoad; }
    void Set_b2PrnLoad(bool b) { m_b2PrnLoad = b; }
    QString Get_s2File() const { return m_s2File; }
    void Set_s2File(const QString& sNewFile) { m_s2File = sNewFile; }
    void Set_b2Cache(bool bNew) { m_b2Cache = bNew; }
    bool Get_b2Cache() const { return m_b2Cache; }

    // The error of the last failed decode into the screen or printer picture
    // (0 when it decoded); kept so that every later request reports it again.
    int32_t LoadError(bool bPrinter) const { return bPrinter ? m_nPrnError : m_nScrError; }
    void SetLoadError(bool bPrinter, int32_t n) { (bPrinter ? m_nPrnError : m_nScrError) = n; }

private:
    QString m_s2File;
    int16_t m_n2LTIndex = 0;
    bool m_b2ScrLoad = false;
    bool m_b2PrnLoad = false;
    bool m_b2Cache = false;
    int32_t m_nScrError = 0;
    int32_t m_nPrnError = 0;
};

class classAtom;

class classLTMgr : public IAtomPicturePool {
public:
    // The key of the one uncached file entry.
    static constexpr const char* kReusableKey = "Reusable";

    classLTMgr();
    ~classLTMgr() override;
    classLTMgr(const classLTMgr&) = delete;
    classLTMgr& operator=(const classLTMgr&) = delete;

    // Makes sFile ready for object nAtomID on target nWorkPallette (1 design
    // screen, 2 printer, 3 preview, 4 clipboard): decodes it into the slot of
    // that kind of target when needed, and copies the slot's picture into
    // leadWork(). Returns the slot index. A file that cannot be decoded
    // raises VbError with the imaging error number and "Unsupported picture
    // format or invalid file" (leadWork() then holds the grey placeholder),
    // on this and on every later request for it; a failed colour reduction
    // raises the reduction's number with "Could not convert ...".
    int16_t GetReady(DeviceContext* zzZ, int16_t nWorkPallette, bool bCache, int16_t nAtomID, const QString& sFile);
    void RegisterMe(int16_t nAtomID, const QString& sFile) override;
    // Releases the object and the file entry of the file it asked for last;
    // returns the slot index released, -1 when none was.
    int16_t ByeBye(int16_t nAtomID) override;
    int16_t colIDLT_Count() const { return int16_t(m_ColIDLT.size()); }

    // The working picture.
    Imaging::Picture& leadWork() { return m_leadWork; }
    const Imaging::Picture& leadWork() const { return m_leadWork; }

    // ---- inspection (thermal drivers, tests) ----
    int16_t colIDFile_Count() const { return int16_t(m_ColIDFile.size()); }
    // The file entry under a key (a file name or kReusableKey); null when none.
    const classLtFileMap* FileEntry(const QString& sKey) const;
    // The file the object asked for last; empty when it is not registered.
    QString AtomFile(int16_t nAtomID) const;
    // True while the slot's pictures exist (slot 0 always).
    bool SlotExists(int16_t nIndex) const { return m_slots.count(nIndex) > 0; }
    // The decoded picture of a slot for the screen or the printer (null when none).
    const Imaging::Picture* SlotPicture(int16_t nIndex, bool bPrinter) const;
    // How many files have been decoded since the pool was made.
    int32_t LoadCount() const { return m_nLoads; }

    // The display's colour depth in bits per pixel; asked of the screen once.
    // A test sets it (-1 asks the screen again).
    void SetScreenBits(int16_t nBits) { m_nScreenBits = nBits; }

    // The grey picture that stands in for a file that cannot be decoded.
    static QImage InvalidPicturePlaceholder();

    // ---- working picture operations for the thermal printers ----
    // Each leaves its result in leadWork() for the next; statuses are 0 or
    // an imaging error number. (Text and the sheet as one image the drivers
    // render in memory at the printer's resolution, turn with RotatePicture
    // and write as PCX bytes.)
    // Halftones leadWork() to black and white.
    int16_t Grayize();
    // Halftones a picture in place (through leadWork(), which is emptied).
    int16_t GrayizeMe(QImage& picSrc);
    // A picture object's draw-time file at the printer's resolution, turned
    // and sized as the object draws it, halftoned. A picture that cannot be
    // loaded, turned or sized is reported (traced and shown in an error box)
    // and its error number returned.
    int16_t Load_leadWork_PicAtom(classAtom& theAtom, int32_t lThePrinterRes);
    // Any picture file, loaded again into the shared uncached slot, sized to
    // the given inches at lThePrinterRes and halftoned; a resolution of 0 or
    // less keeps its own size and colours. Failures are reported as above.
    int16_t Load_leadWork_FromFile(const QString& sPicFile, int16_t nAtomID, float fMyWidth, float fMyHeight,
                                   int32_t lThePrinterRes);
    // Writes leadWork() as a 1-bit PCX file; leadWork() keeps its picture.
    int16_t SavePCX_leadWork(const QString& sFilename);
    // Turns leadWork() by a rotation code (1, 2, 3 quarter turns as picture objects turn).
    int16_t RotateLeadWork(int16_t nRot) { return RotatePicture(m_leadWork, nRot); }
    // Turns a picture by a rotation code: 0, or the imaging error.
    static int16_t RotatePicture(Imaging::Picture& pic, int16_t nRot);

private:
    // Load_leadWork_PicAtom without its report: a failure raises VbError.
    int16_t loadPicAtom(classAtom& theAtom, int32_t lThePrinterRes);
    struct Slot {
        Imaging::Picture screen;
        Imaging::Picture print;
    };
    template <class T>
    using KeyedList = QList<QPair<QString, T>>;

    int16_t GetColorBits(bool bPrinter, DeviceContext* zzZ);
    classIdLtMap* findAtom(const QString& sKey);
    classLtFileMap* findFile(const QString& sKey);

    KeyedList<classIdLtMap> m_ColIDLT;
    KeyedList<classLtFileMap> m_ColIDFile;
    int16_t m_nScreenBits = -1;
    std::map<int16_t, Slot> m_slots;
    Imaging::Picture m_leadWork;
    int32_t m_nLoads = 0;
};

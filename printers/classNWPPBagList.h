#pragma once
// The property bag of thermal-printer settings: entries keyed by language
// identifier (1 ZPL II, 2 EPL2, 3 KRX), printer name (compared without case)
// and property number, each holding a whole number, a float or a text.
//
// The disk bag (g_PBagList) loads NWPPBag.lat from the data folder on first
// use and writes the whole file back, replacing it atomically, when a caller
// saves and something changed. The in-memory bag (g_PBagListMem) never
// touches a file.
//
// A file that exists but cannot be read is reported once and never saved
// over: changes stay in memory (dirty) and are merged into the file's
// entries when a later load succeeds. A failed save keeps the entries dirty.

#include <QString>
#include <cstdint>
#include <vector>

namespace jet {
class Database;
class Recordset;
}

class classNWPPBagItem {
public:
    static QString PBAG_TblName() { return QStringLiteral("classNWPPBagItem"); }
    static bool PBAG_Exists(const jet::Database& db);
    static void PBAG_Create(jet::Database& db);
    void PBAG_SaveData(jet::Recordset& rs);
    void PBAG_OpenData(const jet::Recordset& rs);

    int16_t nClassID() const { return m_nClassID; }
    const QString& sPrinterName() const { return m_sPrinterName; }
    int16_t nPropID() const { return m_nPropID; }
    int32_t lVal() const { return m_lVal; }
    float fVal() const { return m_fVal; }
    const QString& sVal() const { return m_sVal; }
    bool bDirty() const { return m_bDirty; }

    void SetClassID(int16_t v) { setField(m_nClassID, v); }
    void SetPrinterName(const QString& v) { setField(m_sPrinterName, v); }
    void SetPropID(int16_t v) { setField(m_nPropID, v); }
    void SetLVal(int32_t v) { setField(m_lVal, v); }
    void SetFVal(float v) { setField(m_fVal, v); }
    void SetSVal(const QString& v) { setField(m_sVal, v); }
    void SetDirty(bool b) { m_bDirty = b; }

private:
    template <class T>
    void setField(T& field, const T& v)
    {
        if (!(field == v)) {
            field = v;
            m_bDirty = true;
        }
    }

    int16_t m_nClassID = 0;
    QString m_sPrinterName;
    int16_t m_nPropID = 0;
    int32_t m_lVal = 0;
    float m_fVal = 0.0f;
    QString m_sVal;
    bool m_bDirty = false;
};

class classNWPPBagList {
public:
    classNWPPBagList() = default;

    // Removes every entry of the printer (name compared without case) and writes the file.
    void CleanCache(const QString& sPName);
    // 0, or the error number of the failed save (or of the load that failed).
    int16_t PBag_SaveFile();
    void PersistLong(int16_t nClassID, const QString& sPName, int16_t nPropID, int32_t lTheVal);
    void PersistSingle(int16_t nClassID, const QString& sPName, int16_t nPropID, float fTheVal);
    void PersistString(int16_t nClassID, const QString& sPName, int16_t nPropID, const QString& sTheVal);
    // 0 found (value set), 1 missing (value untouched).
    int16_t RetrieveLong(int16_t nClassID, const QString& sPName, int16_t nPropID, int32_t& lTheVal);
    int16_t RetrieveSingle(int16_t nClassID, const QString& sPName, int16_t nPropID, float& fTheVal);
    int16_t RetrieveString(int16_t nClassID, const QString& sPName, int16_t nPropID, QString& sTheVal);
    QString GetSummary(const QString& sTitle);
    // Files every entry of a printer under its new name (a renamed printer keeps its settings).
    void RenamePrinter(const QString& sOldName, const QString& sNewName);

    bool bUseHardDisk() const { return m_bUseHardDisk; }
    void SetUseHardDisk(bool b) { m_bUseHardDisk = b; }
    const QString& sFName_Real() const { return m_sFNameReal; }
    void SetFName_Real(const QString& s) { m_sFNameReal = s; }
    const QString& sFName_Temp() const { return m_sFNameTemp; }
    void SetFName_Temp(const QString& s) { m_sFNameTemp = s; }

    // Full path of the bag file (bReal) or of the temporary name.
    QString PBag_FullName(bool bReal) const;
    bool IsLoaded() const { return m_bLoaded; }
    int Count() const { return int(m_items.size()); }
    const std::vector<classNWPPBagItem>& Items() const { return m_items; }

    static constexpr int16_t kErrFileMissing = 9999;

private:
    void PBag_EnsureOpen() { (void)PBag_OpenFile(); }
    int16_t PBag_OpenFile();
    int16_t OpenData(jet::Database& db, std::vector<classNWPPBagItem>& out);
    void Persist(int16_t nClassID, const QString& sPName, int16_t nPropID, int32_t lVal, float fVal, const QString& sVal);
    int16_t Retrieve(int16_t nClassID, const QString& sPName, int16_t nPropID, int32_t& lVal, float& fVal,
                     QString& sVal);
    void DeleteAllPtr(const QString& sPName);
    int16_t InternalSave();
    void SaveData(jet::Database& db);
    bool mayWrite() const;

    std::vector<classNWPPBagItem> m_items;
    bool m_bLoaded = false;
    bool m_bUseHardDisk = true;
    QString m_sFNameReal = QStringLiteral("NWPPBag.lat");
    QString m_sFNameTemp = QStringLiteral("NWPPBag.tmp");
    int16_t m_nLoadError = 0;   // the failed load, reported once
};

// The destination (property 6) of a thermal printer in a bag.
namespace pbaglist_BAS {
int16_t pbag_Map_To_NWPDest(int16_t nClassID, int16_t& bErr);
void pbag_Save_NWPDest(classNWPPBagList& bag, int16_t nClassID, const QString& sPName, int16_t nDest);
int16_t pbag_Get_NWPDest(classNWPPBagList& bag, int16_t nClassID, const QString& sPName);
}

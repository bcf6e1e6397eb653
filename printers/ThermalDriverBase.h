#pragma once
// What the command-language thermal drivers that keep their per-label
// settings in a label-file table (classEPL, classKRX) share: the per-printer
// settings in the property bag under the language and the printer's name
// (read at each use; while a document is open the resolution, stock size and
// clear-image choice are read once), and the page as the printer object sees
// it (the stock, turned for landscape, always prepared upright).

#include "printers/IThermalDriver.h"
#include "printers/ThermalChannel.h"
#include "printers/ThermalLabelTable.h"

#include <QString>
#include <cstdint>

class ThermalDriverBase : public IThermalDriver, public ThermalLabelSettings {
public:
    struct Traits {
        int16_t nClassID;
        QString sModule;        // the trace prefix, e.g. "classEPL::"
        QString sDefaultFile;   // the output file's name in the documents folder
        int16_t nDefaultSpeed;
        int16_t nTab;           // the settings dialog's first page
    };

    // The printer the settings belong to (the bag's key) and its port.
    virtual QString sPreenterName() const = 0;
    virtual QString sPorteName() const = 0;

    // ---- per-printer settings ----
    int32_t lPrinterResH() const override;
    void SetPrinterResH(int32_t v);
    int32_t lPrinterResV() const override { return lPrinterResH(); }
    void SetPrinterResV(int32_t v) { SetPrinterResH(v); }
    int32_t lMaxCopies() const override;
    void SetMaxCopies(int32_t v);
    float fStockWidth() const;
    void SetStockWidth(float v);
    float fStockHeight() const;
    void SetStockHeight(float v);
    int16_t nNWP_Dest() const;
    void SetNWP_Dest(int16_t n);
    QString sNWP_File() const;
    void SetNWP_File(const QString& s);
    QString sNWP_ComSettings() const;
    void SetNWP_ComSettings(const QString& s);
    int16_t nNWP_ComFlow() const;
    void SetNWP_ComFlow(int16_t n);
    int16_t nSetFormLenType() const;
    void SetSetFormLenType(int16_t n);
    int32_t lSetFormLenP2() const;
    void SetSetFormLenP2(int32_t v);
    int32_t lSetFormLenP3() const;
    void SetSetFormLenP3(int32_t v);
    int16_t nMemTotal() const;
    void SetMemTotal(int16_t n);
    int16_t nMemImage() const;
    void SetMemImage(int16_t n);
    int16_t nMemForms() const;
    void SetMemForms(int16_t n);
    int16_t nMemGraphics() const;
    void SetMemGraphics(int16_t n);
    int16_t nClearImageEachLabel() const;
    void SetClearImageEachLabel(int16_t n);
    // sName in the user's documents folder (the home folder when there is none).
    static QString DocumentsFile(const QString& sName);

    // ---- the page ----
    float fPageWidth() const override { return m_nOORR == 2 ? fStockHeight() : fStockWidth(); }
    float fPageHeight() const override { return m_nOORR == 2 ? fStockWidth() : fStockHeight(); }
    float fOffsetLeft() const override { return 0; }
    float fOffsetTop() const override { return 0; }
    int16_t nOrientation() const override { return 1; }
    // Refused: the page is always prepared upright.
    void SetOrientation(int16_t n);

    QString GetSummary() const override { return {}; }
    bool IsDirty() const override { return m_bDirty; }
    QString sNWP_DispSettings() const override;

protected:
    explicit ThermalDriverBase(Traits traits);

    int32_t getLong(int16_t nProp, int32_t lDefault) const;
    void putLong(int16_t nProp, int32_t v);
    // An Integer setting; a stored number beyond 16 bits raises the overflow error.
    int16_t getInt(int16_t nProp, int16_t nDefault) const;
    float getSingle(int16_t nProp, float fDefault) const;
    void putSingle(int16_t nProp, float v);
    QString getString(int16_t nProp, const QString& sDefault) const;
    void putString(int16_t nProp, const QString& s);
    // The channel of the printer's destination for a document of owner's job.
    ThermalChannel::Request channelRequest(classPrinterMDI* owner, bool bAppend) const;

    // Reads the settings a document uses throughout, once, when it opens;
    // dropped when it closes.
    void snapshotJobSettings();
    void dropJobSettings() { m_job.valid = false; }
    bool jobSettingsValid() const { return m_job.valid; }

private:
    Traits m_traits;
    struct JobSettings {
        bool valid = false;
        int32_t lRes = 203;
        int16_t nClearImage = 1;
        float fStockW = 1, fStockH = 1;
    } m_job;
};

#pragma once
// What every thermal printer-language driver shares: the printer object it
// belongs to and the per-printer settings in the property bag under the
// language and the printer's name (read and written at each use).

#include "print/IThermalDriver.h"
#include "printers/ThermalChannel.h"

#include <QString>
#include <cstdint>

class classAtom;
class classNWPPBagList;

class ThermalPrinterSettings : public IThermalDriver {
public:
    void PreTerminateCleanup() override { m_owner = nullptr; }
    // The printer the settings belong to (the bag's key) and its port.
    QString sPreenterName() const;
    QString sPorteName() const;

    int32_t lPrinterResH() const override;
    void SetPrinterResH(int32_t v);
    int32_t lMaxCopies() const override;
    void SetMaxCopies(int32_t v);
    virtual float fStockWidth() const;
    void SetStockWidth(float v);
    virtual float fStockHeight() const;
    void SetStockHeight(float v);
    // A printer whose stock size was never set takes this one (inches, a label's size) and
    // keeps it; true when it did.
    bool AdoptStockSize(float fWidth, float fHeight);
    int16_t nNWP_Dest() const;
    void SetNWP_Dest(int16_t n);
    QString sNWP_File() const;
    void SetNWP_File(const QString& s);
    QString sNWP_ComSettings() const;
    void SetNWP_ComSettings(const QString& s);
    int16_t nNWP_ComFlow() const;
    void SetNWP_ComFlow(int16_t n);

protected:
    // sOutputFile: the name of the output file a printer without one of its own proposes.
    ThermalPrinterSettings(int16_t nClassID, QString sModule, QString sOutputFile);

    // The bag the settings live in; none: gets give their defaults, sets do nothing.
    virtual classNWPPBagList* bag() const;
    // The output file of a printer that has none stored: the language's file name in the
    // user's documents folder, the same rule for every language.
    QString defaultFile() const;
    // Writes the bag's file.
    void saveBag();

    int32_t getLong(int16_t nProp, int32_t lDefault) const;
    void putLong(int16_t nProp, int32_t v);
    // An Integer setting; a stored number beyond 16 bits raises the overflow error.
    int16_t getInt(int16_t nProp, int16_t nDefault) const;
    float getSingle(int16_t nProp, float fDefault) const;
    void putSingle(int16_t nProp, float v);
    QString getString(int16_t nProp, const QString& sDefault) const;
    void putString(int16_t nProp, const QString& s);

    // What a command language cannot carry in a value besides the characters
    // without a Windows-1252 byte.
    struct ValueLimits {
        bool bControl = false;   // control characters
        bool bQuote = false;     // the double quote
    };
    // True when the language carries the object's value exactly. Otherwise the
    // object is reported through the printer's drawing-error path (Ignore,
    // Ignore To All, Abort) and false, with nStatus 0 to go on without the
    // object or the error that stops the label.
    bool carriesValue(classAtom& atom, const QString& sValue, ValueLimits limits, int16_t& nStatus) const;
    // The job's end: the answer Ignore To All no longer holds.
    void endValueReports() { m_bIgnoreAllValues = false; }

    // The channel of the printer's destination (bAppend: a later document of
    // the job adds to its file).
    ThermalChannel::Request channelRequest(bool bAppend) const;

    classPrinterMDI* m_owner = nullptr;
    // Ignore To All was answered to a report of this job.
    mutable bool m_bIgnoreAllValues = false;

private:
    int16_t m_nClassID;
    QString m_sModule;
    QString m_sOutputFile;
};

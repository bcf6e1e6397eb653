#pragma once
// The printer catalogue as the printer objects use it: the installed office
// printers and thermal printers, each with a template printer object that a
// document copies. The key of a printer is its name followed directly by its
// port. The printers layer installs the program's catalogue (PrinterCatalogue::Install, in
// print/PrintServices); without one there are no printers.

#include <QString>
#include <QVariant>
#include <cstdint>

class classPrinterMDI;

// The unprintable edges of a paper, inches.
struct PaperMargins {
    float fLeft = 0, fTop = 0, fRight = 0, fBottom = 0;
};

class IPrinterCatalogue {
public:
    virtual ~IPrinterCatalogue() = default;

    // True when the catalogue holds no office printer (kind 1) and no thermal printer (kind 2).
    virtual bool bNoPrinters() = 0;
    // Rebuilds the catalogue from the installed printers.
    virtual void InitAvailPtrs() = 0;
    // The template printer object of name and port (an empty one stands for
    // the default printer, written back to the arguments); null when there
    // is none. The object stays owned by the catalogue.
    virtual classPrinterMDI* GetAPrinter(QString& sName, QString& sPort) = 0;
    virtual void GetDefPrinter(QString& sName, QString& sPort) = 0;
    virtual bool PrinterExists(const QString& sName, const QString& sPort) = 0;
    // Lets the user pick another printer for a missing one (name and port
    // in and out).
    virtual void PickAnother(QString& sName, QString& sPort) = 0;
    // The office printer that takes raw jobs ("Generic / Text Only") on a port; empty when none.
    virtual QString GetSpoolName(const QString& sPort) = 0;
    // Paper size in inches of a paper code of a printer.
    virtual float GetPaperWidth(const QString& sName, const QString& sPort, int16_t nPaper) = 0;
    virtual float GetPaperHeight(const QString& sName, const QString& sPort, int16_t nPaper) = 0;
    // The unprintable edges of a paper code of a printer; false when the printer does not say.
    virtual bool GetPaperMargins(const QString& /*sName*/, const QString& /*sPort*/, int16_t /*nPaper*/, PaperMargins& /*out*/)
    {
        return false;
    }
    virtual int16_t GetFontCount(const QString& sKey) = 0;
    // The font at a position (from 1) or, for a name, that name when the printer has it.
    virtual QString GetAFont(const QString& sKey, const QVariant& vTarget) = 0;
    virtual int16_t GetPtrCount() = 0;
    virtual int16_t getGenCount() = 0;
};


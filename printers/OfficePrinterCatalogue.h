#pragma once
// The catalogue of the office printers: every CUPS queue and the queue
// "PDF", each an office printer (kind 1) with a template printer object
// built from the queue's capabilities. It serves until the program
// registers its full catalogue (which adds the thermal printers), and the
// full catalogue asks it for the office printers.

#include "platform/CupsQueues.h"
#include "print/IPrinterCatalogue.h"

#include <QStringList>

class classAPrinter;
#include <functional>
#include <map>
#include <memory>

class OfficePrinterCatalogue : public IPrinterCatalogue {
public:
    OfficePrinterCatalogue();
    ~OfficePrinterCatalogue() override;

    bool bNoPrinters() override;
    void InitAvailPtrs() override;
    classPrinterMDI* GetAPrinter(QString& sName, QString& sPort) override;
    void GetDefPrinter(QString& sName, QString& sPort) override;
    bool PrinterExists(const QString& sName, const QString& sPort) override;
    void PickAnother(QString& sName, QString& sPort) override;
    QString GetSpoolName(const QString& sPort) override;
    float GetPaperWidth(const QString& sName, const QString& sPort, int16_t nPaper) override;
    float GetPaperHeight(const QString& sName, const QString& sPort, int16_t nPaper) override;
    bool GetPaperMargins(const QString& sName, const QString& sPort, int16_t nPaper, PaperMargins& out) override;
    int16_t GetFontCount(const QString& sKey) override;
    QString GetAFont(const QString& sKey, const QVariant& vTarget) override;
    int16_t GetPtrCount() override;
    int16_t getGenCount() override;

    // The Printer Select dialog: picks another printer for a missing one
    // (name and port in and out). Without one, the default printer is taken.
    using Picker = std::function<void(QString& sName, QString& sPort)>;
    void SetPicker(Picker picker) { m_picker = std::move(picker); }

    const QList<CupsQueues::Queue>& Queues();

private:
    // The capabilities of a queue, measured on first use; null when it cannot be asked.
    classAPrinter* caps(const QString& sName, const QString& sPort);
    classAPrinter* capsByKey(const QString& sKey);

    bool m_loaded = false;
    QList<CupsQueues::Queue> m_queues;
    std::map<QString, std::unique_ptr<classAPrinter>> m_templates;
    Picker m_picker;
};

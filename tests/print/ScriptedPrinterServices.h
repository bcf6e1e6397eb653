#pragma once
// Printer services a test scripts, installed while it lives: each piece the test sets answers in
// place of the services installed before it (a running program's), which answer the rest.

#include "printers/PrinterServices.h"

#include <functional>

struct ScriptedPrinterServices : IPrinterServices {
    std::function<QList<OpenDocPrinter>()> openDocuments;
    std::function<bool()> labelIsOpen;
    std::function<void(QString& sName, QString& sLoc)> picker;

    QList<OpenDocPrinter> OpenDocuments() override
    {
        return openDocuments ? openDocuments() : m_previous ? m_previous->OpenDocuments() : QList<OpenDocPrinter>{};
    }
    bool LabelIsOpen() override { return labelIsOpen ? labelIsOpen() : m_previous && m_previous->LabelIsOpen(); }
    bool PickPrinter(QString& sName, QString& sLoc) override
    {
        if (!picker)
            return m_previous && m_previous->PickPrinter(sName, sLoc);
        picker(sName, sLoc);
        return true;
    }

private:
    IPrinterServices* m_previous = PrinterServices::Current();
    ServiceSlot<IPrinterServices>::Scoped m_installed{PrinterServices::Slot(), this};
};

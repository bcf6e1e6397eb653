#pragma once
// Printer sources a test scripts, installed while it lives: the queue answer and the display fonts
// the test sets stand in for CUPS and the font database; the others are the program's.

#include "printers/PrinterServices.h"

#include <functional>

struct ScriptedPrinterSources : IPrinterSources {
    std::function<std::optional<CupsQueues::Capabilities>(const QString& sName, const QString& sLoc)> query;
    std::function<QStringList()> fonts;

    ScriptedPrinterSources() { PrinterSources::Install(this); }
    ~ScriptedPrinterSources() override
    {
        if (&PrinterSources::Current() == this)
            PrinterSources::Install(nullptr);
    }
    ScriptedPrinterSources(const ScriptedPrinterSources&) = delete;
    ScriptedPrinterSources& operator=(const ScriptedPrinterSources&) = delete;

    std::optional<CupsQueues::Capabilities> QueueCapabilities(const QString& sName, const QString& sLoc) override
    {
        return query ? query(sName, sLoc) : IPrinterSources::QueueCapabilities(sName, sLoc);
    }
    QStringList DisplayFonts() override { return fonts ? fonts() : IPrinterSources::DisplayFonts(); }
};

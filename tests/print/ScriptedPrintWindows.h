/*
 * Lets a test stand in for the print windows, so that code asking for one runs on without a
 * screen. The object installs itself with PrintWindowService when it is built; from then on each
 * override passes its arguments to the matching function, and reference arguments let that
 * function hand values back. Where no function is set, the override gives the base class's answer
 * or a fixed one: false, or 2 for the queue setup. The destructor takes the object out again if it
 * is still the current one.
 */
#pragma once
// Print's windows a test scripts, installed while it lives: each window the test sets runs in place
// of the real one; the others show nothing and give their caller's default answer.

#include "print/PrintWindowService.h"

#include <functional>

struct ScriptedPrintWindows : IPrintWindows {
    std::function<int16_t(int16_t nMode, bool bShowEdsButton, PrintRecordTotals* rsMeta)> printDialog;
    std::function<void(PrintRecordTotals* rsMeta)> copiesColumn;
    std::function<void(int16_t nStartTab)> pageSetup;
    std::function<bool(const QString& sOrderLabels, bool bPhoneBook, int16_t& nRowZB, int16_t& nColZB, int16_t nPrintMode)>
        beginLabel;
    std::function<int16_t(const classLayout& objOne, const QString& sOne, const classLayout& objTwo, const QString& sTwo,
                          int16_t nMode)>
        chooseLayout;
    // It returns nothing: what the window settles goes back through theclass, and NewLayout
    // answers true once the function has run. PageSetup and CopiesColumn work the same way.
    std::function<void(classLayout& theclass, const QStringList& families, int selected)> newLayout;
    // The screen's answer: true or 1 confirmed, false or 0 cancelled, -1 not shown.
    std::function<int16_t(QObject* oForm, const classPrinterMDI& printer, classPrinterMDI::QueueSettings& io)> queueSetup;
    std::function<int16_t(classAtomCol& bucket, IPrintJob& job, IProgressPrinting& progress)> printPromptable;

    ScriptedPrintWindows() { PrintWindowService::Install(this); }
    // An object replaced by a later one must not remove that one, hence the comparison with this.
    // Installed() is asked first, so Current() is not called when nothing is installed. Install
    // gets nullptr, not a set installed earlier.
    ~ScriptedPrintWindows() override
    {
        if (PrintWindowService::Installed() && &PrintWindowService::Current() == this)
            PrintWindowService::Install(nullptr);
    }
    // The service refers to this object by address; a copy would not be the installed one.
    ScriptedPrintWindows(const ScriptedPrintWindows&) = delete;
    ScriptedPrintWindows& operator=(const ScriptedPrintWindows&) = delete;

    int16_t PrintDialog(int16_t nMode, bool bShowEdsButton, PrintRecordTotals* rsMeta) override
    {
        return printDialog ? printDialog(nMode, bShowEdsButton, rsMeta)
                           : IPrintWindows::PrintDialog(nMode, bShowEdsButton, rsMeta);
    }
    bool CopiesColumn(PrintRecordTotals* rsMeta) override
    {
        if (!copiesColumn)
            return false;
        copiesColumn(rsMeta);
        return true;
    }
    bool PageSetup(int16_t nStartTab) override
    {
        if (!pageSetup)
            return false;
        pageSetup(nStartTab);
        return true;
    }
    bool BeginLabel(const QString& sOrderLabels, bool bPhoneBook, int16_t& nRowZB, int16_t& nColZB,
                    int16_t nPrintMode) override
    {
        // nRowZB and nColZB keep the caller's values unless the function sets them.
        return beginLabel && beginLabel(sOrderLabels, bPhoneBook, nRowZB, nColZB, nPrintMode);
    }
    int16_t ChooseLayout(const classLayout& objOne, const QString& sOne, const classLayout& objTwo, const QString& sTwo,
                         int16_t nMode) override
    {
        return chooseLayout ? chooseLayout(objOne, sOne, objTwo, sTwo, nMode)
                            : IPrintWindows::ChooseLayout(objOne, sOne, objTwo, sTwo, nMode);
    }
    bool NewLayout(classLayout& theclass, const QStringList& families, int selected) override
    {
        if (!newLayout)
            return false;
        newLayout(theclass, families, selected);
        return true;
    }
    int16_t QueueSetup(QObject* oForm, const classPrinterMDI& printer, classPrinterMDI::QueueSettings& io) override
    {
        // 2 stands apart from the answers 1, 0 and -1 listed for queueSetup.
        return queueSetup ? queueSetup(oForm, printer, io) : int16_t(2);
    }
    int16_t PrintPromptable(classAtomCol& bucket, IPrintJob& job, IProgressPrinting& progress) override
    {
        return printPromptable ? printPromptable(bucket, job, progress)
                               : IPrintWindows::PrintPromptable(bucket, job, progress);
    }
};

#pragma once
// Print services a test scripts, installed while it lives: each piece the test sets answers in
// place of the program's; the others answer as without services (no job target, no layout, one
// copy, no object drawing, a silent progress).

#include "print/PrintServices.h"
#include "print/classLayout.h"

#include <functional>

struct ScriptedPrintServices : IPrintServices {
    std::function<IPrintJob*()> job;
    std::function<PrinterLayoutMetrics()> layout;
    std::function<int16_t(int16_t nPCopiesType, int16_t nOvrNum)> copies;
    std::function<LayoutPrinterPage()> printerPage;
    std::function<int16_t(AtomRow&, const PageCanvas&, bool& io_bIgnoreAll)> drawer;
    IProgressPrinting* progress = nullptr;
    std::function<QString()> printerName;
    std::function<void(const classLayout&)> layoutChanged;
    std::function<void(const classLayout&)> offerLayout;
    int printerChanges = 0;   // calls of PrinterChanged

    IPrintJob* CurrentJob() override { return job ? job() : nullptr; }
    PrinterLayoutMetrics CurrentLayout() override { return layout ? layout() : PrinterLayoutMetrics{}; }
    int16_t PageCopies(int16_t nPCopiesType, int16_t nOvrNum) override
    {
        return copies ? copies(nPCopiesType, nOvrNum) : int16_t(1);
    }
    bool CurrentPrinterPage(LayoutPrinterPage& page) override
    {
        if (!printerPage)
            return false;
        page = printerPage();
        return true;
    }
    bool DrawsObjects() override { return bool(drawer); }
    int16_t DrawObject(AtomRow& row, const PageCanvas& canvas, bool& io_bIgnoreAll) override
    {
        return drawer(row, canvas, io_bIgnoreAll);
    }
    IProgressPrinting* Progress() override { return progress; }
    QString CancelWindowPrinterName() override { return printerName ? printerName() : QString(); }
    void LayoutChanged(const classLayout& l) override
    {
        if (layoutChanged)
            layoutChanged(l);
    }
    void OfferLayout(const classLayout& l) override
    {
        if (offerLayout)
            offerLayout(l);
    }
    void PrinterChanged() override { ++printerChanges; }

private:
    ServiceSlot<IPrintServices>::Scoped m_installed{PrintServices::Slot(), this};
};

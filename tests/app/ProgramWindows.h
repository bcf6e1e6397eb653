#pragma once
// Every window of the program, opened offscreen as the program opens it, over a main window with
// one new label: the table the window tests go through one by one.

#include "app/LabelWizardDocument.h"
#include "app/frmMain.h"
#include "core/classEXPList.h"
#include "data/IQBDataSource.h"
#include "data/QBFilterModel.h"
#include "data/classEDS.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/DialogService.h"
#include "platform/ScriptedDialogService.h"
#include "print/IPrintJob.h"
#include "print/classPrinterMDI.h"
#include "printers/classPBoss.h"
#include "tests/app/ProgramFixture.h"

#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class frmChild;

namespace ProgramWindows {
// A print job that prints nothing, for the windows that take one.
class NoJob : public IPrintJob {
public:
    int16_t PrintJob_Begin() override { return 0; }
    int16_t PrimeThisPage(int16_t, int16_t, int16_t, bool) override { return 0; }
    int16_t PrintJob_DrawLabel(classAtomCol&, bool, bool&, IProgressPrinting&) override { return 0; }
    int16_t PrintJob_PageIsDone() override { return 0; }
    int16_t End_Doc(bool) override { return 0; }
    void Kill_Doc() override {}
    void PrintJob_End() override {}
    void SetLabelOrigin(float, float) override {}
    QString sPrinterName() const override { return QStringLiteral("PDF"); }
    bool IsValidFont(const QString&) const override { return true; }
};

// What the windows are opened over: the main window with one new label, a data source, the
// thermal printers of the default list and a document of objects.
struct Scene {
    frmMain* main = nullptr;
    frmChild* child = nullptr;
    classEDS eds;
    QTemporaryDir folder;
    classEDS gridEds;   // the record grid's source
    classEDS textEds;   // a delimited text file's description
    classEXPList examples;
    classAtomCol objects;
    classAtom* text = nullptr;
    classAtom* barcode = nullptr;
    NoJob job;
    LabelWizardDocument wizardDoc;
    QBDataSourceFlags qbFlags;
    QBFilterModel qbModel;
    QBFilterResult qbResult;
    NWPWizardState nwpState;
    std::map<int16_t, std::unique_ptr<classPrinterMDI>> thermal;

    // The driver of a thermal printer of the default list, named as the list names it.
    template <class D>
    D& driver(int16_t nClassID, const QString& sName)
    {
        auto& p = thermal[nClassID];
        if (!p) {
            p = std::make_unique<classPrinterMDI>();
            classPrinterMDI src;
            src.SetPrinterName(sName);
            src.SetPrinterLoc(QStringLiteral("COM1:"));
            src.SetPType(kPRN_NWP);
            src.SetNWPClassID(nClassID);
            p->EquateMeTo(src);
        }
        D* d = dynamic_cast<D*>(p->ActiveSlave());
        EXPECT_NE(d, nullptr) << sName.toStdString();
        return *d;
    }
};

using Open = std::function<std::unique_ptr<QWidget>(Scene&)>;

struct WindowCase {
    const char* name;
    Open open;
    const char* pending = nullptr;   // another change reworks this window: why its misfits do not fail
};

// The windows in the order the tests open them.
const std::vector<WindowCase>& All();
// The window of this name in the table; null when it has none.
const WindowCase* Find(const QString& name);
}

// The main window with one new label, and the scene the windows are opened over.
class ProgramWindowsFixture : public ProgramFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    classAtom* add(int16_t kind, const QString& name);
    static constexpr int16_t kDocID = 44;
    ScriptedDialogService dialogs;
    std::unique_ptr<ScopedDialogService> scoped;
    std::unique_ptr<frmMain> main;
    ProgramWindows::Scene scene;
};

/*
 * Lets the wizard's model run without a real window or label document. The model writes to
 * FakeView, which keeps the last value of most outputs in plain fields, and calls FakeDoc, which
 * keeps a list of objects; both add a line to their own log for some of the calls. A test sets the
 * fields that steer the fakes, calls Load on the fixture to build and load the model, acts on it
 * and then reads the fields back. Dialogs raised on the way go to the scripted dialog service the
 * fixture installs.
 */
#pragma once
// A recorded wizard window and a document of plain objects, for the wizard's logic tests.

#include "model/AtomRow.h"
#include "platform/ScriptedDialogService.h"
#include "platform/VbError.h"
#include "wizard/ILabelWizardDocument.h"
#include "wizard/ILabelWizardView.h"
#include "wizard/LabelWizardModel.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace wiztest {

// An object handle the fake document owns.
class FakeAtom : public AtomRow {
public:
    // These answers are the same for every object: one added as type 6 still has an atom of type
    // 5. Code under test has to take the type from WizardObject::nType and tell objects apart by
    // handle.
    int32_t AtomID() const override { return 1; }
    QString AtomName() const override { return {}; }
    int16_t AtomType() const override { return 5; }
    void DBT_SaveData(jet::Recordset&) const override {}
    bool IsDirty() const override { return false; }
    void SetDirty(bool) override {}
};

struct FakeView : ILabelWizardView {
    QStringList log;
    QString title, closeCaption, header, frame, genericText, marketing;
    int headerSize = 0;
    // The header's width at 14 points; it shrinks in proportion to the size.
    int headerWidthAt14 = 1000;
    LabelWizardPages::PagePair tabs;
    bool back = false, next = false, keyPreview = false, hidden = false, focusClose = false;
    int32_t help = 0;
    QString overviewHdr;
    QStringList overviewSteps;
    QString templHdr1, templHdr2, stock, printer;
    WizardDataSourceSummary eds;
    QList<WizardObjectRow> rows;
    bool scroll = false;
    int scrollMax = 0, scrollValue = 0;
    bool propsEnabled = false;
    QString positioning;
    double surfaceW = 2000, surfaceH = 1500;
    bool surfaceFails = false;
    bool tabsFail = false;
    WizardPreviewGeometry preview;
    QString previewCaption, previewTip;
    WizardSummaryPage summary;
    bool cancelEnabled = false, statusShown = false;
    QString status;
    float percent = 0;
    bool white = false;
    int pumps = 0;

    void SetTitle(const QString& s) override { title = s; }
    void SelectTabs(LabelWizardPages::PagePair p) override
    {
        // Thrown before tabs and log are touched, so after a failure both still show the page
        // selected before.
        if (tabsFail)
            throw VbError(5, QStringLiteral("Invalid procedure call or argument"));
        tabs = p;
        log << QStringLiteral("tabs");
    }
    void SetNavButtons(bool b, bool n, const QString& c) override
    {
        back = b;
        next = n;
        closeCaption = c;
    }
    void FocusClose() override { focusClose = true; }
    void SetCloseCaption(const QString& c) override { closeCaption = c; }
    QString CloseCaption() const override { return closeCaption; }
    void ShowLogo(int16_t) override {}
    QString HeaderCaption() const override { return header; }
    void SetHeaderCaption(const QString& s) override { header = s; }
    void SetHeaderFontSize(int n) override { headerSize = n; }
    // Integer arithmetic: the default 1000 is far below the frame's 5295, so the header is not
    // shrunk unless a test raises headerWidthAt14, for example to 6000, which gives 5142 at 12
    // points.
    int HeaderRightEdge(int n) const override { return headerWidthAt14 * n / 14; }
    int HeaderFrameWidth() const override { return 5295; }
    void SetHelpContext(int32_t n) override { help = n; }
    void SetKeyPreview(bool b) override { keyPreview = b; }
    void ShowContentFrame(const QString& s) override
    {
        frame = s;
        log << QStringLiteral("frame ") + s;
    }
    void HideWizard() override { hidden = true; }
    void PumpEvents() override { ++pumps; }
    void SetOverviewTexts(const QString& h, const QStringList& steps, const QString&) override
    {
        overviewHdr = h;
        overviewSteps = steps;
    }
    void SetGenericText(const QString& s) override { genericText = s; }
    QString GenericText() const override { return genericText; }
    void SetMarketingOtherScheme(const QString& s) override { marketing = s; }
    void SetTemplateTexts(const QString& a, const QString& b) override
    {
        templHdr1 = a;
        templHdr2 = b;
    }
    void SetLabelStock(const QString& l, const QString& p) override
    {
        stock = l;
        printer = p;
    }
    void RefreshLayoutPreview() override { log << QStringLiteral("layout preview"); }
    void SetDataSourceSummary(const WizardDataSourceSummary& s) override { eds = s; }
    void SetObjectRows(const QList<WizardObjectRow>& r, bool b, int m) override
    {
        rows = r;
        scroll = b;
        scrollMax = m;
        // A new list puts the scroll position back to 0, so a model that wants to keep its place
        // has to set the value after the rows, not before.
        scrollValue = 0;
    }
    bool ObjectScrollVisible() const override { return scroll; }
    int ObjectScrollValue() const override { return scrollValue; }
    int ObjectScrollMax() const override { return scrollMax; }
    void SetObjectScrollValue(int n) override { scrollValue = n; }
    void SetObjPositioning(bool b, const QString& s) override
    {
        propsEnabled = b;
        positioning = s;
    }
    void SurfaceSize(double& w, double& h) const override
    {
        if (surfaceFails)
            throw VbError(91, QStringLiteral("Object variable or With block variable not set"));
        w = surfaceW;
        h = surfaceH;
    }
    void SetWorkspacePreview(const WizardPreviewGeometry& g, const QString& c, const QString& t) override
    {
        preview = g;
        previewCaption = c;
        previewTip = t;
    }
    void SetSummaryPage(const WizardSummaryPage& s) override { summary = s; }
    void UnderlinePrintItem(int16_t) override {}
    void SetPrintCancelEnabled(bool b) override { cancelEnabled = b; }
    void SetPrintStatusShown(bool b) override { statusShown = b; }
    void SetPrintStatusText(const QString& s) override { status = s; }
    void SetPrintPercent(float p, bool w) override
    {
        percent = p;
        white = w;
    }
};

// The lists owned and objects run in parallel: owned[i] keeps alive the atom that
// objects[i].handle refers to without owning it. Whatever adds or removes an entry has to do so in
// both lists at the same index.
struct FakeDoc : ILabelWizardDocument {
    QStringList log;
    QString labFN = QStringLiteral("/labels/Shipping.lab");
    QList<std::shared_ptr<FakeAtom>> owned;
    QList<WizardObject> objects;
    WizardLayoutInfo layout{QStringLiteral("Standard"), QStringLiteral("S-100"), QStringLiteral("Address"), 3, 10, 2.5f};
    bool edsGood = false, odbc = false, quickbooks = false;
    int32_t examplesResult = 1;
    bool saveResult = true;
    // What a new object looks like (selected alone).
    std::function<void(int16_t)> onInsert;

    // The returned reference points into objects and is good until the list next changes; set
    // further fields at once instead of keeping it across another Add.
    WizardObject& Add(int16_t nType, const QString& name, int16_t nSVType = 0, const QString& value = {},
                      bool bOldest = true)
    {
        owned.append(std::make_shared<FakeAtom>());
        WizardObject o;
        o.handle = owned.last();
        o.nType = nType;
        o.sName = name;
        o.nSVType = nSVType;
        o.sSValue = value;
        o.bOldestAncestor = bOldest;
        objects.append(o);
        return objects.last();
    }

    QString LabFN() const override { return labFN; }
    QList<WizardObject> Objects() const override { return objects; }
    WizardLayoutInfo Layout() const override { return layout; }
    QString PrinterName() const override { return QStringLiteral("PDF"); }
    bool EdsIfGoodToGo() override { return edsGood; }
    QString EdsTypeName() const override { return odbc ? QStringLiteral("ODBC") : QStringLiteral("Text"); }
    QString EdsPrettyName() const override { return QStringLiteral("/data/parts.csv"); }
    QString EdsTablesSummary() const override { return QStringLiteral("parts.csv"); }
    bool EdsIsODBC() const override { return odbc; }
    bool EdsIsQuickBook() const override { return quickbooks; }
    void UndoClear() override { log << QStringLiteral("undo cleared"); }
    void PrepareDataSource() override { log << QStringLiteral("prepare"); }
    void UnSelectAll() override
    {
        for (WizardObject& o : objects)
            o.bSelected = false;
        log << QStringLiteral("unselect");
    }
    void DeleteObject(const WizardObject& obj) override
    {
        // Matching goes by the atom behind the handle, not by name, so two objects of the same
        // name are told apart. An expired handle locks to null, which equals no object whose atom
        // is still in owned; nothing is deleted or logged then.
        const auto gone = obj.handle.lock();
        for (qsizetype i = 0; i < objects.size(); ++i)
            if (objects[i].handle.lock() == gone) {
                log << QStringLiteral("delete ") + objects[i].sName;
                objects.removeAt(i);
                owned.removeAt(i);
                return;
            }
    }
    void InsertNewObject(int16_t nType) override
    {
        // Runs before the fake changes anything: a hook that just throws leaves the list, the
        // selection and the log as they were.
        if (onInsert)
            onInsert(nType);
        for (WizardObject& o : objects)
            o.bSelected = false;
        // The number is taken before the object is added, so a text inserted into a document with
        // two objects is named Text3. Types other than 5 are named BarCode, and the new object
        // ends up the only one selected, with an empty value.
        Add(nType, nType == 5 ? QStringLiteral("Text%1").arg(objects.size() + 1)
                              : QStringLiteral("BarCode%1").arg(objects.size() + 1))
            .bSelected = true;
        log << QStringLiteral("insert %1").arg(nType);
    }
    void RepositionAndRedraw(const WizardObject& o) override { log << QStringLiteral("reposition ") + o.sName; }
    void ShowSrcForm(const WizardObject& o) override { log << QStringLiteral("source ") + o.sName; }
    int32_t ShowExamples() override
    {
        log << QStringLiteral("examples");
        return examplesResult;
    }
    void PageSetup() override { log << QStringLiteral("page setup"); }
    void DataSourceWizard() override { log << QStringLiteral("data source wizard"); }
    void ViewData() override { log << QStringLiteral("view data"); }
    bool SaveTheFile() override
    {
        log << QStringLiteral("save");
        return saveResult;
    }
    // The progress object is ignored, so printing here returns at once and reports nothing to the
    // model.
    void FilePrint(IProgressPrinting&) override { log << QStringLiteral("print"); }
    void FilePrintPreview(IProgressPrinting&) override { log << QStringLiteral("preview"); }
};

// A loaded wizard on a fake window and document, with scripted answers.
struct WizardFixture : ::testing::Test {
    // The order of declaration matters: scope points at dlg, and wiz is built on view and doc, so
    // the later members are destroyed before those they use.
    ScriptedDialogService dlg;
    ScopedDialogService scope{&dlg};
    FakeView view;
    FakeDoc doc;
    std::unique_ptr<LabelWizardModel> wiz;
    int forgotten = 0;

    // With -1, -1 the wizard opens at {1, 1}. Fields that steer the load have to be set before
    // this call, and Friend_PreLoadInit has to precede Form_Load, since it brings the page to
    // open.
    void Load(int16_t nMajor = -1, int16_t nMinor = -1)
    {
        wiz = std::make_unique<LabelWizardModel>(view, doc);
        wiz->Friend_PreLoadInit(nMajor, nMinor);
        wiz->Form_Load([this] { ++forgotten; });
    }
    // Needs Load first: wiz is null until then.
    LabelWizardPages::PagePair Page() const { return wiz->Current(); }
};

}

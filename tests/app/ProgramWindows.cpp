/*
 * Pairs the name of each window with a function that builds it over a shared Scene, and fills that
 * Scene in the fixture below. A test walks All() or picks one row with Find(), calls its open
 * function with the fixture's scene and owns the widget it gets back. Some rows only construct the
 * window, while others also run its load step, because construction alone does not do so. The
 * fixture's SetUp() has to come first, since rows use the main window, the atoms and the program
 * objects it makes. Rows share the Scene, and some change it or write files, so their effects
 * outlast the window they return.
 */
#include "tests/app/ProgramWindows.h"

#include "app/frmChild.h"
#include "app/frmFileNewDoYouNeedHelp.h"
#include "app/frmGreet.h"
#include "app/frmMain.h"
#include "app/frmShwExamp.h"
#include "app/frmSummary.h"
#include "app/frmTulBaarz.h"
#include "core/AppState.h"
#include "core/DrawErrorDialog.h"
#include "core/MsgBaux_Bas.h"
#include "core/classEXPList.h"
#include "core/ui/frmAbout.h"
#include "core/ui/frmErrDraw.h"
#include "core/ui/frmHelp.h"
#include "core/ui/frmMsgBaux.h"
#include "core/ui/frmOptions.h"
#include "core/ui/frmPassword.h"
#include "core/ui/frmTrace.h"
#include "data/IQBDataSource.h"
#include "data/QBFilterModel.h"
#include "data/classEDS.h"
#include "data/criteria/ui/frmFSCriteria.h"
#include "data/criteria/ui/frmFilterAndSortList.h"
#include "data/ui/frmAdvanced.h"
#include "data/ui/frmAskQBRefetchData.h"
#include "data/ui/frmCreateDB.h"
#include "data/ui/frmDBEditFind.h"
#include "data/ui/frmEDSprompt.h"
#include "data/ui/frmMappings.h"
#include "data/ui/frmODBCChooser.h"
#include "data/ui/frmQBFilter.h"
#include "data/ui/frmQBInBgWarning.h"
#include "data/ui/frmQBStatus.h"
#include "data/ui/frmTxtDelim.h"
#include "design/ui/frmBCmaskPattern.h"
#include "design/ui/frmGrid.h"
#include "design/ui/frmInsertSymbol.h"
#include "design/ui/frmLineWidth.h"
#include "design/ui/frmObjectSource.h"
#include "design/ui/frmProp.h"
#include "design/ui/frmSampleSeries.h"
#include "design/ui/frmSaveAsGraphic.h"
#include "model/IAtomDocument.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScreenMetrics.h"
#include "platform/DialogService.h"
#include "platform/ScriptedDialogService.h"
#include "platform/ui/QtDialogService.h"
#include "print/IPrintJob.h"
#include "print/classPrinterMDI.h"
#include "print/ui/frmBeginLab.h"
#include "print/ui/frmCancelPrint.h"
#include "print/ui/frmChooseLayout.h"
#include "print/ui/frmNewLayout.h"
#include "print/ui/frmPickPrinter.h"
#include "print/ui/frmPreview.h"
#include "print/ui/frmPrint1.h"
#include "print/ui/frmPrntCopiesEDS.h"
#include "print/ui/frmPrompt.h"
#include "print/ui/frmQueueSetup.h"
#include "platform/CupsQueues.h"
#include "printers/PrinterObjects.h"
#include "printers/classPBoss.h"
#include "printers/epl/classEPL.h"
#include "printers/krx/classKRX.h"
#include "printers/ui/frmCommCfg.h"
#include "printers/ui/frmDebugEPL.h"
#include "printers/ui/frmEPLMemory.h"
#include "printers/ui/frmEPLSettings.h"
#include "printers/ui/frmGenMap.h"
#include "printers/ui/frmKRXSettings.h"
#include "printers/ui/frmNWPmgr.h"
#include "printers/ui/frmZPLSettings.h"
#include "printers/zpl/classZPL.h"
#include "data/ui/frmAddLink.h"
#include "data/ui/frmDBEdit.h"
#include "data/ui/frmEDS.h"
#include "data/ui/frmLinks.h"
#include "print/ui/frmPageSetup.h"
#include "platform/Folders.h"
#include "wizard/LabelWizardArt.h"
#include "app/LabelWizardDocument.h"
#include "wizard/ui/frmLabelWizard.h"
#include "wizard/ui/frmLabelWizerdMini.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace ProgramWindows {
namespace {
// Builds a W and hands it back as a QWidget, which W must derive from. Forwarding passes scene
// members such as s.eds on as references, so the constructor gets the scene's object and not a
// copy made here. A row that has to call methods of W before returning builds the window itself,
// as those methods are out of reach through QWidget.
template <class W, class... A>
std::unique_ptr<QWidget> make(A&&... a)
{
    return std::make_unique<W>(std::forward<A>(a)...);
}
}

const std::vector<WindowCase>& All()
{
    // Built on the first call and kept until the program ends, so references to the table and
    // pointers into it stay valid. Names must be unique, because Find() stops at the first match.
    // A row that gives only a name and a function leaves pending null.
    static const std::vector<WindowCase> table = {
        {"frmGreet", [](Scene&) { return make<frmGreet>(QStringList{QStringLiteral("/tmp/Shipping.lab")}); }},
        {"frmFileNewDoYouNeedHelp", [](Scene&) { return make<frmFileNewDoYouNeedHelp>(); }},
        {"frmShwExamp", [](Scene& s) { return make<frmShwExamp>(s.examples); }},
        {"frmSummary", [](Scene&) { return make<frmSummary>(); }},
        {"frmTulBaarz", [](Scene& s) { return make<frmTulBaarz>(s.main); }},
        {"frmAbout", [](Scene&) { return make<frmAbout>(); }},
        {"frmHelp", [](Scene&) { return make<frmHelp>(); }},
        {"frmOptions", [](Scene&) { return make<frmOptions>(); }},
        {"frmPassword",
         [](Scene&) {
             // The title is a member of frmPassword, so the row keeps the concrete type until it
             // is set and only then gives the window up as a QWidget.
             auto w = std::make_unique<frmPassword>();
             w->m_sTitle = QStringLiteral("Configuration File Password");
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmTrace", [](Scene&) { return make<frmTrace>(); }},
        {"frmErrDraw",
         [](Scene&) {
             DrawErrorRequest r;
             r.sCaption = QStringLiteral("Veltrane Drawing Error");
             r.sMsg = QStringLiteral("Object: Ellipse1 - Ellipses is not supported");
             r.bIncludeDontShow = true;
             return make<frmErrDraw>(r);
         }},
        {"frmMsgBaux",
         [](Scene&) {
             MsgBauxRequest r;
             r.nButtons = 4;
             r.sTitle = QStringLiteral("Veltrane");
             r.sMsg = QStringLiteral("Do you want to continue?");
             r.sCheckCaption = QStringLiteral("Don't show this message again");
             return make<frmMsgBaux>(r);
         }},
        {"MsgBox",
         [](Scene&) {
             // A question of the label wizard: the program's title, " - " and "File Save".
             QtDialogService d(nullptr, QStringLiteral("Pellucor Veltrane"));
             // The service d is a local and is destroyed when the row returns; the box belongs to
             // the caller from here on.
             return std::unique_ptr<QWidget>(d.BuildMessageBox(QStringLiteral("Save the label?"), Vb::vbYesNo,
                                                               QStringLiteral("Pellucor Veltrane - File Save")));
         }},
        {"frmFSCriteria", [](Scene& s) { return make<frmFSCriteria>(s.eds); }},
        {"frmFilterAndSortList", [](Scene& s) { return make<frmFilterAndSortList>(s.eds); }},
        {"frmAdvanced", [](Scene& s) { return make<frmAdvanced>(s.eds); }},
        {"frmAskQBRefetchData", [](Scene& s) { return make<frmAskQBRefetchData>(s.qbFlags); }},
        {"frmCreateDB", [](Scene& s) { return make<frmCreateDB>(s.eds, QStringLiteral("/tmp/Parts.db")); }},
        {"frmDBEditFind",
         [](Scene&) {
             // The two numbers go with the two field names, so the lists have to keep the same
             // length. The search callback returns false for each query, as no records stand
             // behind this window.
             return make<frmDBEditFind>(QStringList{QStringLiteral("Name"), QStringLiteral("Price")}, QList<int>{0, 1},
                                        DBEditModel::FindQuery{},
                                        [](const DBEditModel::FindQuery&, bool) { return false; });
         }},
        {"frmEDSprompt",
         [](Scene& s) {
             auto w = std::make_unique<frmEDSprompt>();
             w->Form_Load(&s.eds);
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmMappings",
         [](Scene& s) {
             // The column list is empty and the database path is only text here: the row creates
             // no such file.
             return make<frmMappings>(&s.eds, QList<source::Column>{}, QStringLiteral("/tmp/Parts.db"),
                                      QStringLiteral("Parts"), s.objects);
         }},
        {"frmODBCChooser", [](Scene&) { return make<frmODBCChooser>(); }},
        {"frmQBFilter", [](Scene& s) { return make<frmQBFilter>(s.qbModel, s.qbResult); }},
        {"frmQBInBgWarning",
         [](Scene&) {
             // The picture an installation has in its program folder, as the build writes it.
             QDir(Folders::ProgramFolder()).mkpath(QStringLiteral("PtResource"));
             const QString picture = Folders::ProgramFolder() + QStringLiteral("/PtResource/img_QuickBooksShareWithVeltrane.jpg");
             // QFile::copy() does not overwrite and returns false when the target exists, so
             // without this removal a picture left by an earlier opening would fail the check
             // below.
             QFile::remove(picture);
             EXPECT_TRUE(QFile::copy(
                 QStringLiteral(VELTRANE_BINARY_DIR "/share/veltrane/PtResource/img_QuickBooksShareWithVeltrane.jpg"), picture));
             return make<frmQBInBgWarning>();
         }},
        {"frmQBStatus", [](Scene&) { return make<frmQBStatus>(); }},
        {"frmTxtDelim", [](Scene&) { return make<frmTxtDelim>(QStringLiteral(";")); }},
        {"frmBCmaskPattern", [](Scene&) { return make<frmBCmaskPattern>(); }},
        {"frmGrid",
         [](Scene&) {
             auto w = std::make_unique<frmGrid>();
             w->Form_Load();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmInsertSymbol", [](Scene&) { return make<frmInsertSymbol>(); }},
        {"frmLineWidth", [](Scene&) { return make<frmLineWidth>(); }},
        {"frmObjectSource",
         [](Scene& s) {
             auto w = std::make_unique<frmObjectSource>();
             // Needs the barcode atom that SetUp() added to the scene; the atom stays owned by
             // scene.objects.
             w->PreShow(1, s.barcode, nullptr, true, 1);
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmSampleSeries",
         [](Scene& s) {
             auto w = std::make_unique<frmSampleSeries>();
             // Both members are set before Form_Load() so that they are in place when it runs. The
             // atom is the text that SetUp() gave numeric serial parameters, which matches the
             // flag on the next line.
             w->m_atom = s.text;
             w->m_blnSerialNumeric = true;
             w->Form_Load();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmSaveAsGraphic", [](Scene&) { return make<frmSaveAsGraphic>(); }},
        {"frmBeginLab",
         [](Scene&) {
             auto w = std::make_unique<frmBeginLab>();
             w->Form_Load();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmCancelPrint", [](Scene&) { return make<frmCancelPrint>(int16_t(0)); }},
        {"frmChooseLayout", [](Scene&) { return make<frmChooseLayout>(); }},
        {"frmNewLayout", [](Scene&) { return make<frmNewLayout>(); }},
        {"frmPickPrinter", [](Scene&) { return make<frmPickPrinter>(*ProgramObjects::PBoss()); }},
        {"frmPreview", [](Scene& s) { return make<frmPreview>(s.objects); }},
        {"frmPrint1",
         [](Scene&) {
             auto w = std::make_unique<frmPrint1>();
             // The print mode is chosen before Form_Load(), so the load step runs with the dialog
             // already set to it.
             w->InitSettingsForPrintDlg(PrintDialogModel::kModePrint, nullptr, false);
             w->Form_Load();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmPrntCopiesEDS",
         [](Scene&) {
             auto w = std::make_unique<frmPrntCopiesEDS>();
             w->Form_Load();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmPrompt", [](Scene& s) { return make<frmPrompt>(s.objects, s.job, nullptr); }},
        {"frmQueueSetup",
         [](Scene&) {
             // Static so that the printer still exists after the row returns its window; a plain
             // local would be gone by then. Later openings reuse the same object and set the same
             // name again.
             static classPrinterMDI pdf;
             pdf.SetPrinterName(QStringLiteral("PDF"));
             return make<frmQueueSetup>(pdf, CupsQueues::PdfCapabilities(), QList<CupsQueues::QueueOption>{});
         }},
        {"frmCommCfg",
         [](Scene&) {
             auto w = std::make_unique<frmCommCfg>();
             w->Form_Load();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmEPLSettings",
         [](Scene& s) {
             // driver() makes the printer on the first request for a class ID and returns the same
             // one afterwards. The three EPL rows therefore share one classEPL, and a change made
             // through one window is there for the next. The name counts only on the first
             // request. The window has to be gone before TearDown() clears scene.thermal, which
             // owns the printer behind this driver.
             auto w = std::make_unique<frmEPLSettings>(s.driver<classEPL>(classEPL::kClassID, QStringLiteral("EPL2 Printer")));
             // Calls the timer's handler directly, so the window is loaded when the row returns
             // and no event loop has to run first.
             w->tmrLoad_Timer();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmEPLMemory",
         [](Scene& s) { return make<frmEPLMemory>(s.driver<classEPL>(classEPL::kClassID, QStringLiteral("EPL2 Printer"))); }},
        {"frmDebugEPL",
         [](Scene& s) { return make<frmDebugEPL>(s.driver<classEPL>(classEPL::kClassID, QStringLiteral("EPL2 Printer"))); }},
        {"frmZPLSettings",
         [](Scene& s) {
             auto w = std::make_unique<frmZPLSettings>(s.driver<classZPL>(classZPL::kClassID, QStringLiteral("ZPLII Printer")));
             w->Form_Load();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmKRXSettings",
         [](Scene& s) {
             auto w = std::make_unique<frmKRXSettings>(
                 s.driver<classKRX>(classKRX::kClassID, QStringLiteral("PELLUCOR KRX Printer")));
             // Loaded through its timer handler as in the EPL settings row, whereas the ZPL
             // settings window above has a Form_Load().
             w->tmrLoad_Timer();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmGenMap", [](Scene&) { return make<frmGenMap>(*ProgramObjects::PBoss()); }},
        {"frmNWPmgr", [](Scene&) { return make<frmNWPmgr>(*ProgramObjects::PBoss()); }},
        {"frmNWP_Add", [](Scene& s) { return make<frmNWP_Add>(*ProgramObjects::PBoss(), s.nwpState); }},
        {"frmPageSetup",
         [](Scene&) {
             auto w = std::make_unique<frmPageSetup>();
             w->Form_Load();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmLabelWizard",
         [](Scene& s) {
             // The tab pictures an installation puts in the program folder.
             EXPECT_TRUE(LabelWizardArt::WriteProgramFolderPictures(Folders::ProgramFolder()));
             // Built only after the pictures have been written, so they are in the program folder
             // by the time the constructor and the load steps run.
             auto w = std::make_unique<frmLabelWizard>(s.wizardDoc);
             w->Friend_PreLoadInit(-1, -1);
             w->Form_Load({});
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmLabelWizerdMini",
         [](Scene&) {
             auto w = std::make_unique<frmLabelWizerdMini>();
             w->Form_Load();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmEDS",
         [](Scene& s) {
             auto w = std::make_unique<frmEDS>(s.eds);
             w->Form_Load();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmEDS-text",
         [](Scene& s) {
             // A delimited text file: the tables page shows the delimiter choices.
             s.textEds.Set_nDBType(classEDS::kText);
             // A second row for the same class, under a name of its own so that Find() can tell
             // the two apart. It uses textEds because changing the type of s.eds would also change
             // what the other rows over that source show.
             auto w = std::make_unique<frmEDS>(s.textEds);
             w->Form_Load();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmDBEdit",
         [](Scene& s) {
             // A table of a real SQLite file, loaded as the window's timer loads it.
             const QString path = s.folder.filePath(QStringLiteral("stock.sqlite"));
             // sqlite3_open() creates the file when it is missing, and the folder is a temporary
             // one of this scene, so the first opening starts from an empty database.
             sqlite3* db = nullptr;
             EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
             // sqlite3_exec() stops at the first statement that fails. If the row is opened twice
             // over one scene, CREATE TABLE fails because Items exists and the INSERT is not
             // reached, so the table still holds two records and not four.
             sqlite3_exec(db,
                          "CREATE TABLE Items (Code TEXT, Description TEXT, Qty INTEGER);"
                          "INSERT INTO Items VALUES ('A-100', 'Shelf bracket, zinc', 40), ('B-220', 'Hinge', 3);",
                          nullptr, nullptr, nullptr);
             // Closed before the window gets the path, so this connection holds no lock on the
             // file while the grid reads it.
             sqlite3_close(db);
             s.gridEds.SetLabelFileName(s.folder.filePath(QStringLiteral("a.lab")));
             // The table name here and the field names below repeat those of the CREATE TABLE
             // statement, so they have to be changed together.
             s.gridEds.AddATable(path, "Items", 0, ",", true);
             for (const char* c : {"Code", "Description", "Qty"})
                 s.gridEds.AddASelectedField("Items", c);
             auto w = std::make_unique<frmDBEdit>(s.gridEds);
             // Called directly, so the records are loaded before the window is handed back and the
             // timer need not fire.
             w->AfterLoad();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmLinks", [](Scene& s) { return make<frmLinks>(s.eds); }},
        {"frmAddLink",
         [](Scene& s) {
             return make<frmAddLink>(s.eds, QStringList{}, frmAddLink::PositionControlsFn{});
         }},
    };
    return table;
}

// Compares the whole name with case, so "frmEDS" does not match "frmEDS-text". The pointer refers
// to the static table and is not the caller's to delete.
const WindowCase* Find(const QString& name)
{
    for (const WindowCase& c : All())
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}
}

void ProgramWindowsFixture::SetUp()
{
    // Comes first because the main window and the rows rely on the program objects it creates.
    ProgramFixture::SetUp();
    // Installed ahead of the main window, so that a message raised while windows are being made
    // goes to the script instead of waiting for a user.
    scoped = std::make_unique<ScopedDialogService>(&dialogs);
    main = std::make_unique<frmMain>();
    main->show();
    main->EnableMainMenus();
    scene.main = main.get();
    // Both scene pointers only borrow: the fixture's main owns the main window, and the child is
    // closed in TearDown().
    scene.child = main->NewChildFrm(0, QStringLiteral("/tmp/Label1.lab"), false);
    settle();
    // The collection carries the same number it is registered under on the next line, so a lookup
    // by its ID leads back to it.
    scene.objects.InternalID(kDocID);
    AtomDocuments::Register(kDocID, &scene.objects);
    scene.text = add(AtomKind::Text, QStringLiteral("Text1"));
    // Makes Text1 a numeric serial text, which the frmSampleSeries row depends on.
    scene.text->SetSerialNumericParms(0, 1, 1, false, 1, QString(), false, QString(), false);
    scene.barcode = add(AtomKind::Devezor, QStringLiteral("Barcode1"));
}

// Takes things down while whatever they depend on still exists; the program objects themselves are
// released later, by the reset that follows the test.
void ProgramWindowsFixture::TearDown()
{
    // The registry was given the address of scene.objects, so the entry has to go before the scene
    // is destroyed with the fixture.
    AtomDocuments::Unregister(kDocID);
    // Destroys the thermal printers and the drivers behind them. Windows opened by the settings
    // rows were given references to those drivers and must be destroyed before this point.
    scene.thermal.clear();
    // NewChildFrm() may have returned null, in which case there is no window to close.
    if (scene.child)
        scene.child->close();
    // Lets the events queued by the close run while the main window is still there.
    settle();
    main.reset();
    // Released after the main window, so that a question asked while it is being destroyed still
    // reaches the script.
    scoped.reset();
}

// Adds a named atom to the scene's document. Each one gets the same position and size, so Text1
// and Barcode1 lie on top of each other.
classAtom* ProgramWindowsFixture::add(int16_t kind, const QString& name)
{
    auto a = std::make_shared<classAtom>();
    a->AtomSetUp(kind, 0.5f, 0.5f, 1.5f, 1.0f, false);
    // Stores the name through the member lookup. The result of FindMember() is dereferenced, so
    // the string has to name a member that classAtom knows.
    a->StoreMemberText(*classAtom::FindMember("m_sName"), name);
    scene.objects.AddAtom(a);
    // The collection holds a share of the atom, so this plain pointer stays valid after the local
    // share ends, for as long as the atom remains in scene.objects.
    return a.get();
}

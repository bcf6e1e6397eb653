// F1 in each window that has a help topic opens that topic: the window opened as the program
// opens it, F1 pressed where the focus is, and the page the help window is asked to show.

#include "app/AppObjects.h"
#include "app/classProp.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/modMayBSave.h"
#include "core/WindowServices.h"
#include "core/ui/CommonForm.h"
#include "core/ui/frmPassword.h"
#include "data/EDSWizardNav.h"
#include "data/ui/classEDSPreview.h"
#include "data/ui/frmEDSPreview.h"
#include "design/ui/frmProp.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "print/ui/frmBeginLab.h"
#include "print/ui/frmPickPrinter.h"
#include "printers/PrinterObjects.h"
#include "tests/app/ProgramWindows.h"
#include "tests/core/ScriptedCoreDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <sqlite3.h>
#include <gtest/gtest.h>

namespace {

// A window as a row opens it; the window may be owned by something the pointer keeps alive.
using Opened = std::shared_ptr<QWidget>;
using OpenWindow = std::function<Opened(ProgramWindows::Scene&)>;

// One window of the first test. A row with a null open is looked up by its name through fromTable,
// so that name must match the table's; a row with an opener of its own uses the name for failure
// messages alone.
struct TopicCase {
    const char* window;   // the window's name in the table of program windows, or the row's own
    int topic;
    OpenWindow open;      // null: as the table of program windows opens it
};

// Gives null both for a name the table does not hold and for a case without an opener. The loop
// over kTopics turns that null into a failure that names the window.
Opened fromTable(const char* name, ProgramWindows::Scene& s)
{
    const ProgramWindows::WindowCase* c = ProgramWindows::Find(QString::fromLatin1(name));
    if (!c || !c->open)
        return nullptr;
    return Opened(c->open(s));
}

// The floating data preview of a document over a small table, turned on as Data > Preview does.
struct PreviewDocument {
    // The preview is given the addresses of the three members above it, so it has to stay the last
    // one: members are destroyed in reverse order, and the preview then goes while the others
    // still exist.
    classEDS eds;
    classAtomCol bucket;
    classLabel label;
    classEDSPreview preview;
};

// Writes a one-row SQLite file into the scene's folder, describes it to a classEDS as table Items
// with the column Code selected, and lets classEDSPreview make its window over that document.
Opened dataPreview(ProgramWindows::Scene& s)
{
    const QString file = s.folder.filePath(QStringLiteral("preview.sqlite"));
    sqlite3* db = nullptr;
    // A non-fatal check, since GoogleTest's ASSERT macros return without a value and do not
    // compile in a function that returns one.
    EXPECT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE Items (Code TEXT); INSERT INTO Items VALUES ('A-100');", nullptr, nullptr, nullptr);
    // Closed before the data source is given the file, so the test holds no connection of its own
    // while the preview works with it.
    sqlite3_close(db);
    auto doc = std::make_shared<PreviewDocument>();
    doc->eds.AddATable(file, "Items", 0, ",", true);
    doc->eds.AddASelectedField("Items", "Code");
    doc->label.LabFN = s.folder.filePath(QStringLiteral("items.lab"));
    // The addresses point into the heap object that doc owns, so they stay valid after this
    // function returns, for as long as a copy of the returned pointer lives.
    doc->preview.SetDocument({&doc->eds, &doc->bucket, &doc->label});
    doc->preview.InitClass();
    if (!doc->preview.Window())
        return nullptr;
    // Shares the ownership of doc but points at the window: get() gives the widget, and letting go
    // of the last copy destroys the whole PreviewDocument. A pointer made from the window alone
    // would leave doc to die at the end of this function.
    return Opened(doc, doc->preview.Window());
}

// Replaces the showing of help by a recorder: a request for a page ends up in m_pages, and the
// tests compare that list with the page they expect.
class HelpTopics : public ProgramWindowsFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first; the main window and the scene that the tests use are
        // inherited from it.
        ProgramWindowsFixture::SetUp();
        CommonForm::InstallHelpKey();
        m_help.help = [this](const QString& page) { m_pages << page; };
    }
    // F1 in the window, where its focus is: the pages the help window was asked for.
    std::string pressF1(QWidget* w)
    {
        // Emptied before the key press, so that requests from an earlier window are not counted
        // for this one.
        m_pages.clear();
        // QWidget::focusWidget() is the child that has the focus or would get it when the window
        // becomes active, so the press does not depend on the window being active. It is null when
        // no child was ever given the focus, and the window itself takes the key then.
        QWidget* target = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(target, Qt::Key_F1);
        settle();
        return shown();
    }
    // Joining the requests lets one string comparison check their number too: no request gives an
    // empty text, and two give ":/help/63.html, :/help/63.html", neither of which equals
    // pageOf(63).
    std::string shown() const { return m_pages.join(QStringLiteral(", ")).toStdString(); }
    // The page of a topic.
    static std::string pageOf(int topic) { return QStringLiteral(":/help/%1.html").arg(topic).toStdString(); }

    ScriptedCoreDialogs m_help;
    QStringList m_pages;
};

// Windows may share a topic, as the four with topic 25 do, so a match proves the page and not
// which window asked. The rows run in this order against one scene, and a row sees whatever state
// the rows before it left there.
const TopicCase kTopics[] = {
    {"frmGreet", 63, nullptr},
    {"frmShwExamp", 18, nullptr},
    {"frmSummary", 22, nullptr},
    {"frmTulBaarz", 20, nullptr},
    {"frmOptions", 36, nullptr},
    {"frmPassword", 18,
     [](ProgramWindows::Scene&) {
         auto w = std::make_shared<frmPassword>();
         // The row gives the window its help topic itself, so this number and the expected one in
         // the row must change together.
         w->m_nHelpID = 18;
         return Opened(w);
     }},
    {"frmGrid", 35, nullptr},
    {"frmObjectSource", 52, nullptr},   // a barcode's pages
    {"frmSampleSeries", 38, nullptr},
    {"frmSaveAsGraphic", 72, nullptr},
    {"frmPrint1", 26, nullptr},
    {"frmBeginLab", 27,
     [](ProgramWindows::Scene&) {
         auto w = std::make_shared<frmBeginLab>();
         // Set before Form_Load, so that the mode is already in place when the load code runs. The
         // row calls Form_Load itself because it makes the window directly and not through the
         // table.
         w->nPrintMode = 3;
         w->Form_Load();
         return Opened(w);
     }},
    {"frmPrntCopiesEDS", 26, nullptr},
    {"frmPreview", 27, nullptr},
    {"frmPrompt", 50, nullptr},
    {"frmPickPrinter", 25,
     [](ProgramWindows::Scene&) {
         // The printer manager is dereferenced here, so the fixture must have created it before
         // this row runs.
         auto w = std::make_shared<frmPickPrinter>(*ProgramObjects::PBoss());
         w->Form_Load();
         return Opened(w);
     }},
    {"frmPageSetup", 25, nullptr},
    {"frmChooseLayout", 25, nullptr},
    {"frmNewLayout", 25, nullptr},
    {"frmCommCfg", 45, nullptr},
    {"frmEPLMemory", 46, nullptr},
    {"frmEPLSettings", 46, nullptr},
    {"frmZPLSettings", 45, nullptr},
    {"frmKRXSettings", 999, nullptr},
    {"frmNWPmgr", 47, nullptr},
    {"frmNWP_Add", 47, nullptr},
    {"frmLabelWizard", 4, nullptr},
    {"frmEDSPreview", 20, dataPreview},
    {"frmLinks", 74, nullptr},
    {"frmAddLink", 74, nullptr},
    {"frmAdvanced", 5, nullptr},
    {"frmCreateDB", 6, nullptr},
    {"frmTxtDelim", 5, nullptr},
    {"frmMappings", 10, nullptr},
    {"frmDBEdit", 7, nullptr},
    {"frmFilterAndSortList", 9, nullptr},
    {"frmFSCriteria", 9, nullptr},
    {"frmAskQBRefetchData", 77, nullptr},
    {"frmEDS", 5, nullptr},
};

TEST_F(HelpTopics, F1InEachWindowOpensItsTopic)
{
    for (const TopicCase& c : kTopics) {
        Opened w = c.open ? c.open(scene) : fromTable(c.window, scene);
        // Fatal, because the lines below use the window. A wrong page is a non-fatal failure
        // instead, and the remaining windows are still tried.
        ASSERT_TRUE(w) << c.window;
        w->show();
        settle();
        EXPECT_EQ(pressF1(w.get()), pageOf(c.topic)) << c.window;
        w->hide();
        // The row's reference is dropped before events are processed again, so that what the
        // closing of this window leaves in the queue is handled before the next window opens.
        w.reset();
        settle();
    }
}

// Each page of the data-source wizard has a page of help of its own that says what the page does.
TEST_F(HelpTopics, EachPageOfTheDataSourceWizardHasItsTopic)
{
    // One entry for each phrase, so a page may come several times: page 4.2 is checked for three.
    // The second value is 1 with the filter page 4.2, 2 with the sort page 4.3 and 0 elsewhere.
    const struct {
        EDSWizardNav::Page page;
        int32_t filterOrSort;
        const char* says;   // words of its topic about the page
    } pages[] = {
        {{1, 1}, 0, "Skip Introduction"}, {{1, 2}, 0, "Source Type"},       {{2, 1}, 0, "Available Tables"},
        {{2, 2}, 0, "Available Tables"},  {{2, 3}, 0, "Add Link"},          {{3, 1}, 0, "Selected Columns"},
        {{3, 2}, 0, "Select All"},        {{4, 2}, 1, "Filter Settings"},     {{4, 2}, 1, "&lt;Prompt&gt;"},
        {{4, 2}, 1, "Default Filter Condition(s):"}, {{4, 3}, 2, "Sort Settings"},
        {{4, 3}, 2, "Default Sort Condition(s):"},   {{4, 3}, 2, "Sorting Order"},  {{5, 1}, 0, "Data Table Links"},
    };
    for (const auto& p : pages) {
        // The topic number comes from the wizard's own mapping and is not repeated here. A
        // renumbered topic passes as long as the page it leads to still holds the phrase.
        const int32_t topic = EDSWizardNav::HelpContext(p.page, p.filterOrSort);
        QFile page(QString::fromStdString(pageOf(topic)));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << p.page.major << "." << p.page.minor << " " << topic;
        const QString html = QString::fromUtf8(page.readAll());
        // Compared with the raw HTML, which is why the table spells the prompt as
        // "&lt;Prompt&gt;".
        EXPECT_TRUE(html.contains(QLatin1String(p.says))) << p.page.major << "." << p.page.minor << " " << p.says;
    }
}

// The data preview's and the QuickBooks refresh question's topics describe those windows.
TEST_F(HelpTopics, TheDataWindowsTopicsDescribeThem)
{
    // These phrases are also matched against the raw HTML, so the registered sign is written as
    // its entity.
    const struct {
        int topic;
        const char* says;
    } topics[] = {
        {20, "External Data Preview"}, {20, "Preview does not show all records"},
        {77, "Do you want to refresh the QuickBooks&reg; data?"}, {77, "Don't show this reminder again"},
    };
    for (const auto& t : topics) {
        QFile page(QString::fromStdString(pageOf(t.topic)));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << t.topic;
        EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QLatin1String(t.says))) << t.topic << " " << t.says;
    }
}

// The page of a window says what each of its controls does: a real body, naming the controls by
// the captions the user sees.
TEST_F(HelpTopics, PagesOfTheWindowsDescribeTheirControls)
{
    // Unlike the phrases of the two tests above, these captions are plain text, because the markup
    // is taken out before they are looked for.
    const struct {
        int topic;
        QStringList captions;
    } pages[] = {
        {4, {"Next >", "< Back", "Show Examples", "Page Setup", "Data Source", "Filter Settings", "Sort Settings", "Edit...", "Add Graphics Objects", "Properties", "Save"}},
        {10, {"Data Source", "Table", "Map Object to Column", "<< Apply", "OK"}},
        {6, {"Table", "Name", "Type", "Add >>", "List of Columns", "You have not entered any columns"}},
        {7, {"Read Only", "Filter", "Sort", "Refresh", "Selected Records", "Unselected Records", "Mappings..."}},
        {22, {"Details", "Copy to Clipboard", "Close"}},
        {27, {"First", "Previous", "Next", "Last", "Page #", "Zoom", "Print", "Close", "Cancel"}},
        {29, {"Object Name", "Left", "Rotation", "Display On Print", "Text Value", "Justification", "Font", "Auto Size"}},
        {30, {"X1", "Y2", "Fore Color", "Draw Mode", "Draw Style", "Draw Width"}},
        {31, {"Fill Color", "Fill Style", "Draw Width"}},
        {32, {"Fill Color", "Fill Style", "Rotation"}},
        {33, {"Picture File", "Stretch To Fit", "Link To File"}},
        {34, {"DevEzor Value", "Align", "Symbology", "Bar Width", "Check Digit", "Ratio", "Bearer Bars"}},
        {45, {"Page Width", "Orientation", "Printer Resolution", "User Setup String", "Port Settings", "Restore Defaults"}},
        {46, {"Gap Length", "Print Density", "Memory Settings", "Total Memory", "Print Configuration"}},
        {50, {"Keyboard Input for Prompt Object", "Previous", "Next", "Copies of current label", "Print Now", "Exit Print Job"}},
        {55, {"Link to File", "Browse", "Stretch original image to fit given size", "Paste Picture"}},
        {76, {"Convert to Substrings", "Add New Substring", "Substring Details", "Ignore if previous substring entry is blank", "Include Substring in Bar Code value"}},
        {999, {"Label Width", "Gap (m)", "Bline (m)", "Reference (x)", "Use Printer's Native Fonts for Text Printing"}},
        {35, {"Divisions per inch", "Show", "Snap", "Preview", "specifiy a number greater than 0"}},
        {52, {"Finish", "Apply", "Format Prefix", "Format Suffix", "Caption", "Devezor", "Placeholder"}},
        {63, {"Label Wizard", "Label examples", "Blank label", "More Files...", "Show this dialog at startup"}},
        {72, {"Format", "Horizontal", "Vertical", "Export", "between 72 and 1800"}},
    };
    for (const auto& p : pages) {
        QFile file(QString::fromStdString(pageOf(p.topic)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << p.topic;
        const QString html = QString::fromUtf8(file.readAll());
        // Everything before the body is left out, so a title or a style sheet counts neither as
        // words nor as a caption. The tag must be written without attributes, or indexOf gives -1
        // and the test stops.
        const int body = html.indexOf(QLatin1String("<body>"));
        ASSERT_GE(body, 0) << p.topic;
        QString text = html.mid(body);
        // A space takes the place of each tag, so that neighbouring cells do not run together. A
        // caption split by a tag is not found: "Page <b>Setup</b>" becomes "Page  Setup" with two
        // spaces.
        text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
        // Decoded after the tags are gone. The other way round, "&lt;Prompt&gt;" would turn into
        // something that looks like a tag and be removed with them.
        text.replace(QLatin1String("&gt;"), QLatin1String(">")).replace(QLatin1String("&lt;"), QLatin1String("<"));
        // Counts pieces between white space, so "Next >" counts as two of the 150.
        EXPECT_GE(text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size(), 150) << p.topic;
        // A case-sensitive substring search: "Next" is also satisfied by "Next >", and a caption
        // has to be spelled here exactly as on the page.
        for (const QString& caption : p.captions)
            EXPECT_TRUE(text.contains(caption)) << p.topic << " " << caption.toStdString();
    }
}

// The save-changes list, shown modally when the program closes with changed labels.
TEST_F(HelpTopics, F1InTheSaveChangesListOpensItsTopic)
{
    QList<classMayBSave> list{{QStringLiteral("/tmp/Shipping.lab"), true}};
    std::string pages;
    Qt::WindowFlags flags;
    bool seen = false;
    QTimer poll;
    // ShowDialog does not return while the list is up, so the key press has to come from a timer
    // that fires inside the dialog's own event loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (seen || !d || d->objectName() != QLatin1String("frmMayBSave"))
            return;
        // Set before pressF1, which lets events run: the timer can fire again during that call,
        // and the second run must turn back at the check above.
        seen = true;
        // Copied while the dialog exists, as it may be gone once ShowDialog has returned.
        flags = d->windowFlags();
        pages = pressF1(d);
        // Ends the modal loop; without it ShowDialog would keep waiting.
        d->reject();
    });
    poll.start(20);
    modMayBSave::ShowDialog(list, true);
    ASSERT_TRUE(seen);
    EXPECT_EQ(pages, pageOf(18));
    // A title bar without buttons.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    // With CustomizeWindowHint Qt adds no default title bar buttons, so a button appears only if
    // its own flag is set.
    for (Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        EXPECT_FALSE(flags.testFlag(button)) << button;
}

// Help > Help on Help, in the main window and in a label's window, opens topic 24.
TEST_F(HelpTopics, HelpOnHelpOpensItsTopic)
{
    // Both windows carry an action of this name, and each is triggered and checked on its own.
    for (QWidget* w : std::initializer_list<QWidget*>{main.get(), scene.child}) {
        QAction* item = w->findChild<QAction*>(QStringLiteral("mnuHelp(2)"));
        ASSERT_NE(item, nullptr);
        m_pages.clear();
        item->trigger();
        settle();
        EXPECT_EQ(shown(), pageOf(24)) << w->objectName().toStdString();
    }
}

// The properties window: the topic of the chosen object's kind.
TEST_F(HelpTopics, F1InThePropertiesWindowOpensTheTopicOfTheObjectsKind)
{
    classProp* prop = ProgramObjects::Prop();
    ASSERT_NE(prop, nullptr);
    prop->SetOwner(main.get());
    WindowServices::PropertiesWindowSlot().Install(prop);
    classAtomCol* b = scene.child->BucketLocal();
    ASSERT_NE(b, nullptr);
    const std::pair<int16_t, int> kinds[] = {
        {AtomKind::Text, 29},      {AtomKind::Devezor, 34}, {AtomKind::Picture, 33},
        {AtomKind::Line, 30},      {AtomKind::Rectangle, 31}, {AtomKind::Ellipse, 32},
    };
    for (const auto& [kind, topic] : kinds) {
        classAtom* a = b->AddNewAtom_InitPlacement(kind, 0.5f, 0.5f, 1.5f, 1.0f);
        ASSERT_NE(a, nullptr) << kind;
        // Objects of earlier rounds stay in the bucket. Clearing the selection first leaves the
        // new object as the single one selected, so the properties window has one kind to go by.
        b->UnSelectAll(false, 2);
        b->SelectOneByName(a->GetName(), 1);
        prop->SuperShow(true, true, 1);
        settle();
        frmProp& f = prop->Form();
        ASSERT_TRUE(f.isVisible()) << kind;
        // Proves that the window has moved on to the new object; otherwise the topic could belong
        // to the kind of the round before.
        ASSERT_EQ(f.cboName->currentText().toStdString(), a->GetName().toStdString()) << kind;
        EXPECT_EQ(pressF1(&f), pageOf(topic)) << kind;
    }
    // The slot is shared by the whole process, so it is emptied for the tests that follow.
    WindowServices::PropertiesWindowSlot().Install(nullptr);
}

}

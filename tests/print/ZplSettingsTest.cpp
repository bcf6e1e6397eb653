// The ZPL II driver's settings: the property bag per printer, the label
// file's table, the display text, and the settings dialog offscreen, found
// by objectName.
#include "ScriptedThermalWindows.h"
#include "ZplTestSupport.h"

#include "core/ProgramObjects.h"

#include "platform/Vb.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "printers/CommCfg_Bas.h"
#include "printers/ui/frmZPLSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace zpltest {
namespace {

TEST_F(Zpl, PrinterSettingsLiveInTheBagPerPrinter)
{
    // SetUp has already stored destination 3 and the out.zpl name in the fixture's bag. An empty
    // bag takes its place here so that the reads below show the driver's defaults.
    auto empty = std::make_shared<classNWPPBagList>();
    empty->SetUseHardDisk(false);
    ProgramObjects::All().g_PBagList.object = empty;
    EXPECT_EQ(drv.lPrinterResH(), 203);
    EXPECT_EQ(drv.lPrinterResV(), 203);
    EXPECT_EQ(drv.lMaxCopies(), 999);
    EXPECT_EQ(drv.fStockWidth(), 1.0f);
    EXPECT_EQ(drv.fStockHeight(), 1.0f);
    EXPECT_EQ(drv.nNWP_Dest(), 1);
    EXPECT_TRUE(drv.sNWP_File().endsWith("/out.txt"));
    EXPECT_EQ(drv.sNWP_ComSettings(), "9600,N,8,1");
    EXPECT_EQ(drv.nNWP_ComFlow(), 1);
    drv.SetPrinterResV(300);
    // Only the vertical value was written and the horizontal one still reads 203, so the two
    // resolutions are separate entries.
    EXPECT_EQ(drv.lPrinterResH(), 203);
    // Another printer object whose name differs in case shares the settings.
    classPrinterMDI other;
    other.SetPrinterName(QStringLiteral("zplii PRINTER"));
    classZPL d2;
    d2.SavePtrRef(&other);
    EXPECT_EQ(d2.lPrinterResV(), 300);
    d2.PreTerminateCleanup();
    // A stored whole number outside Integer fails the read.
    empty->PersistLong(1, QStringLiteral("ZPLII Printer"), 6, 70000);
    // 70000 is above 32767, the largest 16-bit Integer. The getter must raise VbError; a plain
    // cast would quietly turn the value into 4464.
    EXPECT_THROW(drv.nNWP_Dest(), VbError);
    // The rest of the test goes back to the bag that SetUp filled, away from the one now holding
    // 70000.
    ProgramObjects::All().g_PBagList.object = bag;

    drv.SetStockWidth(4.0f);
    drv.SetStockHeight(6.0f);
    // Orientation 2 turns the page against the stock: 4 wide by 6 high becomes a page 6 wide by 4
    // high. nOrientation still reads 1 here, so it must not be taken for nOrient.
    drv.SetOrient(2);
    EXPECT_EQ(drv.fPageWidth(), 6.0f);
    EXPECT_EQ(drv.fPageHeight(), 4.0f);
    EXPECT_EQ(drv.nOrientation(), 1);
    EXPECT_EQ(drv.fOffsetTop(), 0.0f);
    EXPECT_TRUE(drv.GetSummary().isEmpty());
}

TEST_F(Zpl, LabelSettingsAndTheChangedFlag)
{
    // No printer is attached to this driver. The setup string, the print option and the
    // orientation belong to the label and can be read and set without one.
    classZPL fresh;
    EXPECT_EQ(fresh.sUSS(), "^PRC^MD0^SZ2");
    EXPECT_EQ(fresh.nNWP_Opt(), 2);
    EXPECT_EQ(fresh.nOrient(), 1);
    EXPECT_FALSE(fresh.IsDirty());
    // Setting a value equal to the present one is no change, so the flag stays down after all
    // three calls.
    fresh.SetUSS(QStringLiteral("^PRC^MD0^SZ2"));
    fresh.SetNWP_Opt(2);
    fresh.SetOrient(1);
    EXPECT_FALSE(fresh.IsDirty());
    // The comparison is case-sensitive: ^prc instead of ^PRC already counts as a change.
    fresh.SetUSS(QStringLiteral("^prc^MD0^SZ2"));
    EXPECT_TRUE(fresh.IsDirty());
    // Going back to the defaults does not clear the flag. It was raised by the line before and
    // must still be up afterwards.
    fresh.NLO_NewData();
    EXPECT_EQ(fresh.sUSS(), "^PRC^MD0^SZ2");
    EXPECT_TRUE(fresh.IsDirty());
    // The setup string keeps at most the column's 255 characters.
    fresh.SetUSS(QString(300, QLatin1Char('x')));
    EXPECT_EQ(fresh.sUSS().size(), 255);
    classZPL copy;
    // The target receives the text already cut to 255 characters and ends up flagged as changed,
    // here from a source that is itself changed.
    copy.NLO_EquateMeTo(fresh);
    EXPECT_EQ(copy.sUSS(), fresh.sUSS());
    EXPECT_TRUE(copy.IsDirty());
}

TEST_F(Zpl, TheLabelFileTable)
{
    const QString path = tmp.path() + QStringLiteral("/t.lab");
    {
        // db and rs go out of scope at the end of this block, before the next block opens the same
        // path, so the values read there come from the file.
        jet::Database db = jet::Database::Create(path);
        // All three values differ from the defaults (^PRC^MD0^SZ2, 2 and 1), so a load that did
        // nothing could not pass the checks in the next block.
        drv.SetUSS(QStringLiteral("^PR4"));
        drv.SetNWP_Opt(3);
        drv.SetOrient(2);
        drv.NLO_SaveData(db);
        drv.NLO_SaveData(db);   // saving twice gives one row
        EXPECT_FALSE(drv.IsDirty());
        jet::Recordset rs = db.OpenRecordset(QStringLiteral("classZPL"), jet::RecordsetType::Snapshot);
        // In DAO the RecordCount of a snapshot covers only the rows visited so far, so the cursor
        // goes to the last row before the count is read.
        rs.MoveLast();
        EXPECT_EQ(rs.RecordCount(), 1);
    }
    {
        jet::Database db = jet::Database::Open(path);
        classZPL read;
        read.NLO_OpenData(db);
        EXPECT_EQ(read.sUSS(), "^PR4");
        EXPECT_EQ(read.nNWP_Opt(), 3);
        EXPECT_EQ(read.nOrient(), 2);
        EXPECT_FALSE(read.IsDirty());
        // An empty table keeps the values and counts as changed; a missing one as unchanged.
        db.Execute(QStringLiteral("DELETE FROM \"classZPL\""));
        classZPL empty;
        empty.NLO_OpenData(db);
        EXPECT_TRUE(empty.IsDirty());
        EXPECT_EQ(empty.sUSS(), "^PRC^MD0^SZ2");
        // Dropping the table serves two cases: the load without a table just below, and the
        // narrower table created under the same name after it.
        db.DropTable(QStringLiteral("classZPL"));
        classZPL none;
        none.NLO_OpenData(db);
        EXPECT_FALSE(none.IsDirty());
        // A table without the orientation column still loads the others.
        jet::FieldDef uss;
        uss.name = QStringLiteral("sUSS");
        uss.size = 255;
        // A Jet text column refuses zero-length text unless this is set.
        uss.allowZeroLength = true;
        jet::FieldDef opt;
        opt.name = QStringLiteral("nNWP_Opt");
        opt.type = jet::DataType::Integer;
        db.CreateTable(QStringLiteral("classZPL"), {uss, opt});
        jet::Recordset rs = db.OpenRecordset(QStringLiteral("classZPL"), jet::RecordsetType::Dynaset);
        rs.AddNew();
        rs.Fields(QStringLiteral("sUSS")).SetValue(QString(""));
        rs.Fields(QStringLiteral("nNWP_Opt")).SetValue(3);
        rs.Update();
        rs.Close();
        classZPL partial;
        // 2 is not the default, so the check after the load can tell a value that was left alone
        // from one reset to 1.
        partial.SetOrient(2);
        partial.NLO_OpenData(db);
        EXPECT_EQ(partial.sUSS(), "");
        EXPECT_EQ(partial.nNWP_Opt(), 3);
        EXPECT_EQ(partial.nOrient(), 2);
    }
}

TEST_F(Zpl, DisplayTexts)
{
    // The text for the defaults: option 2 reads As Objects, orientation 1 reads Portrait, and the
    // stock is 1 by 1 inch. The blanks after each equals sign count, and no line break follows the
    // resolution.
    const QString inches = QStringLiteral(
        "Native Language : ZPLII\r\nPrint label : As Objects\r\n\r\nLabel Stock Width: =  1 (inches)\r\n"
        "Label Stock Height: =  1 (inches)\r\nPrinter Orientation : Portrait\r\n\r\nPrinter Resolution (dpi) =  203");
    EXPECT_EQ(drv.sNWP_DispSettings(), inches);
    // The stock is still 1 inch wide; only its display changes, to 25.4 mm.
    doc.units->SetUnits(6);
    drv.SetNWP_Opt(5);
    const QString mm = drv.sNWP_DispSettings();
    EXPECT_TRUE(mm.contains("Print label : ???\r\n")) << mm.toStdString();
    EXPECT_TRUE(mm.contains("Label Stock Width: =  25.4 (mm)\r\n")) << mm.toStdString();
    EXPECT_EQ(drv.sDisp_PrinterLoc(), "ZPLII - File: " + OutFile());
    // SetUp chose destination 3, which shows the file name. Destination 1 shows the printer's
    // location, LPT1: from SetUp.
    drv.SetNWP_Dest(1);
    EXPECT_EQ(drv.sDisp_PrinterLoc(), "ZPLII - Port: LPT1:");
}

// ---------- the dialog ----------

struct ZplDialog : Zpl {
    // The dialog is built on drv, so it must be gone before drv is cleaned up; TearDown keeps that
    // order.
    std::unique_ptr<frmZPLSettings> dlg;
    // Puts the port and destination in place first, because Form_Load fills the widgets from them,
    // then calls Form_Load directly since the dialog is not shown. A test may call this
    // repeatedly: the new dialog replaces the old one, while whatever drv and the printer hold
    // carries over.
    void Open(const QString& port, int16_t dest = 1)
    {
        printer.SetPrinterLoc(port);
        drv.SetNWP_Dest(dest);
        dlg = std::make_unique<frmZPLSettings>(drv);
        dlg->Form_Load();
    }
    // Finds a child by type and objectName; members of a control array carry their index in the
    // name, as in optNWP_Dest(2). ASSERT works only in void functions, so a missing widget is
    // reported by name and null goes back to the caller.
    template <class T>
    T* W(const char* name) const
    {
        T* w = dlg->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void TearDown() override
    {
        // Reset comes before the base TearDown, which cleans up the driver the dialog refers to.
        dlg.reset();
        Zpl::TearDown();
    }
};

TEST_F(ZplDialog, OpensOnDeviceOptionsWithItsTexts)
{
    Open(QStringLiteral("LPT1:"));
    EXPECT_EQ(W<QTabWidget>("sstabZPL")->currentIndex(), 2);
    EXPECT_EQ(dlg->windowTitle(), "ZPLII Printer Printer Setup");   // the name, a blank and "Printer Setup"
    EXPECT_EQ(W<QTabWidget>("sstabZPL")->tabText(2), "Device Options");
    EXPECT_EQ(W<QLineEdit>("txtPrinterResH")->text(), "203");
    EXPECT_EQ(W<QComboBox>("cboNWP_Opt")->currentText(), "As Objects");
    EXPECT_TRUE(W<QRadioButton>("optPortrait")->isChecked());
    // isVisibleTo asks whether the button would show if the dialog did. Plain isVisible is false
    // for every child of a dialog that is not shown and would prove nothing.
    EXPECT_FALSE(W<QPushButton>("cmdAbout(0)")->isVisibleTo(dlg.get()));
}

TEST_F(ZplDialog, DestinationsAreEnabledByThePort)
{
    // checked is the index in optNWP_Dest(n), which is one less than the stored destination:
    // button 0 stands for destination 1 and button 2 for destination 3.
    struct Row {
        const char* port;
        int16_t dest;
        bool direct, comSettings;
        int checked;
    };
    // com3 is in lower case on purpose: the port kind is recognised without regard to case. Only a
    // COM port enables the serial settings button.
    const Row rows[] = {
        {"com3", 1, true, true, 0},
        {"LPT1:", 1, true, false, 0},
        {"/dev/usb/lp0", 1, false, false, 2},   // neither COM nor LPT: Direct to Port is off, File chosen
        {"LPT1:", 2, true, false, 2},           // the spooler cannot reach it: File
        {"LPT1:", 9, true, false, 2},           // no such destination: File
    };
    for (const Row& r : rows) {
        Open(QString::fromLatin1(r.port), r.dest);
        EXPECT_EQ(W<QRadioButton>("optNWP_Dest(0)")->isEnabled(), r.direct) << r.port;
        EXPECT_FALSE(W<QRadioButton>("optNWP_Dest(1)")->isEnabled()) << r.port;
        EXPECT_TRUE(W<QRadioButton>(("optNWP_Dest(" + std::to_string(r.checked) + ")").c_str())->isChecked()) << r.port;
        EXPECT_EQ(W<QPushButton>("cmdComSettings")->isEnabled(), r.comSettings) << r.port;
        // The file name box follows the File button, index 2, and is disabled with any other
        // choice.
        EXPECT_EQ(W<QLineEdit>("txtFile")->isEnabled(), r.checked == 2) << r.port;
    }
    // OK stores the destination shown.
    dlg->cmdOK_Click();
    // The dialog left from the loop is the last row's, opened with destination 9. It showed File,
    // so OK replaces the 9 with 3.
    EXPECT_EQ(drv.nNWP_Dest(), 3);
}

TEST_F(ZplDialog, ChecksComeBeforeAnyWrite)
{
    struct Row {
        const char* box;
        const char* typed;
        const char* message;
    };
    // Each row is refused for one box: zero, empty, not a number, negative or too large.
    // 99999999999 does not even fit 32 bits and must end in the same message, not in an overflow
    // error.
    const Row rows[] = {
        {"txtPrinterResH", "0", "Printer Res H is invalid"},
        {"txtPrinterResH", "", "Printer Res H is invalid"},
        {"txtPrinterResH", "abc", "Printer Res H is invalid"},
        {"txtPrinterResH", "1201", "Printer Res H is invalid"},
        {"txtPrinterResH", "99999999999", "Printer Res H is invalid"},
        {"txtMaxCopies", "0", "Max # of copies is invalid"},
        {"txtPageWidth", "0", "Page Width is invalid"},
        {"txtPageWidth", "-1", "Page Width is invalid"},
        {"txtPageHeight", "201", "Page Height is invalid"},
    };
    for (const Row& r : rows) {
        Open(QStringLiteral("LPT1:"), 3);
        // Two valid changes go in beside the faulty one. If OK wrote anything before all checks
        // had passed, ^PR2 or 5 copies would show up in drv below.
        W<QLineEdit>("txtUSS")->setText(QStringLiteral("^PR2"));
        W<QLineEdit>("txtMaxCopies")->setText(QStringLiteral("5"));
        // Typed last, so that in the txtMaxCopies row the faulty 0 replaces the 5 entered above.
        W<QLineEdit>(r.box)->setText(QString::fromLatin1(r.typed));
        dlg->cmdOK_Click();
        EXPECT_EQ(dialogs.LastQuestion().text.toStdString(), r.message) << r.box << " " << r.typed;
        // focusWidget names the child that was last given focus, even in a dialog that is not
        // shown, so the jump to the faulty box can be checked offscreen.
        EXPECT_EQ(dlg->focusWidget(), W<QLineEdit>(r.box)) << r.box;
        EXPECT_EQ(drv.sUSS(), "^PRC^MD0^SZ2") << r.box;
        // sUSS is a label setting and lMaxCopies a printer setting, so both stores are covered.
        EXPECT_EQ(drv.lMaxCopies(), 999) << r.box;
        EXPECT_FALSE(drv.IsDirty());
    }
}

TEST_F(ZplDialog, NumbersAndUnits)
{
    // Halves round to the even neighbour, as in Visual Basic: 203.5 gives 204 but 202.5 gives 202.
    // The third row takes the number at the start of the text and ignores the blank before it and
    // the letters after it.
    const std::pair<const char*, int32_t> res[] = {{"203.5", 204}, {"202.5", 202}, {" 300dpi", 300}};
    for (const auto& [typed, stored] : res) {
        Open(QStringLiteral("LPT1:"), 3);
        W<QLineEdit>("txtPrinterResH")->setText(QString::fromLatin1(typed));
        dlg->cmdOK_Click();
        EXPECT_EQ(drv.lPrinterResH(), stored) << typed;
        // The one box sets both resolutions.
        EXPECT_EQ(drv.lPrinterResV(), stored) << typed;
    }
    // The unit is changed before Open because the widgets are filled while the form loads. The 1
    // inch stock then shows as 25.4, and the 50.8 typed below is stored as 50.8 / 25.4 = 2 inches.
    doc.units->SetUnits(6);
    Open(QStringLiteral("LPT1:"), 3);
    EXPECT_EQ(W<QLineEdit>("txtPageWidth")->text(), "25.4");
    EXPECT_EQ(W<QLabel>("Label6")->text(), "mm");
    W<QLineEdit>("txtPageWidth")->setText(QStringLiteral("50.8"));
    dlg->cmdOK_Click();
    EXPECT_FLOAT_EQ(drv.fStockWidth(), 2.0f);
}

TEST_F(ZplDialog, FileNameOnlyWithTheFileDestination)
{
    Open(QStringLiteral("LPT1:"), 1);
    // setText also works on a disabled box, so the dialog does hold a new name here. OK must still
    // leave the stored name alone, because the destination is not File.
    W<QLineEdit>("txtFile")->setText(QStringLiteral("/tmp/other.zpl"));
    dlg->cmdOK_Click();
    EXPECT_EQ(drv.sNWP_File(), OutFile());
    EXPECT_EQ(drv.nNWP_Dest(), 1);
    Open(QStringLiteral("LPT1:"), 3);
    // With File chosen the box is stored as it stands, even when it has been emptied.
    W<QLineEdit>("txtFile")->setText(QString());
    dlg->cmdOK_Click();
    EXPECT_EQ(drv.sNWP_File(), "");
}

TEST_F(ZplDialog, CancelKeepsConfirmedPortSettingsAndLeavesTheRestAsFound)
{
    ScriptedThermalWindows windows;
    // Scripts the serial window to answer as if the user had confirmed these values.
    windows.ConfirmPortSettings(QStringLiteral("19200,E,7,2"), 2);
    drv.SetUSS(QStringLiteral("^PR6"));
    drv.SetOrient(2);
    // The two setters above have raised the flag, so the comparison at the end shows that Cancel
    // does not clear it.
    const bool dirty = drv.IsDirty();
    Open(QStringLiteral("COM2:"), 1);
    dlg->cmdComSettings_Click();
    EXPECT_EQ(drv.sNWP_ComSettings(), "19200,E,7,2");   // stored at once
    EXPECT_EQ(drv.nNWP_ComFlow(), 2);
    // Reset changes the widgets only. The driver keeps ^PR6 and orientation 2 until OK, which is
    // why Cancel can drop the defaults.
    dlg->cmdReset_Click();
    EXPECT_EQ(W<QLineEdit>("txtUSS")->text(), "^PRC^MD0^SZ2");
    EXPECT_TRUE(W<QRadioButton>("optPortrait")->isChecked());
    EXPECT_EQ(W<QComboBox>("cboNWP_Opt")->currentText(), "As Objects");
    dlg->cmdCancel_Click();
    EXPECT_EQ(drv.sNWP_ComSettings(), "19200,E,7,2");
    EXPECT_EQ(drv.nNWP_ComFlow(), 2);
    EXPECT_EQ(drv.sUSS(), "^PR6");
    EXPECT_EQ(drv.nOrient(), 2);
    EXPECT_EQ(drv.IsDirty(), dirty);
    // A serial window that was cancelled stores nothing, also with OK.
    windows.commCfg = [](const QString&, const QString&, QString& s, int16_t& f) {
        // Both output values are filled in although the answer is false, so the dialog has to go
        // by the return value and not by what the arguments hold.
        s = QStringLiteral("1200,N,8,1");
        f = 3;
        return false;
    };
    Open(QStringLiteral("COM2:"), 1);
    dlg->cmdComSettings_Click();
    dlg->cmdOK_Click();
    EXPECT_EQ(drv.sNWP_ComSettings(), "19200,E,7,2");
    EXPECT_EQ(drv.nNWP_ComFlow(), 2);
    // This dialog was loaded afresh from the driver, so OK writes ^PR6 back and not the defaults
    // shown in the cancelled one.
    EXPECT_EQ(drv.sUSS(), "^PR6");

    // Restore Defaults kept by OK marks the label changed.
    classZPL fresh;
    fresh.SavePtrRef(&printer);
    fresh.SetUSS(QStringLiteral("^PR6"));
    jet::Database db = jet::Database::Create(tmp.path() + QStringLiteral("/d.lab"));
    // Saving clears the flag that SetUSS raised. Without this step the check for a changed label
    // at the end would hold even if OK did nothing.
    fresh.NLO_SaveData(db);
    EXPECT_FALSE(fresh.IsDirty());
    frmZPLSettings d(fresh);
    d.Form_Load();
    d.cmdReset_Click();
    d.cmdOK_Click();
    EXPECT_EQ(fresh.sUSS(), "^PRC^MD0^SZ2");
    EXPECT_TRUE(fresh.IsDirty());
    fresh.PreTerminateCleanup();
}

TEST_F(ZplDialog, OkWithUnchangedLabelValuesLeavesTheFlag)
{
    Open(QStringLiteral("LPT1:"), 3);
    // OK hands the label values back to the driver unchanged, and equal values do not raise the
    // flag.
    dlg->cmdOK_Click();
    EXPECT_FALSE(drv.IsDirty());
}

}
}

// The copies-from-column dialog, offscreen: its columns and preview, and what OK stores.

#include "data/classEDS.h"
#include "data/classRSStuff.h"
#include "platform/ScriptedDialogService.h"
#include "print/PrntCopiesEDSModel.h"
#include "print/ui/frmPrntCopiesEDS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {
// Builds a real SQLite table in a temporary folder and drives the copies-from-column dialog over
// it without showing the window. Each test creates a Source, passes its rs to
// SetupInitPrntCopiesEDSDlg, calls Form_Load, then works the widgets and reads the result back
// from eds. Member order matters: rs points at eds and scoped at dialogs, so the pointed-to
// members are built first and destroyed last.
struct Source {
    QTemporaryDir dir;
    classEDS eds;
    classRSStuff rs{&eds};
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    explicit Source(int nRecords)
    {
        const QString path = dir.filePath("items.sqlite");
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db, "CREATE TABLE Items (Name TEXT, Pic BLOB, Qty INTEGER)", nullptr, nullptr, nullptr);
        // One transaction around the loop; otherwise SQLite would commit every INSERT separately.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < nRecords; ++i) {
            // Qty cycles through 0 to 3: record 3 becomes ('n3', 3) and record 5 becomes ('n5',
            // 1).
            const QByteArray sql = QStringLiteral("INSERT INTO Items VALUES ('n%1', x'0102', %2)").arg(i).arg(i % 4).toUtf8();
            sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        eds.SetLabelFileName(dir.filePath("a.lab"));
        eds.AddATable("items.sqlite", "Items", 0, ",", true);
        eds.Set_sRecordSource("Items");
        // Pic is selected along with the others, so its absence from the dialog's lists comes from
        // the dialog, not from the source.
        for (const char* c : {"Name", "Pic", "Qty"})
            eds.AddASelectedField("Items", c);
        EXPECT_TRUE(eds.EnsureRsMetaObjIsPopulatedWithAll(rs, 1, 0));
    }
    QString Name(const char* c) const { return eds.GetPrettyFieldName2("Items", c); }
};

QStringList headers(const QTreeWidget* t)
{
    QStringList h;
    for (int i = 0; i < t->columnCount(); ++i)
        h << t->headerItem()->text(i);
    return h;
}
}

TEST(PrntCopiesEDSWindow, FirstUseListsColumnsWithoutBinariesAndStoresTheChoice)
{
    Source s(250);
    frmPrntCopiesEDS w;
    w.SetupInitPrntCopiesEDSDlg(&s.rs);
    w.Form_Load();
    auto* cbo = w.findChild<QComboBox*>("cboColumnName");
    ASSERT_EQ(cbo->count(), 2);
    EXPECT_EQ(cbo->itemText(0), s.Name("Name"));
    EXPECT_EQ(cbo->itemText(1), s.Name("Qty"));
    // No column stored yet: the first is chosen and OK is ready at once.
    EXPECT_EQ(cbo->currentIndex(), 0);
    EXPECT_TRUE(w.findChild<QPushButton*>("cmdOK")->isEnabled());
    auto* lvw = w.findChild<QTreeWidget*>("lvwMain");
    // The preview stops at 200 of the 250 records, so the notice about missing records must
    // appear.
    EXPECT_EQ(lvw->topLevelItemCount(), 200);
    // isHidden reads the label's own state; isVisible would be false anyway while the window is
    // not shown.
    EXPECT_FALSE(w.findChild<QLabel*>("lblAllRecsNotShown")->isHidden());
    EXPECT_EQ(headers(lvw), QStringList({s.Name("Name"), s.Name("Qty")}));
    // Choosing Qty brings its column to the front.
    cbo->setCurrentIndex(1);
    // Changing the index in code does not emit Qt's activated signal, so the handler is called
    // directly.
    w.cboColumnName_Click();
    EXPECT_EQ(headers(lvw), QStringList({s.Name("Qty"), s.Name("Name")}));
    EXPECT_EQ(lvw->topLevelItem(3)->text(0), "3");
    EXPECT_EQ(lvw->topLevelItem(3)->text(1), "n3");
    w.findChild<QLineEdit*>("txtDefault")->setText("2");
    w.findChild<QLineEdit*>("txtMax")->setText("-5");
    w.findChild<QRadioButton*>("optZeroValue_1")->setChecked(true);
    // click() does nothing on a disabled button, so the stored values below also depend on OK
    // being enabled.
    w.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_EQ(s.eds.PrntCopiesTableDotField(), s.Name("Qty"));
    EXPECT_EQ(s.eds.PrntCopiesDefaultValue(), 2);
    // The typed -5 is stored as 0.
    EXPECT_EQ(s.eds.PrntCopiesMaxValue(), 0);
    EXPECT_EQ(s.eds.PrntCopiesZeroValueEnum(), 1);
}

TEST(PrntCopiesEDSWindow, StoredColumnCancelAndAShortSource)
{
    Source s(5);
    // Stored before the dialog loads, because Form_Load must pick this column and default up.
    s.eds.SetPrntCopiesTableDotField(s.Name("Qty"));
    s.eds.SetPrntCopiesDefaultValue(4);
    frmPrntCopiesEDS w;
    w.SetupInitPrntCopiesEDSDlg(&s.rs);
    w.Form_Load();
    EXPECT_EQ(w.cboColumnName->currentText(), s.Name("Qty"));
    EXPECT_EQ(headers(w.lvwMain).first(), s.Name("Qty"));
    EXPECT_EQ(w.lvwMain->topLevelItemCount(), 5);
    EXPECT_TRUE(w.lblAllRecsNotShown->isHidden());
    // Nothing changed yet: OK waits.
    EXPECT_FALSE(w.cmdOK->isEnabled());
    EXPECT_EQ(w.txtDefault->text(), "4");
    EXPECT_TRUE(w.chkLimitToMax->isChecked());
    w.chkLimitToMax->click();
    EXPECT_FALSE(w.txtMax->isEnabled());
    EXPECT_TRUE(w.cmdOK->isEnabled());
    w.txtDefault->setText("abc");
    w.cmdCancel->click();
    // Cancel drops both edits: the typed text and the cleared limit box.
    EXPECT_EQ(s.eds.PrntCopiesDefaultValue(), 4);
    EXPECT_TRUE(s.eds.PrntCopiesLimitToMax());
    // A box that is not a number keeps its setting; the others are stored.
    frmPrntCopiesEDS w2;
    w2.SetupInitPrntCopiesEDSDlg(&s.rs);
    w2.Form_Load();
    w2.txtDefault->setText("abc");
    w2.txtMax->setText("12.5");
    w2.SaveMyChanges();
    EXPECT_EQ(s.eds.PrntCopiesDefaultValue(), 4);
    // 12.5 is stored as the whole number 12.
    EXPECT_EQ(s.eds.PrntCopiesMaxValue(), 12);
    // The count covers both dialogs of this test: only the save with "abc" asks, and the cancelled
    // one stays silent.
    EXPECT_EQ(s.dialogs.Questions().size(), 1);
}

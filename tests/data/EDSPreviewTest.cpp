// The floating data preview offscreen on an SQLite source: at most 200 rows with
// the note for the rest, a clicked row's record in the data-bound objects, and
// the controllers of two documents following the active one.
#include "data/classEDS.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "core/ProgramObjects.h"
#include "data/ui/classEDSPreview.h"
#include "data/ui/frmEDSPreview.h"
#include "model/AtomColEdits.h"
#include "model/ModelServices.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A description over n records of Items(Code, Name) with both columns selected, and a text
// object bound to Name; the object.
classAtom* FillDocument(classEDS& eds, classAtomCol& bucket, classLabel& label, const QString& file, int n)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE Items (Code INTEGER, Name TEXT); BEGIN;", nullptr, nullptr, nullptr);
    for (int i = 0; i < n; ++i)
        sqlite3_exec(db, QStringLiteral("INSERT INTO Items VALUES (%1, 'Item %1');").arg(i).toUtf8().constData(), nullptr,
                     nullptr, nullptr);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    CriteriaOf(eds)->SetupNoFilterAndNoSortCriteria();
    eds.AddATable(file, "Items", 0, ",", true);
    eds.AddASelectedField("Items", "Code");
    eds.AddASelectedField("Items", "Name");
    classAtom* text = bucket.AddNewAtom_InitPlacement(AtomKind::Text, 0, 0, 1, 1);
    text->SetSVType(AtomSource::ExternalData);
    text->SetDbTableDotField("[Items].[Name]");
    label.LabFN = QStringLiteral("/labels/items.lab");
    return text;
}

struct Doc {
    classEDS eds;
    classAtomCol bucket;
    classLabel label;
    classEDSPreview preview;
    classAtom* text = nullptr;
    Doc(const QString& file, int n)
    {
        text = FillDocument(eds, bucket, label, file, n);
        preview.SetDocument({&eds, &bucket, &label});
    }
};

}

TEST(EDSPreview, ListsAtMost200AndFillsTheObjects)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    for (const int n : {200, 201}) {
        Doc d(dir.filePath(QStringLiteral("items%1.db").arg(n)), n);
        d.preview.InitClass();
        ASSERT_TRUE(d.preview.IsVisible());
        frmEDSPreview* w = d.preview.Window();
        EXPECT_EQ(w->windowTitle(), "External Data Preview - items.lab");
        auto* list = w->findChild<QTreeWidget*>("lvwMain");
        EXPECT_EQ(list->topLevelItemCount(), 200) << n;
        EXPECT_EQ(list->headerItem()->text(1), "[Items].[Name]");
        EXPECT_EQ(w->findChild<QLabel*>("lblAllRecsNotShown")->isVisible(), n == 201) << n;
        if (n == 201) {
            // The note keeps its width and is as high as its wrapped text, a longer one too.
            auto* note = w->findChild<QLabel*>("lblAllRecsNotShown");
            EXPECT_EQ(note->height(), note->heightForWidth(note->width()));
            note->setText(note->text().repeated(8));
            w->resize(w->width() + 10, w->height());
            QCoreApplication::processEvents();
            EXPECT_EQ(note->height(), note->heightForWidth(note->width()));
            EXPECT_GT(note->height(), 2 * note->fontMetrics().height());
        }
        // The first record is on the label; a click on a row puts its record there.
        EXPECT_EQ(d.text->GetSV_EV(), "Item 0");
        EXPECT_TRUE(d.preview.IsPreviewDataModeEnabled());
        emit list->itemClicked(list->topLevelItem(7), 0);
        EXPECT_EQ(d.text->GetSV_EV(), "Item 7");
        d.preview.UnInitClass();
        EXPECT_FALSE(d.preview.IsInited());
        EXPECT_FALSE(d.preview.IsPreviewDataModeEnabled());
    }
    EXPECT_TRUE(dlg.Questions().isEmpty());
}

TEST(EDSPreview, FollowsDocumentSwitchesAndEmptyQueries)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    Doc a(dir.filePath("a.db"), 3), b(dir.filePath("b.db"), 0);
    a.preview.InitClass();
    ASSERT_TRUE(a.preview.IsVisible());
    // Another document becomes active: this one's preview hides, and shows again on return.
    a.preview.Hide();
    EXPECT_FALSE(a.preview.IsVisible());
    EXPECT_TRUE(a.preview.IsInited());
    b.preview.InitClass();
    EXPECT_EQ(dlg.LastQuestion().text, "No records were returned from the external data source query.");
    EXPECT_EQ(b.preview.Window()->findChild<QTreeWidget*>("lvwMain")->topLevelItemCount(), 0);
    b.preview.Hide();
    a.preview.Show();
    EXPECT_TRUE(a.preview.IsVisible());
    EXPECT_EQ(a.text->GetSV_EV(), "Item 0");
    // A description that no longer validates: the data preview mode is off.
    a.eds.SelectedFields.Clear();
    EXPECT_FALSE(a.preview.IsPreviewDataModeEnabled());
    // A reload then keeps the record set and the rows it held.
    a.preview.ReloadData();
    EXPECT_EQ(a.preview.Window()->findChild<QTreeWidget*>("lvwMain")->topLevelItemCount(), 3);
    a.preview.EnsureThatIShouldBeVisible();
    EXPECT_FALSE(a.preview.IsVisible());
}

TEST(EDSPreview, ClosingADocumentLetsGoOfThePreviewBeforeTheObjectsItShows)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    // The objects a document window makes, each noting when it goes.
    QStringList gone;
    const auto noted = [&gone]<class T>(ProgramObjects::Slot<T>& slot, const char* name) {
        slot.factory = [&gone, name] { return std::shared_ptr<T>(new T, [&gone, name](T* p) { gone << name; delete p; }); };
    };
    ProgramObjects::Objects& o = ProgramObjects::All();
    noted(o.g_LabelStag, "label");
    noted(o.g_BucketStag, "bucket");
    noted(o.g_EDSStag, "eds");
    noted(o.g_EDSPreviewStag, "preview");
    DocumentObjects set = DocumentObjects::NewForDocument(3);
    FillDocument(*set.g_EDS, *set.g_Bucket, *set.g_Label, dir.filePath("items.db"), 3);
    set.g_EDSPreview->SetDocument({set.g_EDS.get(), set.g_Bucket.get(), set.g_Label.get()});
    set.g_EDSPreview->InitClass();
    ASSERT_TRUE(set.g_EDSPreview->IsVisible());
    const QPointer<frmEDSPreview> w = set.g_EDSPreview->Window();
    // The set goes as a closing label window lets go of its own.
    set = DocumentObjects();
    EXPECT_EQ(gone, QStringList({"preview", "eds", "bucket", "label"}));
    EXPECT_TRUE(w.isNull());
}

// Deleting the last object that takes external data hides the current document's data preview;
// deleting another object leaves it up.
TEST(EDSPreview, DeletingTheLastExternalDataObjectHidesThePreview)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    Doc d(dir.filePath(QStringLiteral("items.db")), 5);
    classAtom* other = d.bucket.AddNewAtom_InitPlacement(AtomKind::Rectangle, 1, 1, 2, 2);
    DocumentObjects set;
    const auto keep = [](auto*) {};
    set.g_Bucket = std::shared_ptr<classAtomCol>(&d.bucket, keep);
    set.g_EDSPreview = std::shared_ptr<classEDSPreview>(&d.preview, keep);
    CurrentDocument::PointAt(set);
    struct PreviewCheck : IModelWindows {
        void CheckDataPreview() override { classEDSPreview::EnsureCurrentShouldBeVisible(); }
    } windows;
    ServiceSlot<IModelWindows>::Scoped installed(ModelServices::Windows(), &windows);
    d.preview.InitClass();
    ASSERT_TRUE(d.preview.IsVisible());

    for (const auto& [atom, stillShown] : {std::pair{other, true}, std::pair{d.text, false}}) {
        d.bucket.UnSelectAll(false, 1);
        atom->SelectMe(true, 1);
        d.bucket.DeleteSelected(false);
        EXPECT_EQ(d.preview.IsVisible(), stillShown);
    }
    CurrentDocument::PointAt(DocumentObjects());
}

// The preview fills the objects as printing does: a column the source lacks, or one named in
// other letter case, shows "error"; truth values and numbers in their printed form; a picture
// column gives the picture its bytes, not text.
TEST(EDSPreview, ObjectsShowWhatPrintingShows)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kinds.db"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "CREATE TABLE Items (Name TEXT, Flag BOOLEAN, Price REAL, Photo BLOB);"
                 "INSERT INTO Items VALUES ('Pear', 1, 10.10, x'89504E470D0A1A0A');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    classEDS eds;
    classAtomCol bucket;
    classLabel label;
    CriteriaOf(eds)->SetupNoFilterAndNoSortCriteria();
    eds.AddATable(file, "Items", 0, ",", true);
    for (const char* c : {"Name", "Flag", "Price", "Photo"})
        eds.AddASelectedField("Items", c);
    label.LabFN = QStringLiteral("/labels/kinds.lab");
    struct Bound {
        int16_t kind;
        const char* column;
        const char* shown;   // nullptr: the printed value is not text
    } bound[] = {
        {AtomKind::Text, "[Items].[Name]", "Pear"},    {AtomKind::Text, "[items].[name]", "error"},
        {AtomKind::Text, "[Items].[Missing]", "error"}, {AtomKind::Text, "[Items].[Flag]", "True"},
        {AtomKind::Text, "[Items].[Price]", "10.1"},    {AtomKind::Picture, "[Items].[Photo]", nullptr},
    };
    QList<classAtom*> atoms;
    for (const Bound& b : bound) {
        classAtom* a = bucket.AddNewAtom_InitPlacement(b.kind, 0, 0, 1, 1);
        a->SetSVType(AtomSource::ExternalData);
        a->SetDbTableDotField(QString::fromLatin1(b.column));
        atoms << a;
    }
    classEDSPreview preview;
    preview.SetDocument({&eds, &bucket, &label});
    preview.InitClass();
    ASSERT_TRUE(preview.IsVisible());
    QStringList shown;
    for (classAtom* a : atoms)
        shown << a->GetSV_EV();
    for (int i = 0; i < atoms.size(); ++i) {
        if (bound[i].shown) {
            EXPECT_EQ(shown[i], QString::fromLatin1(bound[i].shown)) << bound[i].column;
        }
    }
    EXPECT_FALSE(shown.last().contains(QStringLiteral("PNG")));
    // Printing the same record gives each object the same value.
    source::Recordset* rs = preview.Window()->Records();
    ASSERT_TRUE(rs);
    rs->MoveFirst();
    for (classAtom* a : atoms)
        a->SetSV_EV(QStringLiteral("-"));
    eds.ExtractDataForThisRow(*rs, &bucket);
    for (int i = 0; i < atoms.size(); ++i)
        EXPECT_EQ(atoms[i]->GetSV_EV(), shown[i]) << bound[i].column;
    preview.UnInitClass();
    EXPECT_TRUE(dlg.Questions().isEmpty());
}

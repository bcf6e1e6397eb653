// The new-database and the mappings dialogs on the X display: columns typed and added with
// Enter, a row chosen with the arrow keys fills the boxes (and in the mappings dialog takes the
// next column chosen), and the status lines follow the pointer, back onto a frame's or the
// dialog's background too.

#include "data/classEDS.h"
#include "data/ui/frmCreateDB.h"
#include "data/ui/frmMappings.h"
#include "model/IAtomDocument.h"
#include "model/ModelServices.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "core/ProgramObjects.h"
#include "platform/ScriptedDialogService.h"
#include "tests/gui/LiveDisplay.h"
#include "text/PtText.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct Step {
    QPoint at;
    QString shown;
};

void FollowThePointer(const QLabel* status, const QList<Step>& steps)
{
    for (const Step& s : steps) {
        LiveDisplay::MoveTo(s.at);
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return status->text() == s.shown; }, 3000))
            << "at " << s.at.x() << ',' << s.at.y() << " shows \"" << status->text().toStdString() << "\" not \""
            << s.shown.toStdString() << '"';
    }
}

QString Hint(const char* id) { return QLatin1Char(' ') + PtText(id); }
}

TEST(NewDatabaseOnDisplay, ArrowKeysSelectRowsAndHintsFollowThePointer)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("new.mdb");
    QFile(path).open(QIODevice::WriteOnly);
    classEDS eds;
    frmCreateDB f(eds, path);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.isActiveWindow(); }));

    LiveDisplay::Click(LiveDisplay::OnScreen(f.txtFieldName).center());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.txtFieldName->hasFocus(); }));
    for (const char* name : {"Price", "Qty"}) {
        LiveDisplay::Keys({"ctrl+a"});
        LiveDisplay::Type(QString::fromLatin1(name));
        LiveDisplay::Keys({"Return"});
    }
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.lstFields->count() == 2; }));
    EXPECT_EQ(f.lstFields->currentRow(), 1);

    // Up in the list selects Price: the boxes show its definition.
    f.lstFields->setFocus();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.lstFields->hasFocus(); }));
    LiveDisplay::Keys({"Up"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.lstFields->currentRow() == 0; }));
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return f.txtFieldName->text() == QLatin1String("Price"); }))
        << f.txtFieldName->text().toStdString();
    EXPECT_TRUE(f.cmdDelete->isEnabled());

    // The pointer: a control, the frame around it, a label (no hint), the dialog's background.
    const QRect frame = LiveDisplay::OnScreen(f.fraField);
    const QRect list = LiveDisplay::OnScreen(f.fraList);
    FollowThePointer(f.findChild<QLabel*>("pnlStsMsg"),
                     {
                         {LiveDisplay::OnScreen(f.txtFieldName).center(), Hint("ID_FRM_CREATEDB_ENTER_COL_NAME")},
                         {QPoint(frame.left() + 3, frame.center().y()), Hint("ID_FRM_CREATEDB_ADD_COLS_TO_TABLE")},
                         {LiveDisplay::OnScreen(f.cmdAdd).center(), Hint("ID_FRM_CREATEDB_ADD_COL_TO_LIST")},
                         {QPoint(frame.left() + 3, frame.bottom() - 3), Hint("ID_FRM_CREATEDB_ADD_COLS_TO_TABLE")},
                         {LiveDisplay::OnScreen(f.Label1).center(), Hint("ID_FRM_CREATEDB_ADD_COLS_TO_TABLE")},
                         {LiveDisplay::OnScreen(f.lstFields).center(), Hint("ID_FRM_CREATEDB_CLICK_TO_SELECT_COL")},
                         {QPoint(list.right() - 3, list.center().y()), Hint("ID_FRM_CREATEDB_LIST_OF_DEFINED_COLUMNS")},
                         {LiveDisplay::OnScreen(&f).topLeft() + QPoint(3, 3), QStringLiteral(" ")},
                         {LiveDisplay::OnScreen(f.cmdOK).center(), Hint("ID_FRM_CREATEDB_CREATE_DB_TABLE")},
                         {LiveDisplay::OnScreen(f.cmdHelp).center(), Hint("ID_FRM_CREATEDB_CREATE_DB_TABLE")},
                         {LiveDisplay::OnScreen(&f).bottomRight() - QPoint(3, 3), QStringLiteral(" ")},
                     });
    f.hide();
}

TEST(MappingsOnDisplay, HintsFollowThePointer)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    constexpr int16_t kDocID = 12;
    auto bucket = std::make_shared<classAtomCol>();
    bucket->InternalID(kDocID);
    AtomDocuments::Register(kDocID, bucket.get());
    DocumentObjects set;
    set.g_Bucket = bucket;
    CurrentDocument::PointAt(set);
    auto atom = std::make_shared<classAtom>();
    atom->InternalID(kDocID);
    atom->AtomSetUp(AtomKind::Text, 0, 0, 1, 0.25f, true);
    atom->SetSVType(4);
    ASSERT_TRUE(bucket->AddAtom(atom));
    classEDS eds;
    eds.AddASelectedField("Parts", "Code");
    source::Column code;
    code.name = QStringLiteral("Code");
    code.type = 10;
    frmMappings f(&eds, {code}, "/data/parts.db", "Parts", *bucket);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.isActiveWindow(); }));
    const QRect edit = LiveDisplay::OnScreen(f.fraEdit);
    const QString list = Hint("ID_FRM_MAPPINGS_SELECT_ENTRY_FROM_LIST");
    FollowThePointer(f.findChild<QLabel*>("pnlSts"),
                     {
                         {LiveDisplay::OnScreen(f.cmdOK).center(), Hint("ID_FRM_MAPPINGS_CLOSES_WINDOW")},
                         {LiveDisplay::OnScreen(&f).topLeft() + QPoint(3, 3), QStringLiteral(" ")},
                         {LiveDisplay::OnScreen(f.lstBig).center(), list},
                         {LiveDisplay::OnScreen(f.cmdOK).center(), Hint("ID_FRM_MAPPINGS_CLOSES_WINDOW")},
                         {LiveDisplay::OnScreen(f.cboTT).center(), Hint("ID_FRM_MAPPINGS_CLOSES_WINDOW")},
                         {QPoint(edit.left() + 3, edit.center().y()), list},
                         {LiveDisplay::OnScreen(f.lblFile).center(), list},
                         {LiveDisplay::OnScreen(&f).bottomRight() - QPoint(3, 3), QStringLiteral(" ")},
                     });
    f.hide();
    CurrentDocument::PointAtStandAlone();
    AtomDocuments::Unregister(kDocID);
}

TEST(MappingsOnDisplay, AnEntryMovedToWithTheKeysTakesTheColumnChosen)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    constexpr int16_t kDocID = 13;
    auto bucket = std::make_shared<classAtomCol>();
    bucket->InternalID(kDocID);
    AtomDocuments::Register(kDocID, bucket.get());
    DocumentObjects set;
    set.g_Bucket = bucket;
    CurrentDocument::PointAt(set);
    std::shared_ptr<classAtom> objects[2];
    for (auto& atom : objects) {
        atom = std::make_shared<classAtom>();
        atom->InternalID(kDocID);
        atom->AtomSetUp(AtomKind::Text, 0, 0, 1, 0.25f, true);
        atom->SetSVType(4);
        ASSERT_TRUE(bucket->AddAtom(atom));
    }
    classEDS eds;
    eds.AddASelectedField("Parts", "Code");
    source::Column code;
    code.name = QStringLiteral("Code");
    code.type = 10;
    frmMappings f(&eds, {code}, "/data/parts.db", "Parts", *bucket);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.isActiveWindow(); }));
    ASSERT_EQ(f.lstBig->count(), 2);
    EXPECT_EQ(f.lstBig->currentRow(), 0);   // the first unmapped object

    // Down in the list moves to the second object; the column chosen with the keys is its.
    f.lstBig->setFocus();
    ASSERT_TRUE(LiveDisplay::Keys(f.lstBig, {"Down"}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.lstBig->currentRow() == 1; }));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.cboTT->isEnabled() && f.cboTT->count() == 1; }));
    f.cboTT->setFocus();
    ASSERT_TRUE(LiveDisplay::Keys(f.cboTT, {"Down"}));
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return !objects[1]->GetDbTableDotField().isEmpty(); }));
    EXPECT_TRUE(objects[0]->GetDbTableDotField().isEmpty()) << objects[0]->GetDbTableDotField().toStdString();
    EXPECT_EQ(f.lstBig->currentRow(), 1);   // the changed object's entry, selected again
    EXPECT_TRUE(f.lstBig->item(1)->text().endsWith(f.cboTT->itemText(0))) << f.lstBig->item(1)->text().toStdString();
    f.hide();
    CurrentDocument::PointAtStandAlone();
    AtomDocuments::Unregister(kDocID);
}

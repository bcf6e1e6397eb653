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

#include <memory>

namespace {
// One stop of the pointer: a point in screen coordinates and the complete status text expected
// there. Steps run in list order, so each one also checks that the text left by the stop before it
// was replaced or kept.
struct Step {
    QPoint at;
    QString shown;
};

// Each step waits up to 3000 ms for the text, because the hint is set while events are handled
// after the move. A miss is recorded with the position and both texts, and the walk goes on. The
// status label is dereferenced at once, so the name given to findChild must match a label in the
// dialog.
void FollowThePointer(const QLabel* status, const QList<Step>& steps)
{
    for (const Step& s : steps) {
        LiveDisplay::MoveTo(s.at);
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return status->text() == s.shown; }, 3000))
            << "at " << s.at.x() << ',' << s.at.y() << " shows \"" << status->text().toStdString() << "\" not \""
            << s.shown.toStdString() << '"';
    }
}

// Hints are shown with one leading space. The steps over a dialog's background therefore expect a
// single space, the prefix with no text after it, and not an empty string.
QString Hint(const char* id) { return QLatin1Char(' ') + PtText(id); }
}

TEST(NewDatabaseOnDisplay, ArrowKeysSelectRowsAndHintsFollowThePointer)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("new.mdb");
    // The temporary QFile creates an empty file and closes it again when the statement ends, so
    // the path already exists when the dialog is given it.
    QFile(path).open(QIODevice::WriteOnly);
    classEDS eds;
    frmCreateDB f(eds, path);
    f.show();
    f.activateWindow();
    // Simulated keys go to whichever window is active, so nothing is typed before this one is.
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.isActiveWindow(); }));

    LiveDisplay::Click(LiveDisplay::OnScreen(f.txtFieldName).center());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.txtFieldName->hasFocus(); }));
    for (const char* name : {"Price", "Qty"}) {
        // Selecting the box's content first makes the typing replace it; a name still standing
        // there would otherwise run together with the next, as in PriceQty.
        LiveDisplay::Keys({"ctrl+a"});
        LiveDisplay::Type(QString::fromLatin1(name));
        LiveDisplay::Keys({"Return"});
    }
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.lstFields->count() == 2; }));
    // The row added last is the current one. The Up key below depends on it: from row 1 it leads
    // to row 0, Price.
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
    // Label1 comes straight after a point on the frame, and cmdHelp straight after cmdOK, each
    // expecting the text already shown. Moving these steps elsewhere in the list would change what
    // they check.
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

// The mappings window over the text objects of a document of its own, which take external data,
// for a source whose one selected column is Parts.Code.
class MappingsOnDisplay : public ::testing::Test {
protected:
    // The collection, its registration and every text object carry this same id.
    static constexpr int16_t kDocID = 12;
    void SetUp() override
    {
        REQUIRE_TEST_DISPLAY();
        // The collection gets its id before it is registered under it, and m_set holds the
        // collection before it is made the current document.
        m_bucket->InternalID(kDocID);
        AtomDocuments::Register(kDocID, m_bucket.get());
        m_set.g_Bucket = m_bucket;
        CurrentDocument::PointAt(m_set);
        m_eds.AddASelectedField("Parts", "Code");
    }
    void TearDown() override
    {
        // The window goes first, while the document it was opened on is still current and
        // registered. If no window was made, the reset does nothing.
        m_form.reset();
        CurrentDocument::PointAtStandAlone();
        AtomDocuments::Unregister(kDocID);
    }
    std::shared_ptr<classAtom> AddTextObject()
    {
        auto atom = std::make_shared<classAtom>();
        atom->InternalID(kDocID);
        atom->AtomSetUp(AtomKind::Text, 0, 0, 1, 0.25f, true);
        atom->SetSVType(4);
        // ASSERT_TRUE works only in functions returning void, so here and in Show a failure is
        // recorded and the helper still returns.
        EXPECT_TRUE(m_bucket->AddAtom(atom));
        return atom;
    }
    // The window shown with the keyboard focus.
    frmMappings& Show()
    {
        // This describes the same column that SetUp selected in m_eds, so the window's column list
        // and the data source agree.
        source::Column code;
        code.name = QStringLiteral("Code");
        code.type = 10;
        m_form = std::make_unique<frmMappings>(&m_eds, QList<source::Column>{code}, "/data/parts.db", "Parts", *m_bucket);
        m_form->show();
        m_form->activateWindow();
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return m_form->isActiveWindow(); }));
        return *m_form;
    }
    ScriptedDialogService m_dlg;
    // Declared after m_dlg, whose address it takes, and so destroyed before it.
    ScopedDialogService m_scoped{&m_dlg};
    std::shared_ptr<classAtomCol> m_bucket = std::make_shared<classAtomCol>();
    DocumentObjects m_set;
    classEDS m_eds;
    // Last member, so it is destroyed before the collection and the description it was built from.
    std::unique_ptr<frmMappings> m_form;
};

TEST_F(MappingsOnDisplay, HintsFollowThePointer)
{
    AddTextObject();
    frmMappings& f = Show();
    const QRect edit = LiveDisplay::OnScreen(f.fraEdit);
    const QString list = Hint("ID_FRM_MAPPINGS_SELECT_ENTRY_FROM_LIST");
    // cboTT is tried right after a second visit to cmdOK and expects that button's text. Coming
    // directly from lstBig, the pointer would arrive with the list's text showing.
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
}

TEST_F(MappingsOnDisplay, AnEntryMovedToWithTheKeysTakesTheColumnChosen)
{
    // Braced initialisers are evaluated left to right, so objects[0] is added first and is
    // expected at row 0, objects[1] at row 1.
    const std::shared_ptr<classAtom> objects[2] = {AddTextObject(), AddTextObject()};
    frmMappings& f = Show();
    ASSERT_EQ(f.lstBig->count(), 2);
    EXPECT_EQ(f.lstBig->currentRow(), 0);   // the first unmapped object

    // Down in the list moves to the second object; the column chosen with the keys is its.
    f.lstBig->setFocus();
    ASSERT_TRUE(LiveDisplay::Keys(f.lstBig, {"Down"}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.lstBig->currentRow() == 1; }));
    // The one entry is the source's only column, Code. Keys sent while the box is still disabled
    // would be lost.
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f.cboTT->isEnabled() && f.cboTT->count() == 1; }));
    f.cboTT->setFocus();
    ASSERT_TRUE(LiveDisplay::Keys(f.cboTT, {"Down"}));
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return !objects[1]->GetDbTableDotField().isEmpty(); }));
    // The first object must stay unmapped: this catches a column given to the row selected at
    // opening instead of the one moved to.
    EXPECT_TRUE(objects[0]->GetDbTableDotField().isEmpty()) << objects[0]->GetDbTableDotField().toStdString();
    EXPECT_EQ(f.lstBig->currentRow(), 1);   // the changed object's entry, selected again
    // The entry's own text must show the new mapping too, ending with the column as the box names
    // it.
    EXPECT_TRUE(f.lstBig->item(1)->text().endsWith(f.cboTT->itemText(0))) << f.lstBig->item(1)->text().toStdString();
    f.hide();
}

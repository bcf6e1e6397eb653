// The Grid Spacing dialog (conversions, validation, OK and Cancel on the current document's
// grid), the draw width picker's rows, and the Insert Character list against zint.

#include "EditCommandsFixture.h"

#include "core/classGrid.h"
#include "core/classUnits.h"
#include "design/GridSpacing.h"
#include "design/InsertSymbol.h"
#include "design/LineWidthBas.h"
#include "design/ui/frmGrid.h"
#include "design/ui/frmInsertSymbol.h"
#include "design/ui/frmLineWidth.h"
#include "tests/common/ToolCheck.h"
#include "text/PtText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QTemporaryDir>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>


namespace {
// Key presses delivered as the window system would (no QtTest in this build).
void keyClick(QWidget* w, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}
}

// Per inch <-> per unit: the examples of millimetre and centimetre documents.
TEST(GridSpacing, ConversionsBetweenInchesAndTheDocumentUnit)
{
    const struct {
        int16_t units, perInch;
        int32_t shown, back;
    } cases[] = {{6, 16, 1, 25}, {7, 16, 6, 15}, {5, 16, 16, 16}, {6, 12, 0, 0}, {6, 13, 1, 25}, {7, 32, 13, 33}};
    for (const auto& c : cases) {
        EXPECT_EQ(GridSpacing::PerInchToUnit(c.perInch, c.units), c.shown) << c.units << " " << c.perInch;
        EXPECT_EQ(GridSpacing::ToInchDivisions(c.shown, c.units), c.back) << c.units << " " << c.perInch;
    }
}

TEST(GridSpacing, ValidationOfTheTypedCount)
{
    const struct {
        const char* text;
        int16_t units;
        GridSpacing::Verdict verdict;
        int16_t perInch;
    } cases[] = {
        {"16", 5, GridSpacing::Verdict::Ok, 16},
        {"2.5", 5, GridSpacing::Verdict::Ok, 2},   // Enter in the box: halves to even
        {"3.5", 5, GridSpacing::Verdict::Ok, 4},
        {"", 5, GridSpacing::Verdict::Invalid, 0},
        {"0", 5, GridSpacing::Verdict::Invalid, 0},
        {"abc", 5, GridSpacing::Verdict::Invalid, 0},
        {"-3", 5, GridSpacing::Verdict::Invalid, 0},
        {"1", 6, GridSpacing::Verdict::Ok, 25},
        {"32767", 5, GridSpacing::Verdict::Ok, 32767},
        {"32768", 5, GridSpacing::Verdict::TooLarge, 0},
        {"1291", 6, GridSpacing::Verdict::TooLarge, 0},   // 32791 per inch
        {"12900", 7, GridSpacing::Verdict::Ok, 32766},
        {"99999999999", 5, GridSpacing::Verdict::TooLarge, 0},
    };
    for (const auto& c : cases) {
        int16_t perInch = 0;
        EXPECT_EQ(GridSpacing::Check(QString::fromLatin1(c.text), c.units, perInch), c.verdict) << c.text;
        if (c.verdict == GridSpacing::Verdict::Ok) {
            EXPECT_EQ(perInch, c.perInch) << c.text;
        }
    }
    EXPECT_EQ(GridSpacing::FormatOnLeave(QStringLiteral("2.5")), QStringLiteral("3"));
    EXPECT_EQ(GridSpacing::FormatOnLeave(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_TRUE(GridSpacing::TooDense(16, 25, 32));
    EXPECT_FALSE(GridSpacing::TooDense(16, 100, 32));
}

struct GridDialogTest : EditCommandsTest {
    qsizetype questions() const { return dlg.Questions().size(); }
    std::shared_ptr<classGrid> grid = std::make_shared<classGrid>();
    std::shared_ptr<classUnits> units = std::make_shared<classUnits>();
    void SetUp() override
    {
        EditCommandsTest::SetUp();
        DocumentObjects set = CurrentDocument::Current();
        set.g_Grid = grid;
        set.g_Units = units;
        CurrentDocument::PointAt(set);
    }
};

// OK applies the divisions the dialog shows, converted from the document's unit: in millimetres
// 16 per inch shows as 1 and is stored as 25, in centimetres as 6 and stored as 15; 12 per inch
// shows as 0 per mm and OK is refused until a count is typed. Show and Snap go with it.
TEST_F(GridDialogTest, OkAppliesTheShownDivisionsInTheDocumentsUnit)
{
    const struct {
        int16_t units, before;
        const char* shown;
        int16_t stored;   // 0: refused, grid unchanged
    } cases[] = {{6, 16, "1", 25}, {7, 16, "6", 15}, {5, 16, "16", 16}, {6, 12, "0", 0}};
    for (const auto& c : cases) {
        units->SetUnits(c.units, false);
        grid->SetDivisions(c.before);
        grid->SetShow(false);
        grid->SetSnap(false);
        frmGrid dlg;
        dlg.Form_Load();
        EXPECT_EQ(dlg.txtDivisions->text(), QLatin1String(c.shown)) << c.units << " " << c.before;
        dlg.chkShow->setChecked(true);
        dlg.chkSnap->setChecked(true);
        const qsizetype asked = questions();
        dlg.cmdOK_Click();
        if (!c.stored) {
            ASSERT_EQ(questions(), asked + 1);
            EXPECT_EQ(this->dlg.LastQuestion().text,
                      QStringLiteral("The number of divisions specified is invalid. Please specifiy a number greater than 0."));
        }
        EXPECT_EQ(grid->GetDivisions(), c.stored ? c.stored : c.before) << c.units << " " << c.before;
        EXPECT_EQ(grid->GetShow(), c.stored != 0);
        EXPECT_EQ(grid->GetSnap(), c.stored != 0);
        EXPECT_EQ(dlg.result(), c.stored ? QDialog::Accepted : QDialog::Rejected);
    }
    units->SetUnits(6, false);
    frmGrid dlg;
    dlg.Form_Load();
    EXPECT_EQ(dlg.lblDivisions->text(), QStringLiteral("&Divisions per mm"));
}

TEST_F(GridDialogTest, EditedCountsAreConvertedAndBadOnesRefused)
{
    units->SetUnits(7, false);
    const struct {
        const char* text;
        int16_t stored;   // 0: refused, grid unchanged
    } cases[] = {{"10", 25}, {"0", 0}, {"x", 0}, {"13000", 0}, {"2", 5}};
    for (const auto& c : cases) {
        grid->SetDivisions(16);
        frmGrid dlg;
        dlg.Form_Load();
        dlg.txtDivisions->setText(QString::fromLatin1(c.text));
        dlg.cmdOK_Click();
        EXPECT_EQ(grid->GetDivisions(), c.stored ? c.stored : 16) << c.text;
        EXPECT_EQ(dlg.result(), c.stored ? QDialog::Accepted : QDialog::Rejected) << c.text;
    }
    // A count the grid cannot hold is refused with the catalogue's text.
    EXPECT_EQ(this->dlg.LastQuestion().text,
              QStringLiteral("The number of divisions specified is too large: the grid takes at most 32767 divisions per inch."));
    EXPECT_EQ(this->dlg.LastQuestion().text, PtText("ID_FRM_GRID_DIVISIONS_TOO_LARGE"));
    // Cancel after another preview changes nothing.
    grid->SetDivisions(16);
    frmGrid dlg;
    dlg.Form_Load();
    dlg.txtDivisions->setText(QStringLiteral("3"));
    dlg.chkShow->setChecked(true);
    dlg.cmdCancel_Click();
    EXPECT_EQ(grid->GetDivisions(), 16);
    EXPECT_FALSE(grid->GetShow());
}

TEST_F(GridDialogTest, SpinButtonsStopAtOne)
{
    frmGrid dlg;
    dlg.Form_Load();
    dlg.txtDivisions->setText(QStringLiteral("2"));
    dlg.spnDivDown_Click();
    dlg.spnDivDown_Click();
    EXPECT_EQ(dlg.txtDivisions->text(), QStringLiteral("1"));
    dlg.spnDivUp_Click();
    EXPECT_EQ(dlg.txtDivisions->text(), QStringLiteral("2"));
}

// Rows from the pointer's height: above the first row 1, row 5 gives 6, row 6 gives 8, the
// Cancel row and below give 0; never 5 or 7.
TEST(LineWidthPicker, RowsAndWidths)
{
    const struct {
        float y;
        int16_t width;
    } cases[] = {{0.0f, 1}, {0.15f, 1}, {0.30f, 2}, {0.45f, 3}, {0.60f, 4}, {0.75f, 6}, {0.90f, 8},
                 {1.05f, 0}, {1.30f, 0}, {0.80f, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(LineWidthBas::RowWidth(LineWidthBas::RowAt(c.y, 6)), c.width) << c.y;
    EXPECT_EQ(LineWidthBas::RowAt(1.05f, 7), 7);
    EXPECT_EQ(LineWidthBas::RowAt(1.30f, 7), 0);

    frmLineWidth dlg;
    dlg.Form_Load();
    dlg.picArea_MouseDown(0.75f);
    EXPECT_EQ(dlg.m_nReturnWidth, 6);
    frmLineWidth esc;
    esc.Form_Load();
    keyClick(&esc, Qt::Key_Escape);
    EXPECT_EQ(esc.m_nReturnWidth, 0);
}

// What the Insert Character list offers for a symbology is what zint also encodes.
TEST(InsertCharacter, ListsWhatZintAlsoAccepts)
{
    if (QStandardPaths::findExecutable(QStringLiteral("zint")).isEmpty())
        SKIP_OR_FAIL_IN_CI("zint is not installed");
    QTemporaryDir dir;
    const struct {
        int16_t sym;           // encoder numbering
        const char* zintType;  // zint's barcode type
        QList<int> codes;
    } cases[] = {{12, "8", {'0', 'A', '$', ' ', '~', '#', '/'}},              // Code 39
                 {11, "20", {'0', 'A', 'a', '$', ' ', '~', 0x7F}},            // Code 128
                 {2, "3", {'0', 'A', ' ', '-'}}};                             // Interleaved 2 of 5
    for (const auto& c : cases) {
        const QList<InsertSymbol::Entry> list = InsertSymbol::AcceptedCharacters(c.sym);
        QSet<int> ours;
        for (const auto& e : list)
            ours << e.nCode;
        for (int code : c.codes) {
            // Two characters (Interleaved 2 of 5 takes pairs), as Windows-1252 bytes.
            const QString data = QString(2, InsertSymbol::CharacterOf(int16_t(code)).at(0));
            QProcess zint;
            zint.start(QStringLiteral("zint"), {QStringLiteral("-b"), QString::fromLatin1(c.zintType), QStringLiteral("-o"),
                                                dir.filePath(QStringLiteral("z.png")), QStringLiteral("--binary"), QStringLiteral("-d"), data});
            ASSERT_TRUE(zint.waitForFinished(20000));
            const bool zintTakes = zint.exitCode() == 0;
            EXPECT_EQ(ours.contains(code), zintTakes) << "symbology " << c.sym << " code " << code;
        }
    }
    // Plain text lists the Windows-1252 characters above 127 as themselves.
    const QList<InsertSymbol::Entry> text = InsertSymbol::AcceptedCharacters(50);
    bool euro = false;
    for (const auto& e : text)
        euro = euro || (e.nCode == 0x80 && e.sText == QStringLiteral("\u20ac"));
    EXPECT_TRUE(euro);
    EXPECT_EQ(InsertSymbol::CharacterOf(0xE9), QStringLiteral("\u00e9"));
}

TEST(InsertCharacter, DialogReturnsTheCodeOrLeavesItOnCancel)
{
    frmInsertSymbol dlg;
    dlg.nSymbology = 11;
    dlg.Form_Load();
    EXPECT_EQ(dlg.fraSym->title(), QStringLiteral("Character Set Code 128"));
    EXPECT_FALSE(dlg.cmdOk->isEnabled());
    ASSERT_GT(dlg.lstSymbol->count(), 90);
    QListWidgetItem* item = nullptr;
    for (int i = 0; i < dlg.lstSymbol->count(); ++i)
        if (dlg.lstSymbol->item(i)->data(Qt::UserRole).toInt() == 'A')
            item = dlg.lstSymbol->item(i);
    ASSERT_TRUE(item);
    dlg.lstSymbol->setCurrentItem(item);
    EXPECT_TRUE(dlg.cmdOk->isEnabled());
    dlg.cmdOK_Click();
    EXPECT_TRUE(dlg.bOkSelected);
    EXPECT_EQ(dlg.nReturnedAscii, 'A');
}

// OK waits for a chosen entry: the list taking the focus (which makes its first entry current,
// unchosen) leaves it disabled; a click on an entry or a key that chooses one enables it.
TEST(InsertCharacter, OkWaitsForAChosenEntry)
{
    frmInsertSymbol dlg;
    dlg.nSymbology = 50;
    dlg.Form_Load();
    dlg.show();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(dlg.lstSymbol, &focusIn);
    QApplication::processEvents();
    ASSERT_GT(dlg.lstSymbol->count(), 3);
    EXPECT_FALSE(dlg.cmdOk->isEnabled());
    QWidget* view = dlg.lstSymbol->viewport();
    const QPoint at = dlg.lstSymbol->visualItemRect(dlg.lstSymbol->item(2)).center();
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, at, view->mapToGlobal(at), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    }
    EXPECT_TRUE(dlg.cmdOk->isEnabled());
    dlg.cmdOK_Click();
    EXPECT_TRUE(dlg.bOkSelected);
    EXPECT_EQ(dlg.nReturnedAscii, dlg.lstSymbol->item(2)->data(Qt::UserRole).toInt());
}

// The insert tools' pointers shipped in the program folder read as 32 x 32 pictures whose
// centre (the hot spot) is drawn and whose corners are clear.
TEST(InsertToolPointers, ShippedIconsRead)
{
    for (const char* name : {"Ins_Text.ico", "Ins_BC.ico", "Ins_Pic.ico"}) {
        const QImage img(QStringLiteral(VELTRANE_SOURCE_DIR "/share/veltrane/") + QString::fromLatin1(name));
        ASSERT_FALSE(img.isNull()) << name;
        EXPECT_EQ(img.size(), QSize(32, 32)) << name;
        EXPECT_EQ(qAlpha(img.pixel(16, 16)), 255) << name;
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << name;
    }
}

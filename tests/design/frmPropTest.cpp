// The properties window offscreen, by objectName, with a list that records the edits:
// tabs and rows of the chosen object, the leave rules, list arming, arrows, type-ahead,
// Enter, spin steps and the window keys.

#include "DesignSurfaceFixture.h"

#include "design/ui/frmProp.h"
#include "tests/common/TraceCapture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// One call of the applier, in the order made. The kind says which callback made it, and decides
// what the rest means: only "txt" fills the text, a "num" puts the new setting in value, and a
// "spin" puts 1 there for up and 0 for down.
struct Edit {
    QString kind;   // "txt", "num", "spin"
    QString name;
    int16_t row;
    QString text;
    int32_t value;
};

// Each test gets a fresh window whose callbacks write to m_edits and m_items instead of changing
// the object. A test therefore sees what the window asks for, while the atom itself keeps its old
// values.
class PropWindowTest : public DesignTest {
protected:
    void SetUp() override
    {
        DesignTest::SetUp();
        m_form = std::make_unique<frmProp>();
        frmProp::Applier a;
        a.txtChange = [this](const QString& n, int16_t r, const QString& t) { m_edits.push_back({"txt", n, r, t, 0}); };
        // The window hands over a short, a long and a float; the short is recorded unless it is 0,
        // then the long, and the float is dropped. A short of 15 gives 15, and a recorded 0 means
        // both were 0.
        a.numChange = [this](const QString& n, int16_t r, int16_t v, int32_t l, float) {
            m_edits.push_back({"num", n, r, {}, v != 0 ? v : l});
        };
        a.spin = [this](int16_t r, const QString& n, bool up) { m_edits.push_back({"spin", n, r, {}, up ? 1 : 0}); };
        m_form->SetApplier(a);
        frmProp::KeyTarget k;
        k.runItem = [this](const QString& item, bool, bool) {
            m_items << item;
            return true;
        };
        k.focusMain = [this] { m_items << QStringLiteral("focusMain"); };
        m_form->SetKeyTarget(k);
        m_form->resize(400, 600);
        m_form->show();
    }
    void TearDown() override
    {
        // The window goes first, before the base class takes down what it set up. Its callbacks
        // hold this fixture's pointer, so they end while the lists they write to still exist.
        m_form.reset();
        DesignTest::TearDown();
    }
    static void Set(classAtom& a, const char* sMember, const QString& sValue)
    {
        // The result of FindMember is dereferenced at once, so the member name has to be one that
        // classAtom knows.
        a.StoreMemberText(*classAtom::FindMember(sMember), sValue);
    }
    // Lists the object and shows its rows as the controller does.
    void Choose(classAtom* a)
    {
        // The list entry carries the atom's ID as item data beside its name; the test of the
        // vanished object swaps that ID. The recorded edits are cleared last, so anything applied
        // while the rows fill does not count against the test.
        m_form->cboName->clear();
        m_form->cboName->addItem(a->GetName(), a->GetAtomID());
        m_form->cboName->setCurrentIndex(0);
        QApplication::processEvents();
        m_form->RefreshMyView();
        m_form->fnbInitTheDisplay(a->GetName(), true, 1);
        m_edits.clear();
    }
    // The event is sent straight to the widget, so the handler runs before this returns and needs
    // no active window. The real keyboard focus does not move.
    void Focus(QWidget* w)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(w, &in);
    }
    void Leave(QWidget* w)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(w, &out);
    }
    // The press and the release are both delivered, so handlers on either one run. The text
    // matters for typed characters: a line edit inserts the text of the event, not its key code.
    void Key(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(w, &release);
    }
    // Finds the entry box of a row by its object name, as in "txtEntry(9)" for row 9, and gives
    // null when there is no such box.
    QLineEdit* Box(int r) { return m_form->findChild<QLineEdit*>(QStringLiteral("txtEntry(%1)").arg(r)); }

    std::unique_ptr<frmProp> m_form;
    std::vector<Edit> m_edits;
    QStringList m_items;
};

TEST_F(PropWindowTest, ControlsTabsAndRowsOfTheChosenObject)
{
    // EXPECT keeps the loop going, so one run names every control that is absent.
    for (const char* name : {"cboName", "lblType", "tabProp", "picBackgnd(0)", "vscScroll(3)", "cmdMore", "cmdList",
                             "cmdSpinUp", "cmdSpinDn", "tmrSpin", "lblDesc(52)", "txtEntry(0)", "lstEntry(22)",
                             "txtColor(14)"})
        EXPECT_NE(m_form->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
    // Before an object is chosen, the title ends after the dash and the tabs stay hidden.
    EXPECT_EQ(m_form->windowTitle(), "Object Properties - ");
    EXPECT_FALSE(m_form->tabProp->isVisibleTo(m_form.get()));

    classAtom* bc = Add(AtomKind::Devezor, 0.5f, 0.5f, 2.5f, 1.5f);
    // Symbology 11 is what row 22 must show as "Code 39 Standard", and switching the check digit
    // off is what disables row 28 below.
    Set(*bc, "m_nBcSym", "11");
    Set(*bc, "m_sSValue", "ABC");
    Set(*bc, "m_bBcCheck", "False");
    Choose(bc);
    EXPECT_TRUE(m_form->tabProp->isVisibleTo(m_form.get()));
    EXPECT_TRUE(m_form->tabProp->isTabVisible(3));
    EXPECT_EQ(m_form->tabProp->tabText(2), "&Caption ");
    // Rows count as visible only on the current tab, so the tab is switched before the boxes are
    // looked at.
    m_form->tabProp->setCurrentIndex(3);
    EXPECT_TRUE(Box(49)->isVisibleTo(m_form.get()));
    EXPECT_EQ(Box(49)->text(), "ABC");
    EXPECT_EQ(Box(22)->text(), "Code 39 Standard");
    EXPECT_TRUE(m_form->lblDesc[22]->text().startsWith(QStringLiteral("Symbology .")));
    // No check digit: the caption row is disabled.
    EXPECT_FALSE(Box(28)->isEnabled());
    // Rows are placed in an order of their own, not by number: 49 stands above 22, and 22 above
    // 51.
    EXPECT_LT(Box(49)->y(), Box(22)->y());
    EXPECT_LT(Box(22)->y(), Box(51)->y());
    EXPECT_FALSE(Box(16)->isVisibleTo(m_form.get()));

    // The same window now takes a line, which shows that tabs and labels follow the new object:
    // tab 2 goes, tab 1 stays, and row 1 is labelled X1.
    classAtom* line = Add(AtomKind::Line, 0.5f, 0.5f, 2.5f, 1.5f);
    Choose(line);
    EXPECT_FALSE(m_form->tabProp->isTabVisible(2));
    EXPECT_TRUE(m_form->tabProp->isTabVisible(1));
    m_form->tabProp->setCurrentIndex(0);
    EXPECT_TRUE(m_form->lblDesc[1]->text().startsWith(QStringLiteral("X1")));
    EXPECT_FALSE(Box(5)->isVisibleTo(m_form.get()));
}

TEST_F(PropWindowTest, TypedValuesApplyOnlyWhenChanged)
{
    classAtom* rect = Add(AtomKind::Rectangle, 1.0f, 0.5f, 2.0f, 1.5f);
    Choose(rect);
    QLineEdit* left = Box(1);
    ASSERT_TRUE(left->isVisibleTo(m_form.get()));
    // Entering and leaving with the text untouched must not reach the applier.
    Focus(left);
    Leave(left);
    EXPECT_TRUE(m_edits.empty());

    Focus(left);
    left->setText(QStringLiteral("1.5"));
    Leave(left);
    // ASSERT rather than EXPECT, because the lines below read the first element and the vector may
    // be empty.
    ASSERT_EQ(m_edits.size(), 1u);
    EXPECT_EQ(m_edits[0].kind, "txt");
    EXPECT_EQ(m_edits[0].name, rect->GetName());
    EXPECT_EQ(m_edits[0].row, 1);
    EXPECT_EQ(m_edits[0].text, "1.5");

    // An emptied box gets its text back; the prefix may be emptied.
    m_edits.clear();
    Focus(left);
    // The text is read back rather than assumed, since the applier only records and the rectangle
    // still has its old left edge.
    const QString before = left->text();
    left->clear();
    Leave(left);
    EXPECT_EQ(left->text(), before);
    EXPECT_TRUE(m_edits.empty());

    classAtom* text = Add(AtomKind::Text, 0.5f, 0.5f, 2.5f, 1.5f);
    // The prefix starts out filled, so emptying it is a real change; with an empty one, leaving
    // the box would have nothing to apply.
    Set(*text, "m_sPreString", "<<");
    Choose(text);
    m_form->tabProp->setCurrentIndex(2);
    Focus(Box(47));
    Box(47)->clear();
    Leave(Box(47));
    ASSERT_EQ(m_edits.size(), 1u);
    EXPECT_EQ(m_edits[0].row, 47);
    EXPECT_EQ(m_edits[0].text, "");
}

TEST_F(PropWindowTest, ListRowsArmArrowsWrapAndTypeAhead)
{
    classAtom* rect = Add(AtomKind::Rectangle, 1.0f, 0.5f, 2.0f, 1.5f);
    // Mode 15 is the last entry, so one step down must wrap to 0 and one step up from there must
    // come back to 15.
    Set(*rect, "m_nDrawMode", "15");
    Choose(rect);
    m_form->tabProp->setCurrentIndex(1);
    QListWidget* modes = m_form->lstEntry[11];
    EXPECT_EQ(Box(11)->text(), "Whiteness");
    // Down on the last entry wraps to the first and applies it.
    Focus(Box(11));
    Key(Box(11), Qt::Key_Down);
    ASSERT_EQ(m_edits.size(), 1u);
    EXPECT_EQ(m_edits[0].kind, "num");
    EXPECT_EQ(m_edits[0].row, 11);
    EXPECT_EQ(m_edits[0].value, 0);
    EXPECT_EQ(Box(11)->text(), "Blackness");
    Key(Box(11), Qt::Key_Up);
    ASSERT_EQ(m_edits.size(), 2u);
    EXPECT_EQ(m_edits[1].value, 15);
    // Typing "n" picks and applies "NotMerge".
    m_edits.clear();
    // With the whole text selected, the typed letter replaces it instead of being added to the end
    // of "Blackness" or "Whiteness".
    Box(11)->selectAll();
    Key(Box(11), Qt::Key_N, QStringLiteral("n"));
    ASSERT_EQ(m_edits.size(), 1u);
    EXPECT_EQ(m_edits[0].value, 1);
    EXPECT_EQ(Box(11)->text(), "NotMerge");
    // A click in the dropped list applies once and hides it.
    m_edits.clear();
    // The signal is emitted directly, so the list need not be dropped down first; a count of one
    // shows the choice is not applied twice.
    emit modes->itemClicked(modes->item(4));
    ASSERT_EQ(m_edits.size(), 1u);
    EXPECT_EQ(m_edits[0].value, 4);
    EXPECT_FALSE(modes->isVisible());
    // Hovering only highlights.
    m_edits.clear();
    emit modes->itemEntered(modes->item(3));
    EXPECT_TRUE(m_edits.empty());
    // Arrows in a yes/no row change nothing; a double-click switches it.
    m_edits.clear();
    m_form->tabProp->setCurrentIndex(0);
    Focus(Box(9));
    Key(Box(9), Qt::Key_Down);
    EXPECT_TRUE(m_edits.empty());
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(Box(9), &dbl);
    ASSERT_EQ(m_edits.size(), 1u);
    EXPECT_EQ(m_edits[0].row, 9);
    EXPECT_EQ(m_edits[0].value, 0);   // True -> False
}

// The value row's "..." of an object that is no longer in the list: the trace says so, and no
// message box or Source dialog comes up.
TEST_F(PropWindowTest, SourceButtonOfAnObjectGoneTracesIt)
{
    classAtom* text = Add(AtomKind::Text, 0.5f, 0.5f, 2.5f, 1.5f);
    Choose(text);
    // The name stays in the list but the ID now belongs to no atom, so the lookup fails while the
    // trace can still give the name.
    m_form->cboName->setItemData(0, text->GetAtomID() + 1000);
    m_form->tabProp->setCurrentIndex(2);
    // Counted beforehand, so only questions asked during the double-click can fail the test.
    const qsizetype asked = m_dialogs.Questions().size();
    const QString log = TestTrace::While([&] {
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(Box(16), &dbl);
    });
    EXPECT_TRUE(log.contains(QStringLiteral(" - frmProp::Show_myTBC() clsBucket.GetAtomRfr() returned an error for "
                                            "atomname='") +
                             text->GetName() + QStringLiteral("'\n")))
        << log.toStdString();
    EXPECT_EQ(m_dialogs.Questions().size(), asked);
}

TEST_F(PropWindowTest, EnterMovesOnAndSpinButtonsStepOncePerClick)
{
    classAtom* rect = Add(AtomKind::Rectangle, 1.0f, 0.5f, 2.0f, 1.5f);
    Choose(rect);
    Key(Box(9), Qt::Key_Return, QStringLiteral("\r"));
    // Enter does not simply add one to the row: 9 leads to 0, while 2 leads to 3. The window's
    // focusWidget() is used because it remembers the chosen child even when the window is not
    // active.
    EXPECT_EQ(m_form->focusWidget(), Box(0));
    Key(Box(2), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(m_form->focusWidget(), Box(3));

    // Entering row 1 brings up the spin buttons and makes it the row they report.
    Focus(Box(1));
    EXPECT_TRUE(m_form->cmdSpinUp->isVisibleTo(m_form.get()));
    // click() presses and releases at once, so each button must give exactly one step, and the
    // timer must be stopped again afterwards.
    m_form->cmdSpinUp->click();
    m_form->cmdSpinDn->click();
    ASSERT_EQ(m_edits.size(), 2u);
    EXPECT_EQ(m_edits[0].kind, "spin");
    EXPECT_EQ(m_edits[0].row, 1);
    EXPECT_EQ(m_edits[0].value, 1);
    EXPECT_EQ(m_edits[1].value, 0);
    EXPECT_FALSE(m_form->tmrSpin->isActive());
}

TEST_F(PropWindowTest, RatioTypedUnderTheSchemeAndWindowKeys)
{
    classAtom* bc = Add(AtomKind::Devezor, 0.5f, 0.5f, 2.5f, 1.5f);
    Set(*bc, "m_nBcSym", "11");
    Choose(bc);
    m_form->tabProp->setCurrentIndex(3);
    Focus(Box(29));
    // An unchanged value is not applied, so the test picks whichever of 2.6 and 2.8 is not already
    // shown.
    Box(29)->setText(Box(29)->text() == QStringLiteral("2.8") ? QStringLiteral("2.6") : QStringLiteral("2.8"));
    const QString typed = Box(29)->text();
    Leave(Box(29));
    ASSERT_EQ(m_edits.size(), 1u);
    EXPECT_EQ(m_edits[0].row, 29);
    // The ratio reaches the applier without its decimal point, so 2.8 arrives as "28".
    EXPECT_EQ(m_edits[0].text, typed == QStringLiteral("2.8") ? QStringLiteral("28") : QStringLiteral("26"));

    // Four key presses leave three entries, so one of them records nothing; the comparison also
    // fixes their order.
    Key(Box(29), Qt::Key_F4);
    Key(Box(29), Qt::Key_F4, {}, Qt::AltModifier);
    Key(Box(29), Qt::Key_Z, QStringLiteral("z"), Qt::ControlModifier);
    Key(Box(29), Qt::Key_F8);
    EXPECT_EQ(m_items, QStringList({"focusMain", "mnuEditUndo", "mnuFilePageSetup"}));
}

TEST_F(PropWindowTest, ScrollBarWhenTheRowsDoNotFit)
{
    classAtom* bc = Add(AtomKind::Devezor, 0.5f, 0.5f, 2.5f, 1.5f);
    Set(*bc, "m_nBcSym", "2");
    // The window is made low before the object is chosen, so the rows are laid out for a height
    // they do not fit.
    m_form->resize(400, 160);
    Choose(bc);
    m_form->RefreshMyView();
    m_form->tabProp->setCurrentIndex(3);
    QScrollBar* bar = m_form->vscScroll[3];
    ASSERT_TRUE(bar->isVisibleTo(m_form.get()));
    // The bar may run until the last row is at the top, hence one less than the number of rows.
    EXPECT_EQ(bar->maximum(), m_form->RowsShown() - 1);
    const int top = Box(49)->y();
    // Each step moves the rows by 15 pixels, so a value of 2 lifts row 49 by 30.
    bar->setValue(2);
    EXPECT_EQ(Box(49)->y(), top - 2 * 15);
    // Once everything fits, the bar disappears and the rows return to their unscrolled place,
    // although the bar had been left at 2.
    m_form->resize(400, 900);
    QApplication::processEvents();
    m_form->RefreshMyView();
    EXPECT_FALSE(bar->isVisibleTo(m_form.get()));
    EXPECT_EQ(Box(49)->y(), top);
}

}

// The Source dialog, the sample series and the mask patterns as they are drawn on the X display:
// every page's controls lie inside the window, do not overlap, and show their whole text.
// With VELTRANE_SCREENSHOTS set, each page's screenshot is written to that folder.

#include "design/ui/frmBCmaskPattern.h"
#include "design/ui/frmObjectSource.h"
#include "design/ui/frmSampleSeries.h"
#include "model/IAtomDocument.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "tests/gui/LiveDisplay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Maps the widget's own origin into the coordinates of its top-level window. Widgets nested in
// different parents can then be compared with one another, and with dialog->rect(), which starts
// at (0, 0).
QRect onWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The controls a user reads or works: shown labels, buttons, boxes and lists.
QList<QWidget*> controls(QWidget* dialog)
{
    QList<QWidget*> out;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        // isVisible() is false for widgets on a tab page that is not current, so a call measures
        // just the page in front. The window() test drops children that are windows of their own,
        // whose mapped positions would refer to a different origin. Anything 2 pixels or less
        // across is passed over.
        if (!w->isVisible() || w->window() != dialog || w->width() <= 2 || w->height() <= 2)
            continue;
        if (qobject_cast<QTabBar*>(w->parentWidget()))
            continue;   // the tab bar's own scroll buttons: whether the tabs fit is checked below
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)
            || qobject_cast<QComboBox*>(w))
            out << w;
    }
    return out;
}

// What is wrong with the layout of the dialog as shown, one line a fault.
QStringList layoutFaults(QWidget* dialog, const QString& page)
{
    QStringList faults;
    const QRect inside = dialog->rect();
    const QList<QWidget*> shown = controls(dialog);
    for (QWidget* w : shown) {
        const QRect r = onWindow(w);
        if (!inside.contains(r))
            faults << QStringLiteral("%1: %2 reaches outside the window").arg(page, w->objectName());
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // Without a buddy a label shows its "&" as it stands.
            if (!l->buddy() && l->textFormat() != Qt::RichText
                && QString(l->text()).remove(QStringLiteral("&&")).contains(u'&'))
                faults << QStringLiteral("%1: %2 shows a bare \"&\" in \"%3\"").arg(page, w->objectName(), l->text());
            // A wrapped label may be narrower than its text, so its text stays empty and the width
            // test below passes it by. Line edits and combo boxes leave it empty too and are
            // checked for position and overlap alone.
            if (!l->wordWrap())
                text = l->text();
        }
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        // One pixel of slack: a control 80 wide with a hint of 81 passes, with a hint of 82 it is
        // reported.
        if (!text.isEmpty() && w->sizeHint().width() > w->width() + 1)
            faults << QStringLiteral("%1: %2 cuts its text \"%3\" (%4 of %5 pixels)")
                          .arg(page, w->objectName(), text)
                          .arg(w->width())
                          .arg(w->sizeHint().width());
    }
    for (QTabBar* bar : dialog->findChildren<QTabBar*>()) {
        if (!bar->isVisible() || bar->count() == 0)
            continue;
        // Both edges move together when the bar is scrolled, so their difference stays the same
        // whichever tab is in view. The count() test above keeps the index from becoming -1.
        const int tabs = bar->tabRect(bar->count() - 1).right() - bar->tabRect(0).left();
        if (tabs > bar->width())
            faults << QStringLiteral("%1: the tabs of %2 need %3 pixels, it has %4")
                          .arg(page, bar->objectName())
                          .arg(tabs)
                          .arg(bar->width());
    }
    // Starting j after i takes each pair once and never a widget with itself: 20 controls give 190
    // comparisons.
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) {
            // A child lies within its parent, as the line edit of an editable combo box does, and
            // would otherwise be reported as an overlap.
            if (shown[i]->isAncestorOf(shown[j]) || shown[j]->isAncestorOf(shown[i]))
                continue;
            if (onWindow(shown[i]).intersects(onWindow(shown[j])))
                faults << QStringLiteral("%1: %2 overlaps %3").arg(page, shown[i]->objectName(), shown[j]->objectName());
        }
    return faults;
}

// Grabs the dialog's rectangle in global screen coordinates, so the dialog has to be shown and
// settled before the call. With the variable unset or empty nothing is written.
void keepScreenshot(QWidget* dialog, const QString& name)
{
    const QString folder = qEnvironmentVariable("VELTRANE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    LiveDisplay::Grab(QRect(dialog->mapToGlobal(QPoint(0, 0)), dialog->size())).save(folder + u'/' + name + QStringLiteral(".png"));
}

class SourceDialogsLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DISPLAY();
        doc.InternalID(kDocID);
        AtomDocuments::Register(kDocID, &doc);
    }
    // The registry was given the address of a fixture member. GoogleTest runs TearDown before it
    // destroys the fixture, so the entry goes while doc still exists.
    void TearDown() override { AtomDocuments::Unregister(kDocID); }
    // Builds an atom, sets its members by name and hands it to doc. The local shared_ptr ends on
    // return, so the raw pointer is good only while doc keeps its share. The defaults, -1 and an
    // empty group, make an atom that stands alone; group members pass their index and group name.
    classAtom* add(int16_t kind, const QString& name, int subSMode = -1, const QString& group = {})
    {
        auto a = std::make_shared<classAtom>();
        a->AtomSetUp(kind, 0.5f, 0.5f, 1.5f, 1.0f, false);
        a->StoreMemberText(*classAtom::FindMember("m_sName"), name);
        a->StoreMemberText(*classAtom::FindMember("m_nSubSMode"), QString::number(subSMode));
        a->StoreMemberText(*classAtom::FindMember("m_sSubSParent"), group);
        doc.AddAtom(a);
        return a.get();
    }
    static constexpr int16_t kDocID = 43;
    classAtomCol doc;
};

TEST_F(SourceDialogsLayout, EveryPageOfTheSourceDialogFits)
{
    classAtom* text = add(AtomKind::Text, QStringLiteral("Text1"));
    classAtom* code = add(AtomKind::Devezor, QStringLiteral("Barcode1"));
    classAtom* pic = add(AtomKind::Picture, QStringLiteral("Picture1"));
    frmObjectSource form;
    QStringList faults;
    // One form serves all the atoms in turn: PreShow gives it the next atom before show(), and
    // hide() ends the round. Faults gather across rounds, with kind, type and tab in the page
    // name, such as "text-type0-page1".
    const auto walk = [&](classAtom* a, const QString& kind) {
        form.PreShow(1, a, nullptr, true, 1);
        form.show();
        LiveDisplay::WaitFor([&] { return form.isVisible(); }, 5000);
        for (int type = 0; type < 10; ++type) {
            // isHidden() asks whether the button itself was hidden, not whether its page is in
            // front. The tab loop below leaves the last tab current, so isVisible() could skip
            // types that are merely on another page.
            if (form.optType[size_t(type)]->isHidden() || !form.optType[size_t(type)]->isEnabled())
                continue;
            form.tsMain->setCurrentIndex(0);
            form.optType[size_t(type)]->click();
            // count() is read after the click, so the tabs walked are those present for the chosen
            // type.
            for (int tab = 0; tab < form.tsMain->count(); ++tab) {
                form.tsMain->setCurrentIndex(tab);
                // Gives the page time to be laid out and drawn before it is measured and grabbed.
                LiveDisplay::Settle(50);
                const QString page = QStringLiteral("%1-type%2-page%3").arg(kind).arg(type).arg(tab);
                faults << layoutFaults(&form, page);
                keepScreenshot(&form, page);
            }
        }
        form.hide();
    };
    // Members of substring groups: the object list shows Add and Delete in place of Convert.
    add(AtomKind::Text, QStringLiteral("Group1.000"), 0, QStringLiteral("Group1"));
    classAtom* textMember = add(AtomKind::Text, QStringLiteral("Group1.001"), 1, QStringLiteral("Group1"));
    add(AtomKind::Devezor, QStringLiteral("Group2.000"), 0, QStringLiteral("Group2"));
    classAtom* codeMember = add(AtomKind::Devezor, QStringLiteral("Group2.001"), 1, QStringLiteral("Group2"));
    // All seven atoms are in doc before the first walk, so each round sees the same document.
    walk(text, QStringLiteral("text"));
    walk(code, QStringLiteral("barcode"));
    walk(pic, QStringLiteral("picture"));
    walk(textMember, QStringLiteral("text-member"));
    walk(codeMember, QStringLiteral("barcode-member"));
    // Messages carry their page name, so only faults alike in every word merge, for instance from
    // several controls of one page that share an object name.
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(SourceDialogsLayout, SampleSeriesAndMaskPatternsFit)
{
    classAtom* text = add(AtomKind::Text, QStringLiteral("Text1"));
    text->SetSerialNumericParms(0, 1, 1, false, 1, QString(), false, QString(), false);
    frmSampleSeries series;
    // The atom and the flag are set before Form_Load, which is called by hand ahead of show().
    series.m_atom = text;
    series.m_blnSerialNumeric = true;
    series.Form_Load();
    series.show();
    LiveDisplay::WaitFor([&] { return series.isVisible(); }, 5000);
    LiveDisplay::Settle(200);
    QStringList faults = layoutFaults(&series, QStringLiteral("series"));
    keepScreenshot(&series, QStringLiteral("series"));
    series.hide();

    QTemporaryDir d;
    QFile f(d.filePath(QStringLiteral("BCmaskPatterns.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The number after **BEGIN is the one given to nBcSym below. The block holds two entries, each
    // with four fields parted by "|".
    f.write("**BEGIN 25\r\n(01)|Global Trade Item Number|n14|(01)X\r\n(10)|Batch or lot number|an20|(10)Y\r\n**END\r\n");
    // Closing flushes the text to disk before the form is given the file's name.
    f.close();
    frmBCmaskPattern masks;
    masks.sFile = f.fileName();
    masks.nBcSym = 25;
    masks.Form_Load();
    masks.show();
    LiveDisplay::WaitFor([&] { return masks.isVisible(); }, 5000);
    LiveDisplay::Settle(200);
    // Added to the faults of the series form, so one failure lists both; the page name tells them
    // apart.
    faults << layoutFaults(&masks, QStringLiteral("masks"));
    keepScreenshot(&masks, QStringLiteral("masks"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
}

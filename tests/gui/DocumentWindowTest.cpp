// The document window driven with real keys on the X display: dialogs keep their keys, files
// keep their object rows through open and save, a failed Save As renames nothing, titles.

#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "print/DemoLabel.h"
#include "tests/gui/LiveSession.h"

#include <QAction>
#include <QScrollBar>
#include <QApplication>
#include <QDialog>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QThread>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <functional>

namespace {
// Every object kind on one label.
void addEveryKind(classAtomCol& bucket, const QString& picture)
{
    const auto add = [&](int16_t kind, float l, float t, float r, float b) {
        auto a = std::make_shared<classAtom>();
        a->AtomSetUp(kind, l, t, r, b, false);
        bucket.AddAtom(a);
        return a;
    };
    add(AtomKind::Line, 0.1f, 0.1f, 1.5f, 0.1f);
    add(AtomKind::Rectangle, 0.1f, 0.2f, 1.0f, 0.8f);
    add(AtomKind::Circle, 1.1f, 0.2f, 1.7f, 0.8f);
    add(AtomKind::Ellipse, 1.8f, 0.2f, 2.9f, 0.8f);
    add(AtomKind::Text, 0.1f, 0.9f, 2.5f, 1.2f)->SetSValue(QStringLiteral("Every kind"), false, false);
    auto code = add(AtomKind::Devezor, 0.1f, 1.3f, 2.5f, 2.0f);
    if (const AtomMemberInfo* m = classAtom::FindMember("m_nBcSym"))
        code->StoreMemberText(*m, QStringLiteral("6"));
    code->SetSValue(QStringLiteral("ROUND123"), false, false);
    add(AtomKind::Picture, 2.6f, 1.3f, 3.2f, 1.9f)->PicFileNameUpdate(picture, true);
}

// Where two object tables differ (row, value number, the two values); empty when they agree.
std::string differences(const QStringList& got, const QStringList& want)
{
    if (got.size() != want.size())
        return QStringLiteral("%1 rows instead of %2").arg(got.size()).arg(want.size()).toStdString();
    QStringList out;
    for (int r = 0; r < got.size(); ++r) {
        const QStringList g = got[r].split(u','), w = want[r].split(u',');
        for (int c = 0; c < std::max(g.size(), w.size()); ++c)
            if (g.value(c) != w.value(c))
                out << QStringLiteral("row %1 value %2: %3 instead of %4").arg(r).arg(c).arg(g.value(c), w.value(c));
    }
    return out.join(QStringLiteral("; ")).toStdString();
}

QString decode(const QImage& img, const QString& folder)
{
    const QString png = folder + QStringLiteral("/decode.png");
    img.save(png);
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), png});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

class DocumentWindow : public LiveSession {
protected:
    QString writeDemo(const QString& name)
    {
        const QString path = Folder() + u'/' + name;
        QFile::remove(path);
        EXPECT_EQ(DemoLabel::Write(path), QString());
        return path;
    }
    void openAndSelectAll(const QString& path)
    {
        Start({path});
        ASSERT_NE(Child(), nullptr);
        Child()->picDraw->setFocus();
        Child()->BucketLocal()->SelectAll(1);
        LiveDisplay::Settle(200);
    }
    // The objects' positions as the document holds them.
    QStringList positions() const
    {
        QStringList out;
        classAtomCol* bucket = Child()->BucketLocal();
        for (int i = 0; i < bucket->Count(); ++i)
            if (auto* a = dynamic_cast<classAtom*>(bucket->Item(i).get()))
                out << QStringLiteral("%1 %2 %3 %4").arg(a->MyWest()).arg(a->MyNorth()).arg(a->MyEast()).arg(a->MySouth());
        return out;
    }
    // Saves the label (save gives the command) and waits until its file changed.
    static bool savedBy(const QString& path, const std::function<void()>& save)
    {
        const QDateTime before = QFileInfo(path).lastModified();
        QThread::msleep(20);
        save();
        return LiveDisplay::WaitFor([&] { return QFileInfo(path).lastModified() != before; }, 10000);
    }
    QAction* action(const char* name) const
    {
        QAction* a = Child()->MenuItem(QString::fromLatin1(name));
        if (!a)
            a = Main().MenuAction(QString::fromLatin1(name));
        return a;
    }
};

// Keys typed into each dialog: arrows that would move the selection, Enter that would open the
// properties window, and Escape; the label's objects stay where they were.
TEST_F(DocumentWindow, KeysTypedIntoDialogsStayThere)
{
    openAndSelectAll(writeDemo(QStringLiteral("keys.lab")));
    const QStringList before = positions();
    ASSERT_FALSE(before.isEmpty());
    for (const char* item : {"mnuOptions", "mnuHelpAbout", "mnuFilePassword", "mnuGrid", "mnuFileSaveAs"}) {
        QAction* a = action(item);
        ASSERT_NE(a, nullptr) << item;
        // Once the dialog is up the keys go in; Escape closes it (and anything it asked).
        bool sent = false;
        ModalKeys keys([&](QWidget*) -> QStringList {
            if (sent)
                return {QStringLiteral("Escape")};
            sent = true;
            return {QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Down"),
                    QStringLiteral("Down"), QStringLiteral("Escape")};
        });
        a->trigger();
        ASSERT_TRUE(sent) << item;
        ASSERT_FALSE(keys.TimedOut()) << item;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &Main() && w->isWindow() && qobject_cast<QDialog*>(w))
                w->close();
        LiveDisplay::Settle(200);
        EXPECT_EQ(positions(), before) << "after " << item;
    }
}

// Open, save, close, reopen, save: once the program has saved a label, saving it again without
// an edit writes the same object rows.
TEST_F(DocumentWindow, OpenAndSaveKeepTheObjectRows)
{
    const QString picture = Folder() + QStringLiteral("/dot.png");
    QImage dot(40, 40, QImage::Format_RGB32);
    dot.fill(Qt::darkBlue);
    ASSERT_TRUE(dot.save(picture));
    const QString every = Folder() + QStringLiteral("/every.lab");
    QFile::remove(every);
    ASSERT_EQ(DemoLabel::WriteLabel(every, 3.5f, 2.2f, [&](classAtomCol& b) { addEveryKind(b, picture); }), QString());
    for (const QString& path : {writeDemo(QStringLiteral("demo.lab")), every}) {
        ASSERT_FALSE(ObjectRows(path).isEmpty()) << path.toStdString();
        Start({path});
        ASSERT_NE(Child(), nullptr);
        QStringList saved;
        for (int round = 0; round < 3; ++round) {
            Child()->picDraw->setFocus();
            ASSERT_TRUE(savedBy(path, [] { LiveDisplay::Keys({QStringLiteral("ctrl+s")}); })) << "not saved, round " << round;
            if (round == 0)
                saved = ObjectRows(path);
            else
                EXPECT_EQ(differences(ObjectRows(path), saved), "") << path.toStdString() << " round " << round;
            if (round == 2)
                break;
            Child()->close();
            LiveDisplay::Settle(200);
            ASSERT_EQ(StartMDI::OpenDroppedFiles({path}), 1);
            LiveDisplay::Settle(500);
            ASSERT_NE(Child(), nullptr);
        }
        if (path.endsWith(QStringLiteral("demo.lab"))) {
            // The barcode reopened reads on screen.
            const QImage shot = GrabWidget(Child()->picDraw);
            EXPECT_EQ(decode(shot, Folder()), QStringLiteral("100001"));
        }
        m_session.reset();
    }
}

// A Save As into a folder that does not exist changes no name; closing still asks.
TEST_F(DocumentWindow, AFailedSaveAsKeepsTheOldName)
{
    const QString path = writeDemo(QStringLiteral("keep.lab"));
    Start({path});
    ASSERT_NE(Child(), nullptr);
    Child()->BucketLocal()->SelectAll(1);
    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("Right")});   // a change to save
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child()->AmIDirty(); }, 5000));
    const QString title = Child()->windowTitle(), mainTitle = Main().windowTitle();
    const QString target = Folder() + QStringLiteral("/no-such-folder/other.lab");
    // The file chooser gets the name; the failure's message is acknowledged.
    bool named = false, told = false;
    ModalKeys keys([&](QWidget* modal) -> QStringList {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        QPointer<QLineEdit> edit = chooser ? chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (edit && !named) {
            named = true;
            if (LiveDisplay::Keys(edit, {QStringLiteral("ctrl+a")}) && LiveDisplay::Type(edit, target) &&
                LiveDisplay::WaitFor([&] { return edit && edit->text() == target; }))
                return {QStringLiteral("Return")};
            return {};
        }
        if (!chooser && named && !told) {
            told = true;
            return {QStringLiteral("Return")};
        }
        return {};
    });
    Child()->MenuItem(QStringLiteral("mnuFileSaveAs"))->trigger();
    ASSERT_TRUE(named && told) << "the file chooser or the message did not show";
    ASSERT_FALSE(keys.TimedOut());
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(Child()->LabFN(), path);
    EXPECT_EQ(Child()->windowTitle(), title);
    EXPECT_EQ(Main().windowTitle(), mainTitle);
    bool listed = false;
    for (QMdiSubWindow* w : Main().MdiArea()->subWindowList())
        listed = listed || w->windowTitle() == title;
    EXPECT_TRUE(listed);
    EXPECT_TRUE(Child()->AmIDirty());
}

// The main window's title names the active document only while it fills the window, once.
TEST_F(DocumentWindow, TheMainTitleNamesOnlyTheMaximisedDocument)
{
    const QString a = writeDemo(QStringLiteral("a.lab")), b = writeDemo(QStringLiteral("b.lab"));
    Start({a});
    ASSERT_NE(Child(), nullptr);
    Child()->showMaximized();
    LiveDisplay::Settle(300);
    ASSERT_EQ(StartMDI::OpenDroppedFiles({b}), 1);
    LiveDisplay::Settle(300);
    Child()->showMaximized();
    LiveDisplay::Settle(300);
    const QString t = Main().windowTitle();
    EXPECT_FALSE(t.contains(QStringLiteral("  "))) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral(" - [")), 1) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("b.lab"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("a.lab"))) << t.toStdString();
    Child()->close();
    LiveDisplay::Settle(300);
    Child()->close();
    LiveDisplay::Settle(300);
    EXPECT_FALSE(Main().windowTitle().contains(QStringLiteral(".lab"))) << Main().windowTitle().toStdString();
    // The window as the X server shows it.
    const QString shown = QString::fromUtf8(LiveDisplay::Run(
        QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(Main().winId())})).trimmed();
    EXPECT_EQ(shown, Main().windowTitle().trimmed());
}

// Cascade, and a restored maximised window, keep a usable size.
TEST_F(DocumentWindow, CascadeAndRestoreKeepTheWindowsSize)
{
    Start({writeDemo(QStringLiteral("c.lab"))});
    ASSERT_NE(Child(), nullptr);
    Child()->showMaximized();
    LiveDisplay::Settle(300);
    Child()->showNormal();
    LiveDisplay::Settle(500);
    EXPECT_GT(Child()->height(), 150);
    EXPECT_GT(Child()->width(), 200);
    Main().MdiArea()->cascadeSubWindows();
    LiveDisplay::Settle(500);
    EXPECT_GT(Child()->height(), 150);
    EXPECT_GT(Child()->width(), 200);
}
}

namespace {
// Edit > Delete removes the selection as one undo step; Edit > Lock keeps the mouse and the
// keys from changing the label until it is unlocked.
TEST_F(DocumentWindow, DeleteAndLock)
{
    Start({writeDemo(QStringLiteral("lock.lab"))});
    ASSERT_NE(Child(), nullptr);
    classAtomCol* bucket = Child()->BucketLocal();
    const int count = bucket->Count();
    ASSERT_GT(count, 0);
    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("ctrl+a"), QStringLiteral("Delete")});
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return bucket->Count() == 0; }, 5000));
    LiveDisplay::Keys({QStringLiteral("ctrl+z")});
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return bucket->Count() == count; }, 5000));

    // The Data menu as the unlocked label has it: a label without a data source offers no mappings.
    const auto dataMenu = [&] {
        QStringList states;
        for (QAction* a : Child()->Menu(QStringLiteral("mnuData"))->actions())
            states << a->objectName() + (a->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
        return states;
    };
    const QStringList dataBefore = dataMenu();
    EXPECT_TRUE(dataBefore.contains(QStringLiteral("mnuDataMap off"))) << dataBefore.join(u',').toStdString();
    Child()->MenuItem(QStringLiteral("mnuEditLock"))->trigger();
    LiveDisplay::Settle(200);
    EXPECT_TRUE(Child()->MenuItem(QStringLiteral("mnuEditLock"))->isChecked());
    EXPECT_EQ(dataMenu(), dataBefore);
    bucket->SelectAll(1);
    const QStringList before = positions();
    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("Right"), QStringLiteral("Down"), QStringLiteral("Delete")});
    // A drag across the label.
    const QPoint from = Child()->picDraw->mapToGlobal(QPoint(int(0.5 * Child()->PixelsPerInch()), int(0.2 * Child()->PixelsPerInch())));
    LiveDisplay::MoveTo(from);
    LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
    LiveDisplay::MoveTo(from + QPoint(60, 40));
    LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
    LiveDisplay::Settle(300);
    EXPECT_EQ(bucket->Count(), count);
    EXPECT_EQ(positions(), before);

    Child()->MenuItem(QStringLiteral("mnuEditLock"))->trigger();
    LiveDisplay::Settle(200);
    EXPECT_FALSE(Child()->MenuItem(QStringLiteral("mnuEditLock"))->isChecked());
    bucket->SelectAll(1);
    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("Right")});
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return positions() != before; }, 5000));
}

// Help > Contents and a topic without a page both show our contents in our help window.
TEST_F(DocumentWindow, HelpOpensOurOwnPages)
{
    Start({writeDemo(QStringLiteral("help.lab"))});
    QAction* contents = Child()->MenuItem(QStringLiteral("mnuHelp"), 0);
    ASSERT_NE(contents, nullptr);
    contents->trigger();
    QWidget* help = nullptr;
    ASSERT_TRUE(LiveDisplay::WaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmHelp") && w->isVisible())
                help = w;
        return help != nullptr;
    }));
    EXPECT_TRUE(help->windowTitle().contains(QStringLiteral("Contents"))) << help->windowTitle().toStdString();
    const QImage shot = GrabWidget(help);
    int ink = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            ink += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(ink, 200) << "the page is drawn";
    help->close();
}
}

namespace {
// The save-changes list answers to Y, N and C: N closes every window without saving.
TEST_F(DocumentWindow, TheSaveChangesListTakesItsLetterKeys)
{
    const QString a = writeDemo(QStringLiteral("ya.lab")), b = writeDemo(QStringLiteral("yb.lab"));
    const QStringList rowsA = ObjectRows(a), rowsB = ObjectRows(b);
    Start({a});
    ASSERT_EQ(StartMDI::OpenDroppedFiles({b}), 1);
    LiveDisplay::Settle(300);
    for (QMdiSubWindow* w : Main().MdiArea()->subWindowList()) {
        auto* c = qobject_cast<frmChild*>(w);
        ASSERT_NE(c, nullptr);
        Main().MdiArea()->setActiveSubWindow(c);
        c->BucketLocal()->SelectAll(1);
        c->picDraw->setFocus();
        LiveDisplay::Keys({QStringLiteral("Right")});
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return c->AmIDirty(); }, 5000));
    }
    // C keeps everything open; N closes without saving.
    for (const char* key : {"c", "n"}) {
        bool answered = false;
        ModalKeys keys([&](QWidget*) -> QStringList {
            if (answered)
                return {};
            answered = true;
            return {QString::fromLatin1(key)};
        });
        Child()->MenuItem(QStringLiteral("mnuWindowCloseAll"))->trigger();
        ASSERT_TRUE(answered) << key;
        ASSERT_FALSE(keys.TimedOut()) << key;
        if (QLatin1String(key) == QLatin1String("c")) {
            EXPECT_EQ(Main().MdiArea()->subWindowList().size(), 2);
        }
    }
    EXPECT_EQ(Child(), nullptr);
    EXPECT_EQ(ObjectRows(a), rowsA);
    EXPECT_EQ(ObjectRows(b), rowsB);
}
}

namespace {
// Text on the design surface is smoothed: its edges hold shades between ink and paper.
TEST_F(DocumentWindow, TextOnTheSurfaceIsSmooth)
{
    Start({writeDemo(QStringLiteral("smooth.lab"))});
    ASSERT_NE(Child(), nullptr);
    LiveDisplay::Settle(300);
    const QImage shot = GrabWidget(Child()->picDraw);
    const double ppi = Child()->PixelsPerInch();
    int ink = 0, shades = 0;
    for (int y = int(0.08 * ppi); y < int(0.3 * ppi); ++y)
        for (int x = int(0.15 * ppi); x < int(1.6 * ppi); ++x) {
            const int g = qGray(shot.pixel(x, y));
            ink += g < 60;
            shades += g >= 60 && g <= 200;
        }
    EXPECT_GT(ink, 20);
    EXPECT_GT(shades, ink / 4) << "ink " << ink << ", shades " << shades;
}
}

namespace {
// The sizes a label stores are measured at one reference, whatever the zoom it was last drawn
// at: saved after drawing at 100 %, 200 %, 50 % and 100 % again, the object rows are the same.
TEST_F(DocumentWindow, SavedSizesDoNotDependOnTheZoom)
{
    // Every kind of object, on a label larger than the window at the large zooms, so that the
    // view scrolls to origins between pixels.
    const QString path = Folder() + QStringLiteral("/zoom.lab");
    QFile::remove(path);
    ASSERT_EQ(DemoLabel::WriteLabel(path, 7.5f, 5.0f,
                                    [](classAtomCol& bucket) {
                                        const auto add = [&](int16_t kind, float x1, float y1, float x2, float y2) {
                                            auto a = std::make_shared<classAtom>();
                                            a->AtomSetUp(kind, x1, y1, x2, y2, false);
                                            bucket.AddAtom(a);
                                            return a;
                                        };
                                        add(AtomKind::Line, 0.3f, 2.1f, 2.2f, 2.6f);
                                        add(AtomKind::Rectangle, 2.4f, 2.1f, 3.3f, 2.9f);
                                        add(AtomKind::Circle, 3.5f, 2.1f, 4.1f, 2.7f);
                                        add(AtomKind::Ellipse, 4.3f, 2.1f, 5.6f, 2.8f);
                                        add(AtomKind::Text, 0.13f, 0.11f, 2.0f, 0.4f)
                                            ->SetSValue(QStringLiteral("Veltrane demo 0.5771"), false, false);
                                        auto wrapped = add(AtomKind::Text, 4.37f, 3.11f, 5.6f, 3.5f);
                                        wrapped->StoreMemberText(*classAtom::FindMember("m_nTxtAutoSize"), QStringLiteral("0"));
                                        wrapped->SetSValue(QStringLiteral("one two three four five six seven"), false, false);
                                        auto turned = add(AtomKind::Text, 6.1f, 0.5f, 6.5f, 2.5f);
                                        turned->StoreMemberText(*classAtom::FindMember("m_nRotation"), QStringLiteral("1"));
                                        turned->SetSValue(QStringLiteral("Upwards"), false, false);
                                        const struct {
                                            const char* sym;
                                            const char* value;
                                            float x, y;
                                        } codes[] = {{"6", "ZOOM-4711", 0.17f, 0.6f}, {"0", "CODE39", 2.7f, 0.6f},
                                                     {"7", "03600029145", 0.37f, 3.3f}, {"14", "DM 12345", 2.9f, 3.4f}};
                                        for (const auto& c : codes) {
                                            auto code = add(AtomKind::Devezor, c.x, c.y, c.x + 2.3f, c.y + 0.8f);
                                            // Bars of 0.015 inch: 1.44 pixels at 100 %, 2.88 at 200 %.
                                            code->StoreMemberText(*classAtom::FindMember("m_nBcSym"), QString::fromLatin1(c.sym));
                                            code->StoreMemberText(*classAtom::FindMember("m_fBcBarWidth"), QStringLiteral("0.015"));
                                            code->SetSValue(QString::fromLatin1(c.value), false, false);
                                        }
                                    }),
              QString());
    Start({path});
    ASSERT_NE(Child(), nullptr);
    Child()->showMaximized();
    const auto zoomTo = [&](int pct) {
        for (int i = 0; QAction* a = Child()->MenuItem(QStringLiteral("mnuZoom"), i); ++i)
            if (a->text().remove(QRegularExpression(QStringLiteral("[^0-9]"))).toInt() == pct) {
                a->trigger();
                LiveDisplay::Settle(400);
                return;
            }
        ADD_FAILURE() << "no zoom item " << pct;
    };
    const auto save = [&](const char* when) {
        EXPECT_TRUE(savedBy(path, [&] { Child()->MenuItem(QStringLiteral("mnuFileSave"))->trigger(); })) << when;
    };
    zoomTo(100);
    save("first");
    const QStringList first = ObjectRows(path);
    ASSERT_EQ(first.size(), 11);
    for (int pct : {200, 150, 100, 75, 50, 25, 100}) {
        zoomTo(pct);
        // Scrolled by a third where the view scrolls at all.
        for (QScrollBar* bar : {Child()->hsDraw, Child()->vsDraw})
            if (bar->isVisible() && bar->maximum() > bar->minimum())
                bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) / 3);
        LiveDisplay::Settle(400);
        save("zoom");
        EXPECT_EQ(differences(ObjectRows(path), first), "") << "saved at " << pct << " %";
    }
}
}

namespace {
// The demo label as the build writes it, opened, shown and saved untouched: the same rows, and
// nothing to ask when it closes.
TEST_F(DocumentWindow, AnUntouchedDemoLabelSavesUnchanged)
{
    const QString path = writeDemo(QStringLiteral("untouched.lab"));
    const QStringList written = ObjectRows(path);
    ASSERT_FALSE(written.isEmpty());
    Start({path});
    ASSERT_NE(Child(), nullptr);
    Child()->showMaximized();
    LiveDisplay::Settle(500);
    EXPECT_FALSE(Child()->AmIDirty());
    ASSERT_TRUE(savedBy(path, [&] { Child()->MenuItem(QStringLiteral("mnuFileSave"))->trigger(); }));
    EXPECT_EQ(differences(ObjectRows(path), written), "");
}
}

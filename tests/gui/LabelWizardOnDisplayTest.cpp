// The label wizard on the X display, driven by clicks and keys alone: a new label gets a stock
// from Page Setup, a text and a bar code from the object page, a rectangle drawn while the tips
// window is up, and is saved from the summary page; the saved file prints with -P. A screenshot
// of every page is kept in the test folder.

#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "design/ui/frmObjectSource.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/Folders.h"
#include "platform/ScriptedDialogService.h"
#include "print/classLayout.h"
#include "text/classPtResource.h"
#include "print/ui/frmPageSetup.h"
#include "tests/gui/LiveSession.h"
#include "wizard/LabelWizardArt.h"
#include "wizard/ui/frmLabelWizard.h"
#include "wizard/ui/frmLabelWizerdMini.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRectF>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTabBar>
#include <QTimer>
#include <gtest/gtest.h>
#include <iostream>

namespace {

template <class W>
W* shown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<W*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

frmLabelWizard* wizard() { return shown<frmLabelWizard>(); }

// The active message box whose text holds a part, or null.
QMessageBox* message(const QString& part)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isActiveWindow() && box->text().contains(part) ? box : nullptr;
}

QPoint centreOf(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).center(); }

// Steps run one after another from a timer, in whatever event loop is running (the wizard and
// its dialogs are modal): a step acts once its condition holds and the input of the step before
// has gone out. Input goes out through xdotool without waiting, so no step blocks a modal loop.
class Driver {
public:
    struct Step {
        QString name;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    explicit Driver(QString folder) : m_folder(std::move(folder))
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void Add(const QString& name, std::function<bool()> ready, std::function<void()> act = {})
    {
        m_steps.append({name, std::move(ready), std::move(act)});
    }
    void Start()
    {
        m_stepClock.start();
        m_timer.start();
    }
    bool Done() const { return m_next >= m_steps.size() || !m_failed.isEmpty(); }
    QString Failure() const { return m_failed; }
    // What a waiting step saw last, for the failure message.
    void Note(const QString& s) { m_note = s; }

    // Input to the display, sent without waiting; a click or keys none of the program's windows
    // received go again once they have gone out, while their step's condition still holds.
    void Xdo(const QStringList& args, bool keys)
    {
        m_args = args;
        m_keys = keys;
        const LiveDisplay::Delivered now = LiveDisplay::Arrived();
        m_before = keys ? now.keys : now.buttons;
        m_checked = false;
        m_input = LiveDisplay::Start(QStringLiteral("xdotool"), args);
    }
    void Click(const QWidget* w) { ClickAt(centreOf(w)); }
    void ClickAt(QPoint p)
    {
        Xdo({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()), QString::number(p.y()),
             QStringLiteral("click"), QStringLiteral("1")},
            false);
    }
    void Keys(const QStringList& keys)
    {
        Xdo(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys, true);
    }
    void Type(const QString& text) { Xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}, true); }
    // A screenshot of a window as the X server shows it, kept in the test folder.
    void Shoot(QWidget* w, const QString& name)
    {
        w->repaint();
        const QRect r = w->frameGeometry();
        if (QScreen* screen = QGuiApplication::primaryScreen())
            screen->grabWindow(0, r.x(), r.y(), r.width(), r.height()).save(m_folder + u'/' + name + QStringLiteral(".png"));
    }

private:
    void tick()
    {
        if (!m_failed.isEmpty()) {
            // Unwinds the modal windows so the test can report.
            if (QWidget* m = QApplication::activeModalWidget())
                m->close();
            return;
        }
        if (Done()) {
            m_timer.stop();
            return;
        }
        if (m_input && m_input->state() != QProcess::NotRunning)
            return;
        if (m_input && !m_checked && lost())
            return;
        Step& s = m_steps[m_next];
        if (!s.ready()) {
            if (m_stepClock.elapsed() > LiveDisplay::Scaled(60000))
                fail(QStringLiteral("waited in vain before: ") + s.name + QStringLiteral(" (") + m_note + u')');
            return;
        }
        ++m_next;
        m_resent = 0;
        m_stepClock.restart();
        m_note.clear();
        if (s.act)
            s.act();
    }
    // Whether the input that went out last reached none of the program's windows and went again.
    bool lost()
    {
        m_checked = true;
        const LiveDisplay::Delivered now = LiveDisplay::Arrived();
        if ((m_keys ? now.keys : now.buttons) != m_before || m_next == 0)
            return false;
        const Step& acted = m_steps[m_next - 1];
        if (m_resent >= 3 || !acted.ready())
            return false;
        ++m_resent;
        std::cerr << "Driver: the input of " << acted.name.toStdString() << " did not arrive; sent again" << std::endl;
        Xdo(m_args, m_keys);
        return true;
    }
    void fail(const QString& why)
    {
        m_failed = why;
        // The whole screen, before anything closes.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            screen->grabWindow(0).save(m_folder + QStringLiteral("/failed.png"));
    }

    QString m_folder;
    QList<Step> m_steps;
    int m_next = 0;
    QTimer m_timer;
    QElapsedTimer m_stepClock;
    QString m_failed, m_note;
    std::shared_ptr<QProcess> m_input;
    QStringList m_args;
    bool m_keys = false;
    bool m_checked = true;
    quint64 m_before = 0;
    int m_resent = 0;
};

class LabelWizardOnDisplay : public LiveSession {
protected:
    void SetUp() override
    {
        LiveSession::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The pictures and the stock library the build puts beside the program.
        ASSERT_TRUE(LabelWizardArt::WriteProgramFolderPictures(Folders::ProgramFolder()));
        m_library = Folders::DataFile(QStringLiteral("layouts.mdb"));
        m_bOwnLibrary = !QFile::exists(m_library);
        if (m_bOwnLibrary) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRANE_BINARY_DIR "/share/veltrane/layouts.mdb"), m_library));
        }
    }
    void TearDown() override
    {
        LiveSession::TearDown();
        if (m_bOwnLibrary)
            QFile::remove(m_library);
    }
    QString m_library;
    bool m_bOwnLibrary = false;
};

TEST_F(LabelWizardOnDisplay, ALabelMadeThroughTheWizardAloneOpensAndPrints)
{
    for (const char* tool : {"pdftotext", "pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            SKIP_OR_FAIL_IN_CI(std::string(tool) + " is not installed");
    const QString path = Folder() + QStringLiteral("/wizard.lab");
    QFile::remove(path);
    Start({});
    QAction* run = Main().MenuAction(QStringLiteral("mnuFileRunLabelWizard"));
    ASSERT_NE(run, nullptr);

    Driver d(Folder());
    using LabelWizardPages::PagePair;
    const auto onPage = [](int16_t major, int16_t minor) {
        return [=] {
            frmLabelWizard* w = wizard();
            return w && w->isActiveWindow() && w->Model().Current() == PagePair{major, minor};
        };
    };
    // A screenshot of a window once ready holds, then the action.
    const auto shotThen = [&](const QString& name, std::function<bool()> ready, std::function<QWidget*()> target,
                              std::function<void()> act) {
        d.Add(name, ready, [&d, name, target] { d.Shoot(target(), name); });
        d.Add(name + QStringLiteral(": act"), ready, std::move(act));
    };
    const auto onWizardPage = [&](int16_t major, int16_t minor, const QString& suffix, std::function<void()> act) {
        shotThen(QStringLiteral("wizard-%1-%2%3").arg(major).arg(minor).arg(suffix), onPage(major, minor),
                 [] { return wizard(); }, std::move(act));
    };
    const auto next = [&d] { d.Click(wizard()->cmdNext); };
    onWizardPage(1, 1, {}, next);
    onWizardPage(1, 2, {}, next);
    onWizardPage(1, 3, {}, next);
    onWizardPage(2, 1, {}, next);
    onWizardPage(3, 1, {}, next);

    // (3, 2): Page Setup on its layout page; a roll stock chosen from its lists.
    // The sheet preview lies inside its frame, below the frame's caption.
    QRect sheet, frameInside;
    d.Add(QStringLiteral("sheet preview"), onPage(3, 2), [&] {
        sheet = wizard()->picLayoutPreview->geometry();
        frameInside = wizard()->fraLayoutPreview->contentsRect();
    });
    onWizardPage(3, 2, {}, [&d] { d.Click(wizard()->cmdStateLabelStockBtn); });
    const auto pageSetup = [] {
        frmPageSetup* p = frmPageSetup::Instance();
        return p && p->isVisible() && p->isActiveWindow() ? p : nullptr;
    };
    // A list chosen by typing the start of its entry: the click's drop-down closed with Escape
    // leaves the focus on it.
    const auto choose = [&](const QString& name, QComboBox* frmPageSetup::*combo, const QString& typed,
                            const QString& entry) {
        d.Add(name, [=] { return pageSetup() != nullptr; }, [=, &d] { d.Click(pageSetup()->*combo); });
        d.Add(name + QStringLiteral(": drop-down"), [=] { return pageSetup() && (pageSetup()->*combo)->view()->isVisible(); },
              [&d] { d.Keys({QStringLiteral("Escape")}); });
        d.Add(name + QStringLiteral(": focus"),
              [=] {
                  QComboBox* c = pageSetup() ? pageSetup()->*combo : nullptr;
                  return c && !c->view()->isVisible() && c->hasFocus();
              },
              [=, &d] { d.Type(typed); });
        d.Add(name + QStringLiteral(": chosen"), [=, &d] {
            QComboBox* c = pageSetup() ? pageSetup()->*combo : nullptr;
            if (c)
                d.Note(c->currentText() + QStringLiteral(" of ") + QString::number(c->count()));
            return c && c->currentText().startsWith(entry);
        });
    };
    choose(QStringLiteral("family"), &frmPageSetup::cboFamily, QStringLiteral("Roll"), QStringLiteral("Roll"));
    // (A space would open the drop-down.)
    choose(QStringLiteral("type"), &frmPageSetup::cboType, QStringLiteral("10"), QStringLiteral("100 x 150 mm"));
    shotThen(QStringLiteral("page-setup"), [=] { return pageSetup() != nullptr; }, [=] { return pageSetup(); },
             [=, &d] {
                 QTabBar* tabs = pageSetup()->tabPageSet->tabBar();
                 d.ClickAt(tabs->mapToGlobal(tabs->tabRect(1).center()));
             });
    // The printer: the PDF file queue.
    choose(QStringLiteral("printer"), &frmPageSetup::cboPrinterName, QStringLiteral("PDF"), QStringLiteral("PDF"));
    shotThen(QStringLiteral("page-setup-printer"), [=] { return pageSetup() != nullptr; }, [=] { return pageSetup(); },
             [=, &d] { d.Click(pageSetup()->cmdOk); });
    shotThen(QStringLiteral("wizard-3-2-roll"),
             [=] { return onPage(3, 2)() && wizard()->lblStateLabelStockLayout->text().startsWith(QLatin1String("Roll, 100 x 150 mm")) && wizard()->lblStateLabelStockPrinterName->text() == QLatin1String("PDF"); },
             [] { return wizard(); }, next);
    onWizardPage(4, 1, {}, next);
    // (4, 2): no data source; the question to skip the section is answered Yes.
    onWizardPage(4, 2, {}, next);
    const QString skip = g_objPtResource.ID_CLS_LABELWIZARDDATASRCALLEDS_SKIP_SECTION();
    d.Add(QStringLiteral("skip question"), [=] { return message(skip) != nullptr; },
          [=, &d] { d.Click(message(skip)->button(QMessageBox::Yes)); });
    onWizardPage(5, 1, {}, next);

    // (5, 2): a text, then a bar code, each given its value in the Source dialog.
    const auto staticBox = []() -> QWidget* {
        frmObjectSource* s = shown<frmObjectSource>();
        if (!s || !s->isActiveWindow())
            return nullptr;
        if (s->txtTextMulti->isVisible())
            return s->txtTextMulti;
        return s->txtTextSingle->isVisible() ? s->txtTextSingle : nullptr;
    };
    const auto staticText = [=] {
        QWidget* w = staticBox();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        if (auto* e = qobject_cast<QPlainTextEdit*>(w))
            return e->toPlainText();
        return QString();
    };
    const auto objectRows = [=](int n) {
        return [=] { return onPage(5, 2)() && wizard()->Model().m_objectRows.size() == n; };
    };
    const auto sourceValue = [&](const QString& name, const QString& value) {
        // The dialog opens on the source type (Static), without its Apply button; Next shows
        // the value.
        d.Add(name + QStringLiteral(": source dialog"),
              [] {
                  frmObjectSource* s = shown<frmObjectSource>();
                  return s && s->isActiveWindow() && s->cmdNext->isEnabled();
              },
              [&d] {
                  EXPECT_FALSE(shown<frmObjectSource>()->cmdApply->isVisible());
                  d.Click(shown<frmObjectSource>()->cmdNext);
              });
        d.Add(name + QStringLiteral(": static settings"), [=] { return staticBox() != nullptr; },
              [=, &d] { d.Click(staticBox()); });
        d.Add(name + QStringLiteral(": static value"),
              [=, &d] {
                  QWidget* f = QApplication::focusWidget();
                  d.Note(f ? f->objectName() + u' ' + QLatin1String(f->metaObject()->className()) : QString());
                  return staticBox() && staticBox()->hasFocus();
              },
              [&d] { d.Keys({QStringLiteral("ctrl+a")}); });
        d.Add(name + QStringLiteral(": typed"), [=] { return staticBox() != nullptr; }, [=, &d] { d.Type(value); });
        d.Add(name + QStringLiteral(": value"), [=] { return staticText() == value; },
              [&d] { d.Click(shown<frmObjectSource>()->cmdOK); });
    };
    shotThen(QStringLiteral("wizard-5-2"), objectRows(0), [] { return wizard(); },
             [&d] { d.Click(wizard()->cmdObjectAddText); });
    // While the Source dialog is up, the wizard it was opened from stays above the main window.
    d.Add(QStringLiteral("text: the wizard stays in sight"),
          [] {
              frmObjectSource* s = shown<frmObjectSource>();
              return s && s->isActiveWindow();
          },
          [&] {
              const QString order = QString::fromUtf8(
                  LiveDisplay::Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}));
              const auto at = [&](const QWidget* w) {
                  return order.indexOf(QStringLiteral("0x%1").arg(static_cast<qulonglong>(w->winId()), 0, 16));
              };
              d.Note(order.trimmed());
              EXPECT_GT(at(wizard()), at(&Main())) << order.toStdString();
              EXPECT_GT(at(shown<frmObjectSource>()), at(wizard())) << order.toStdString();
          });
    sourceValue(QStringLiteral("text"), QStringLiteral("Made by the wizard"));
    shotThen(QStringLiteral("wizard-5-2-text"), objectRows(1), [] { return wizard(); },
             [&d] { d.Click(wizard()->cmdObjectAddBC); });
    sourceValue(QStringLiteral("bar code"), QStringLiteral("WIZ4711"));
    // Where the wizard put the two objects, and the label they are on.
    QList<QRectF> placed, stored;
    QSizeF label;
    d.Add(QStringLiteral("objects placed"), objectRows(2), [&] {
        for (const classAtom* a : Child()->BucketLocal()->Atoms())
            if (a->Is_OldestAncestor()) {
                placed << QRectF(QPointF(a->MyWest(), a->MyNorth()), QPointF(a->MyEast(), a->MySouth()));
                stored << QRectF(a->GetLeft(), a->GetTop(), a->GetWidth(), a->GetHeight());
            }
        if (const classLayout* l = CurrentDocument::Layout())
            label = QSizeF(l->GetLabelWidth(), l->GetLabelHeight());
    });
    shotThen(QStringLiteral("wizard-5-2-rows"), objectRows(2), [] { return wizard(); }, next);

    // (5, 3): the wizard makes way for its tips window; a rectangle is inserted from the menu
    // and moved right with the arrow keys, then Resume brings the wizard back.
    onWizardPage(5, 3, {}, [&d] { d.Click(wizard()->cmdAddOtherObjects); });
    const auto tips = [] { return shown<frmLabelWizerdMini>(); };
    int nBefore = -1;
    shotThen(QStringLiteral("tips-5-3"), [=, this] { return !wizard() && tips() && Child(); }, [=] { return tips(); },
             [&] {
                 nBefore = Child()->BucketLocal()->Count();
                 d.Click(Child()->picDraw);
             });
    d.Add(QStringLiteral("document active"), [&] { return Main().isActiveWindow() && tips(); },
          [&d] { d.Keys({QStringLiteral("alt+i"), QStringLiteral("r")}); });
    d.Add(QStringLiteral("rectangle inserted"), [&] { return Child()->BucketLocal()->Count() == nBefore + 1; },
          [&d] {
              QStringList right;
              for (int i = 0; i < 20; ++i)
                  right << QStringLiteral("Right");
              d.Keys(right);
          });
    shotThen(QStringLiteral("document-with-tips"), [&] { return Main().isActiveWindow() && tips(); },
             [&]() -> QWidget* { return &Main(); }, [=, &d] { d.Click(tips()->cmdReturnToWizard); });
    onWizardPage(5, 3, QStringLiteral("-back"), next);
    onWizardPage(5, 4, {}, next);

    // (6, 1): saved under a new name, the message acknowledged, then Finished.
    onWizardPage(6, 1, {}, [&d] { d.Click(wizard()->cmdFileSave); });
    const auto saveDialog = [] {
        auto* f = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        return f && f->objectName() == QLatin1String("SaveFile") && f->isActiveWindow() ? f : nullptr;
    };
    const auto fileName = [=] {
        QFileDialog* f = saveDialog();
        auto* edit = f ? f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        return edit && edit->hasFocus() ? edit->text() : QStringLiteral("?");
    };
    d.Add(QStringLiteral("file chooser"), [=] { return fileName() != QLatin1String("?"); },
          [&d] { d.Keys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}); });
    d.Add(QStringLiteral("file name"), [=] { return fileName().isEmpty(); }, [&] { d.Type(path); });
    d.Add(QStringLiteral("file name typed"), [=] { return fileName() == path; },
          [&d] { d.Keys({QStringLiteral("Return")}); });
    d.Add(QStringLiteral("saved message"), [=] { return message(path) != nullptr; },
          [=, &d] { d.Click(message(path)->button(QMessageBox::Ok)); });
    onWizardPage(6, 1, QStringLiteral("-saved"), [&d] { d.Click(wizard()->cmdClose); });
    d.Add(QStringLiteral("wizard gone"), [] { return !wizard(); });

    d.Start();
    QTimer::singleShot(0, run, &QAction::trigger);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return d.Done(); }, 600000));
    ASSERT_TRUE(d.Failure().isEmpty()) << d.Failure().toStdString();
    ASSERT_TRUE(QFile::exists(path));

    // The text and the bar code lie on the label, clear of each other.
    EXPECT_TRUE(frameInside.contains(sheet)) << sheet.x() << "," << sheet.y() << " " << sheet.width() << "x" << sheet.height()
                                             << " in " << frameInside.x() << "," << frameInside.y() << " "
                                             << frameInside.width() << "x" << frameInside.height();
    // The text at the label's top left, the bar code at the left edge just below it.
    ASSERT_EQ(stored.size(), 2);
    EXPECT_NEAR(stored[0].x(), 0, 1e-4);
    EXPECT_NEAR(stored[0].y(), 0, 1e-4);
    EXPECT_NEAR(stored[1].x(), 0, 1e-4);
    EXPECT_NEAR(stored[1].y(), stored[0].bottom(), 1e-4);
    ASSERT_EQ(placed.size(), 2);
    EXPECT_FALSE(placed[0].intersects(placed[1]))
        << placed[0].x() << "," << placed[0].y() << " " << placed[0].width() << "x" << placed[0].height() << " and "
        << placed[1].x() << "," << placed[1].y() << " " << placed[1].width() << "x" << placed[1].height();
    for (const QRectF& r : placed)
        EXPECT_TRUE(QRectF(QPointF(0, 0), label).adjusted(-1e-3, -1e-3, 1e-3, 1e-3).contains(r))
            << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " on " << label.width() << "x"
            << label.height();

    // What the saved file holds: the roll stock and the three objects.
    const QStringList rows = ObjectRows(path);
    EXPECT_EQ(rows.size(), 3) << rows.join(u'\n').toStdString();
    m_session.reset();

    StartMDI::Options o;
    o.serverName = QStringLiteral("vtrn-gui-wizprint-%1").arg(QCoreApplication::applicationPid());
    o.handOffDelayMs = 0;
    o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    o.traceFolder = Folder();
    {
        ScriptedDialogService unattended;
        ScopedDialogService scoped{&unattended};
        auto printed = StartMDI::Main({path, QStringLiteral("-P")}, o);
    }
    EXPECT_EQ(StartMDI::CmdLinePrintStatus(), 0);
    const QString pdf = Folder() + QStringLiteral("/wizard.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Made by the wizard")));
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), pdf, Folder() + QStringLiteral("/wizard-page")});
    ASSERT_TRUE(raster.waitForFinished(60000));
    QProcess bars;
    bars.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"),
                                           Folder() + QStringLiteral("/wizard-page.png")});
    ASSERT_TRUE(bars.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(bars.readAllStandardOutput()).trimmed(), QStringLiteral("WIZ4711"));
}
}

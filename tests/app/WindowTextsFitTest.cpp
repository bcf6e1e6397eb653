// Every window of the program, opened offscreen at the default font: each label, button, group
// box title, tab caption and window title shows its whole text. Windows another change is
// reworking are listed with the reason; their misfits are printed but do not fail the test.

#include "tests/app/ProgramWindows.h"
#include "tests/app/TextFit.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <iostream>
#include <memory>
#include <gtest/gtest.h>

namespace {

// With VELTRANE_SCREENSHOTS set, each window's picture is written to that folder.
void keepPicture(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("VELTRANE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    w->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

class WindowTextsFit : public ProgramWindowsFixture {
protected:
    static void settle() { ProgramFixture::settle(); }
};

TEST_F(WindowTextsFit, EveryWindowShowsItsWholeTexts)
{
    QStringList faults;
    QStringList checked;
    // The main window with its label window comes first, then each dialog in turn.
    faults << TextFit::MisfitsOnEveryPage(main.get(), QStringLiteral("frmMain"), settle);
    keepPicture(main.get(), QStringLiteral("frmMain"));
    checked << QStringLiteral("frmMain") << QStringLiteral("frmChild");
    for (const ProgramWindows::WindowCase& c : ProgramWindows::All()) {
        const QString name = QString::fromLatin1(c.name);
        if (!c.open) {
            std::cout << "pending: " << c.name << ": " << c.pending << '\n';
            continue;
        }
        std::unique_ptr<QWidget> w = c.open(scene);
        ASSERT_TRUE(w) << c.name;
        w->show();
        settle();
        const QStringList found = TextFit::MisfitsOnEveryPage(w.get(), name, settle);
        keepPicture(w.get(), name);
        w->hide();
        w.reset();
        settle();
        checked << name;
        if (c.pending) {
            for (const QString& f : found)
                std::cout << "pending (" << c.pending << "): " << f.toStdString() << '\n';
            continue;
        }
        faults << found;
    }
    std::cout << "windows checked: " << checked.join(QStringLiteral(", ")).toStdString() << '\n';
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " texts do not fit:\n" << faults.join(u'\n').toStdString();
}

}

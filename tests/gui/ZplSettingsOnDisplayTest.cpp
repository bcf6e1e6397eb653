// The ZPL II settings dialog on the real display: its pages as the user sees
// them (screenshots kept in VELTRANE_SCREENSHOTS when set), the destination
// chosen with the pointer, and every caption inside its control.

#include "core/ProgramObjects.h"
#include "print/classPrinterMDI.h"
#include "printers/classNWPPBagList.h"
#include "printers/ui/frmZPLSettings.h"
#include "printers/zpl/classZPL.h"
#include "tests/gui/LiveDisplay.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Gives the widget's inner area in screen coordinates, without the window frame, so a grab of it
// holds only what the dialog draws itself.
QRect screenRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Counts the dark pixels, those with a gray level below 100 on the 0 to 255 scale. The comparison
// adds 0 or 1 per pixel, so a blank light page gives about 0.
int inkPixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qGray(img.pixel(x, y)) < 100;
    return n;
}

void keep(const QImage& shot, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELTRANE_SCREENSHOTS");
    // An unset variable reads as an empty string, and then nothing is written.
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        shot.save(dir + QLatin1Char('/') + name);
    }
}

TEST(ZplSettingsOnDisplay, PagesShowTheirControlsAndThePointerChoosesTheFile)
{
    REQUIRE_TEST_DISPLAY();
    // The program's property bag, in memory.
    auto bag = std::make_shared<classNWPPBagList>();
    bag->SetUseHardDisk(false);
    ProgramObjects::All().g_PBagList.object = bag;
    classPrinterMDI printer;
    printer.SetPrinterName(QStringLiteral("ZPLII Printer"));
    printer.SetPrinterLoc(QStringLiteral("COM1:"));
    {
        // The inner block destroys the dialog first and then zpl, both before the printer whose
        // address zpl was given.
        classZPL zpl;
        zpl.SavePtrRef(&printer);
        frmZPLSettings dlg(zpl);
        dlg.Form_Load();
        dlg.show();
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return dlg.isVisible(); }));
        LiveDisplay::Settle(500);
        auto* tabs = dlg.findChild<QTabWidget*>(QStringLiteral("sstabZPL"));
        ASSERT_NE(tabs, nullptr);
        // The dialog opens on its third page, the destination page, before the test has touched
        // the tabs.
        EXPECT_EQ(tabs->currentIndex(), 2);

        // Every caption fits its control on every page.
        for (int page = 0; page < 3; ++page) {
            tabs->setCurrentIndex(page);
            LiveDisplay::Settle(300);
            const QImage shot = LiveDisplay::Grab(screenRect(&dlg));
            keep(shot, QStringLiteral("frmZPLSettings_page%1.png").arg(page));
            EXPECT_GT(inkPixels(shot), 500) << "page " << page;
            for (QWidget* w : tabs->widget(page)->findChildren<QWidget*>()) {
                // Widgets the dialog hides on purpose are not measured. The page has to be the
                // current one by now, or all its children would count as hidden.
                if (!w->isVisible())
                    continue;
                QString text;
                // The mnemonic mark is not drawn, so "&File" is measured as "File". A label that
                // wraps is left out, because its text may be wider than the control.
                if (auto* b = qobject_cast<QAbstractButton*>(w))
                    text = b->text().remove(QLatin1Char('&'));
                else if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap())
                    text = l->text();
                if (text.isEmpty())
                    continue;
                // A radio button also needs room for its circle, taken as 20 pixels. A caption of
                // 60 pixels then needs 80, and with the tolerance of 2 it passes in a control 78
                // wide.
                const int need = w->fontMetrics().horizontalAdvance(text) +
                                 (qobject_cast<QRadioButton*>(w) ? 20 : 0);
                EXPECT_LE(need, w->width() + 2) << w->objectName().toStdString() << ": " << text.toStdString();
            }
        }

        // The destination page: a click on File enables the file box.
        tabs->setCurrentIndex(2);
        LiveDisplay::Settle(300);
        auto* port = dlg.findChild<QRadioButton*>(QStringLiteral("optNWP_Dest(0)"));
        auto* file = dlg.findChild<QRadioButton*>(QStringLiteral("optNWP_Dest(2)"));
        auto* box = dlg.findChild<QLineEdit*>(QStringLiteral("txtFile"));
        ASSERT_TRUE(port && file && box);
        EXPECT_TRUE(port->isChecked());
        // The box has to start disabled, or finding it enabled later would prove nothing about the
        // click.
        EXPECT_FALSE(box->isEnabled());
        // Aims 8 pixels from the left edge at half height, on the circle, since the button may be
        // wider than its caption.
        LiveDisplay::Click(file->mapToGlobal(QPoint(8, file->height() / 2)));
        // The click reaches the button through the event loop, so the test waits for the state
        // instead of reading it at once.
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return file->isChecked(); }));
        EXPECT_TRUE(box->isEnabled());
        keep(LiveDisplay::Grab(screenRect(&dlg)), QStringLiteral("frmZPLSettings_file.png"));
        dlg.cmdCancel_Click();
        zpl.PreTerminateCleanup();
    }
}

}

/*
 * Sets up a borderless start-up window and runs two single-shot timers: tmrTime calls the showMain
 * callback, tmrSplashUnload sets bTimerUnloadOK when the minimum time is over. The constructor
 * loads the picture, writes the labels, starts both timers and centres the window; the caller has
 * to show it. Unload is the way to close it, since it waits in a nested event loop until the flag
 * is set, and both timers can fire in that loop. A failing callback leads to Unload as well.
 */
#include "app/frmSplashCm.h"

#include "core/AppInfo.h"
#include "core/CommonApp.h"
#include "core/classTrace.h"
#include "platform/DialogService.h"
#include "platform/Folders.h"
#include "platform/ScreenMetrics.h"
#include "platform/VbError.h"
#include "text/PtText.h"

#include <QApplication>
#include <QEventLoop>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

const QString kCompany = QStringLiteral("Pellucor Technologies");

int px(double twips) { return int(ScreenMetrics::TwipsToPixelsX(twips) + 0.5); }
int py(double twips) { return int(ScreenMetrics::TwipsToPixelsY(twips) + 0.5); }

QString systemErrorText(const TraceErr& e)
{
    return QStringLiteral("SystemError=") + QString::number(e.lNumber) + u' ' + e.sDescription + QStringLiteral(" (") +
           e.sSource + QStringLiteral(")\r\n\r\n[Details: frmSplashCm::tmrTime_Timer()]");
}
}

frmSplashCm::frmSplashCm(std::function<void()> showMain, Timing timing, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_showMain(std::move(showMain))
{
    setObjectName(QStringLiteral("frmSplashCm"));
    setFixedSize(px(7500), py(4395));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    setPalette(pal);

    // Created before the text labels, so that they are stacked above the picture.
    imgSplash = new QLabel(this);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setScaledContents(true);
    const auto line = [this](const char* name, int l, int t, int w, int h) {
        auto* lbl = new QLabel(this);
        lbl->setObjectName(QString::fromLatin1(name));
        // Positions are in twips of the 7500 by 4395 window: at 15 twips per pixel, lblVersion's
        // left edge of 4920 becomes 328.
        lbl->setGeometry(px(l), py(t), px(w), py(h));
        QPalette p = lbl->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        lbl->setPalette(p);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(8.25);
        lbl->setFont(f);
        return lbl;
    };
    lblVersion = line("lblVersion", 4920, 3480, 2385, 240);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCopyright = line("lblCopyright", 120, 4080, 3780, 240);
    tmrTime = new QTimer(this);
    tmrTime->setObjectName(QStringLiteral("tmrTime"));
    tmrTime->setSingleShot(true);
    tmrSplashUnload = new QTimer(this);
    tmrSplashUnload->setObjectName(QStringLiteral("tmrSplashUnload"));
    tmrSplashUnload->setSingleShot(true);
    tmrSplashUnload->setTimerType(Qt::PreciseTimer);   // the least time on screen is never cut short
    connect(tmrTime, &QTimer::timeout, this, [this] { tmrTime_Timer(); });
    connect(tmrSplashUnload, &QTimer::timeout, this, [this] { tmrSplashUnload_Timer(); });

    // Load: each step reports its own failure and the next goes on.
    const auto step = [](auto&& f) {
        try {
            f();
        } catch (...) {
            const TraceErr e = TraceErr::FromCurrentException();
            DialogService::Current().MsgBox(QStringLiteral("frmSplashCm::Load() system error=") + QString::number(e.lNumber) +
                                                u' ' + e.sDescription,
                                            Vb::vbOKOnly, AppInfo::ProgramTitle());
        }
    };
    step([&] { LoadSplashPicture(); });
    step([&] {
        // Depends on the step before, which sets m_bPicLoadFailed: without the picture the line
        // shows the product name instead of the word for version.
        const QString prefix = m_bPicLoadFailed ? AppInfo::ProductName() + u' ' : PtText("ID_VERSION_WORD") + u' ';
        lblVersion->setText(prefix + AppInfo::VersionText());
    });
    step([&] {
        lblCopyright->setText(PtText("ID_ZXDLGS_COPYRIGHT") + u' ' + PtText("ID_ZXDLGS_YEAR_SPAN") + PtText("ID_ZXDLGS_YEAR_END") + u' ' +
                              kCompany);
    });
    step([&] {
        // Both times count from here, not from when the window is shown.
        tmrTime->start(timing.nShowMainMs);
        tmrSplashUnload->start(timing.nMinimumMs);
    });
    if (QScreen* s = QApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

frmSplashCm::~frmSplashCm() = default;

QString frmSplashCm::PictureFile()
{
    const QString name = CommonApp::GetAppBaseName() + QStringLiteral(".bmp");
    return Folders::ProgramFile(name);
}

void frmSplashCm::LoadSplashPicture()
{
    const QString file = PictureFile();
    imgSplash->setGeometry(0, 0, width(), height());
    const QImage picture = QImageReader(file).read();
    if (picture.isNull()) {
        DialogService::Current().MsgBox(PtText("ID_FRM_SPLASHCM_ERROR_LOADING_FILE") + u' ' + file, Vb::vbInformation,
                                        AppInfo::ProgramTitle());
        imgSplash->clear();
        // The grey window background stays in place of the picture, and the version line reads
        // this flag.
        m_bPicLoadFailed = true;
        return;
    }
    imgSplash->setPixmap(QPixmap::fromImage(picture));
}

void frmSplashCm::tmrTime_Timer()
{
    // Takes the failure out of the catch block, so that Unload's nested event loop runs after the
    // exception has been handled.
    bool failed = false;
    try {
        tmrTime->stop();
        if (m_showMain)
            m_showMain();
        QApplication::restoreOverrideCursor();
    } catch (...) {
        DialogService::Current().MsgBox(systemErrorText(TraceErr::FromCurrentException()), Vb::vbOKOnly,
                                        AppInfo::ProgramTitle());
        failed = true;
    }
    // Closed like any other close: after the minimum time.
    if (failed)
        Unload();
}

void frmSplashCm::tmrSplashUnload_Timer()
{
    tmrSplashUnload->stop();
    bTimerUnloadOK = true;
}

void frmSplashCm::Unload()
{
    if (!bTimerUnloadOK) {
        // Events (the timers among them) run while the minimum time runs out.
        QEventLoop wait;
        // The constructor's slot was connected first and slots run in that order, so
        // bTimerUnloadOK is already true when this one ends the loop. With the default times, an
        // Unload 1 s after construction waits about 4 s, and tmrTime can call showMain meanwhile
        // at 3 s.
        connect(tmrSplashUnload, &QTimer::timeout, &wait, &QEventLoop::quit);
        if (!bTimerUnloadOK)
            wait.exec();
    }
    // With nShowMainMs longer than nMinimumMs this timer may still be pending; stopped, it can't
    // bring up the main window after the splash has gone.
    tmrTime->stop();
    hide();
}

#pragma once
// The splash window of start-up: the splash picture (vtrn.bmp of the program folder) with the
// version and notice lines. It brings up the main window itself when start-up has not after
// 3 s, and stays at least 5 s: Unload waits, handling events, until that time is over.

#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

class frmSplashCm : public QWidget {
    Q_OBJECT
public:
    struct Timing {
        int nShowMainMs = 3000;   // tmrTime
        int nMinimumMs = 5000;    // tmrSplashUnload
    };
    // showMain: shows the main window (loading it when needed).
    frmSplashCm(std::function<void()> showMain, Timing timing, QWidget* parent = nullptr);
    ~frmSplashCm() override;

    // The picture file: the program folder, the program's base name and ".bmp".
    static QString PictureFile();

    // True once the minimum time on screen is over.
    bool bTimerUnloadOK = false;
    bool PicLoadFailed() const { return m_bPicLoadFailed; }

    QLabel* imgSplash = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QTimer* tmrTime = nullptr;
    QTimer* tmrSplashUnload = nullptr;

    void tmrTime_Timer();
    void tmrSplashUnload_Timer();
    // Waits, handling events, until the minimum time is over; then hides the window.
    void Unload();

private:
    void LoadSplashPicture();

    std::function<void()> m_showMain;
    bool m_bPicLoadFailed = false;
};

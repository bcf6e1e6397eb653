#pragma once
// The hand-off window of a later start: kept hidden, it waits on its timer, then sends the
// start's command line to the running instance through its text box and unloads itself, which
// ends the later start.

#include <QDialog>
#include <functional>

class QEventLoop;
class QLabel;
class QLineEdit;
class QTimer;

class frmPrevInst : public QDialog {
    Q_OBJECT
public:
    // The send of the text box's text to the running instance (True when it was taken).
    using Poke = std::function<bool(const QString& sText)>;
    explicit frmPrevInst(Poke poke, QWidget* parent = nullptr);

    // Keeps the command line and starts the timer (2 s unless a test says otherwise).
    void SendTheMessage(const QString& sMessage, int nIntervalMs = 2000);
    // Handles events until the window has unloaded.
    void WaitUntilUnloaded();
    bool IsUnloaded() const { return m_bUnloaded; }

    QLineEdit* txtDDE = nullptr;
    QTimer* tmrLoad = nullptr;
    QLabel* lblDesc = nullptr;
    QLabel* lblSts = nullptr;

    void tmrLoad_Timer();

private:
    void Form_Load();
    void Form_Unload();

    Poke m_poke;
    QString m_sMessage;
    bool m_bUnloaded = false;
    QEventLoop* m_wait = nullptr;
};

#pragma once
// The serial port settings dialog: bits per second, data bits, parity, stop
// bits and flow control of a thermal printer's serial port. The close box
// counts as Cancel.

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class frmCommCfg : public QDialog {
    Q_OBJECT
public:
    explicit frmCommCfg(QWidget* parent = nullptr);

    QString sPName;
    QString sPort;
    QString sSetup;
    int16_t nHand = 0;
    bool bCancelled = true;

    QGroupBox* fraSettings = nullptr;
    QComboBox* cboBaud = nullptr;
    QComboBox* cboData = nullptr;
    QComboBox* cboParity = nullptr;
    QComboBox* cboStop = nullptr;
    QComboBox* cboFlow = nullptr;
    QPushButton* cmdDefaults = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* pnlStatus = nullptr;

    // Runs the dialog modally (opening as set up above).
    int exec() override;
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdDefaults_click();
    void fnStatus(const QString& sText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void fillLists();
    void guard(const char* handler, const std::function<void()>& body);

    QString m_sBaud;
    QString m_sParity;
    int16_t m_nData = 8;
    QString m_sStop;
};

namespace CommCfg_Bas {
// The dialog of ShowCommCfg: true after OK, with the new settings and flow code.
bool RunDialog(const QString& sPName, const QString& sPort, QString& ioSettings, int16_t& ioFlow);
}

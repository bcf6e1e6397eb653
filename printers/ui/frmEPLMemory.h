#pragma once
// The EPL2 printer's memory: total memory and the image, forms and graphics
// partitions in kilobytes, with the recommended division. OK checks every
// value, stores them and sends the division to the printer at once.

#include <QDialog>
#include <functional>

class classEPL;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmEPLMemory : public QDialog {
    Q_OBJECT
public:
    explicit frmEPLMemory(classEPL& epl, QWidget* parent = nullptr);

    classEPL& m_localEPL;

    QGroupBox* fraStuff = nullptr;
    QGroupBox* fraTotal = nullptr;
    QLabel* lblMemTotal = nullptr;
    QLineEdit* txtMemTotal = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* fraPartitions = nullptr;
    QLabel* lblImageHdr = nullptr;
    QLabel* lblFormsHdr = nullptr;
    QLabel* lblGraphicsHdr = nullptr;
    QLineEdit* txtImage = nullptr;
    QLineEdit* txtForms = nullptr;
    QLineEdit* txtGraphics = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblImage = nullptr;
    QLabel* lblForms = nullptr;
    QLabel* lblGraphics = nullptr;
    QPushButton* cmdDump = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    void ShowRecommended(bool bLoadTotal);
    bool ValidateAndStore();
    void cmdOK_Click();
    void cmdDump_Click();
    void cmdHelp_Click();

private:
    void guard(const char* handler, const std::function<void()>& body);
};

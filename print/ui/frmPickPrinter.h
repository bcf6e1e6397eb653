#pragma once
// The Printer Select dialog: asks for another printer when a label file names
// one the catalogue does not hold. It ends only with OK: no Cancel, and
// Escape and the window's close do nothing.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class classPBoss;

class frmPickPrinter : public QDialog {
    Q_OBJECT
public:
    explicit frmPickPrinter(classPBoss& boss, QWidget* parent = nullptr);
    ~frmPickPrinter() override;

    QString sName;
    QString sLoc;

    QLabel* Label1;
    QComboBox* cboPrinters;
    QPushButton* cmdOk;

    // Loads the dialog (fills the list) without showing it. The pointer is the default one
    // until OK puts back the pointer of before (the hourglass of a label file being opened).
    void Form_Load();
    void cmdOK_Click();
    // The message naming the missing printer.
    static QString Message(const QString& sName, const QString& sLoc);
    // The catalogue's printer pick (the program's printer services): the dialog, or for a
    // command-line print the default printer.
    static void Pick(classPBoss& boss, QString& name, QString& loc);

protected:
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    void restorePointer();

    classPBoss& m_boss;
    bool m_bPointerSet = false;
};

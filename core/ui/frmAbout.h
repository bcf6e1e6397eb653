/*
 * A modal dialog whose public widget pointers are filled by the constructor and owned by the
 * dialog itself.
 */
#pragma once
// The About box.

#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblMain = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblLegal = nullptr;
    QPushButton* cmdOK = nullptr;

    void LoadMyResStrings();
};

#pragma once
// "Connecting to QuickBooks": the reminder shown before the program contacts
// QuickBooks, with a picture of the prompt QuickBooks may show next.

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

class frmQBInBgWarning : public QDialog {
    Q_OBJECT
public:
    explicit frmQBInBgWarning(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* imgScreenShot = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmdOK = nullptr;
    QCheckBox* chkDontShowEachTime = nullptr;

    void LoadMyResStrings();
    // Loads the picture; a missing file is traced and reported.
    void LoadMyLocalizedImg();
    // Shows the notice modally; whether the box was checked (a close by the
    // close box counts as clear).
    bool ShowNotice();

private:
    bool m_bOK = false;
};

#pragma once
// The Grid Spacing dialog: the current document's grid divisions in the document's unit, Show
// and Snap, and a preview of the dots at the current zoom. OK applies them to the grid and
// redraws; Cancel changes nothing.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

class frmGrid : public QDialog {
    Q_OBJECT
public:
    explicit frmGrid(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLabel* lblDivisions = nullptr;
    QLineEdit* txtDivisions = nullptr;
    QToolButton* spnDivUp = nullptr;
    QToolButton* spnDivDown = nullptr;
    QCheckBox* chkShow = nullptr;
    QCheckBox* chkSnap = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* picTest = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDraw = nullptr;
    QTimer* tmrSpinDiv = nullptr;

    void Form_Load();
    void cmdDraw_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void spnDivUp_Click();
    void spnDivDown_Click();
    void tmrSpinDiv_Timer();
    void txtDivisions_LostFocus();

    // Shows the dialog modally on the current document (the Grid command).
    static void ShowForCurrentDocument(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void LoadMyResStrings();
    int16_t units() const;

    int m_nSpinDir = 0;          // 1 up, 0 down
};

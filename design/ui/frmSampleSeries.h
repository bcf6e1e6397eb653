#pragma once
// The sample-series window: the values an object's serial number takes on labels 1, 2, 3...

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class classAtom;

class frmSampleSeries : public QDialog {
    Q_OBJECT
public:
    explicit frmSampleSeries(QWidget* parent = nullptr);

    classAtom* m_atom = nullptr;
    bool m_blnSerialNumeric = true;

    QLabel* lblTitle = nullptr;
    QListWidget* lstSeries = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtMax = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QGroupBox* fraCharFmt = nullptr;
    QLabel *lblCharFmt1 = nullptr, *lblCharFmtSetting = nullptr;
    QCheckBox* chkCharFmt = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Sets the captions and fills the list; the opener calls it once m_atom is set.
    void Form_Load();
    void MySeriesInit();

private:
    void LoadMyResStrings();
    void chkCharFmt_Click();

    bool m_bApplyCharFmt = false;
};

#pragma once
// "Dynamic From Column in Data Source": which column of the data source gives each record's
// number of copies, the substitution for blank or non-numeric values, what a zero means and an
// optional maximum, with a preview of up to 200 records.

#include "print/PrntCopiesEDSModel.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
struct PrintRecordTotals;
class classEDS;
class classRSStuff;

class frmPrntCopiesEDS : public QDialog {
public:
    explicit frmPrntCopiesEDS(QWidget* parent = nullptr);

    void SetupInitPrntCopiesEDSDlg(classRSStuff* objRsMeta);
    // Loads and shows the dialog modally.
    void Run();
    void Form_Load();

    QLabel* lblGeneralInstruction;
    QGroupBox* fraSettings;
    QLabel* lblHdrColumnCbo;
    QComboBox* cboColumnName;
    QGroupBox* fraDefaultValue;
    QLabel* lblIfColumnNotNumeric;
    QLabel* lblDefaultNumExplanation;
    QLineEdit* txtDefault;
    QGroupBox* fraZeroValue;
    QLabel* lblIfColumnDataIsZero;
    QRadioButton* optZeroValue[2];
    QGroupBox* fraMaxValue;
    QCheckBox* chkLimitToMax;
    QLabel* lblHdrMaxNumCopies;
    QLineEdit* txtMax;
    QGroupBox* fraGrid;
    QTreeWidget* lvwMain;
    QLabel* lblAllRecsNotShown;
    QPushButton* cmdHelp;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void cboColumnName_Click();
    void lvwMain_ColumnClick(int nColumn);
    void cmdOK_Click();
    void cmdCancel_Click();
    void SaveMyChanges();

    // The dialog for the Print dialog: on its job's records, or (none) on records of its own.
    static void ShowForPrint(PrintRecordTotals* totals);

protected:
    void closeEvent(QCloseEvent* e) override;
    // A mouse press or release on the preview list moves the focus to the column box.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void LoadMyResStrings();
    void FillPreview();
    void changed();
    void guard(const char* handler, const std::function<void()>& body);
    void savePlacement();

    classRSStuff* m_oRSS = nullptr;
    classEDS* m_eds = nullptr;
    QList<PrntCopiesEDSModel::Candidate> m_cands;
    int m_nChosen = -1;
    bool m_bLoaded = false;
    bool m_bSyncing = false;
};

/*
 * Declares a modal dialog that answers with a command code and a label count rather than with Qt's
 * accept and reject results. InitSettingsForPrintDlg supplies the mode, the record totals and a
 * button flag; Run then loads the form and shows it, and nReturnedCmd and NumLabsToPrint carry the
 * outcome. The controls and click handlers are public, so code outside the class can read and
 * drive them, while the loading, display and persistence helpers stay private.
 */
#pragma once
// The Print dialog: printer, number of labels (or the record or prompt text
// in its place), copies, the identical-copies rule, the order of the sheet,
// the beginning label and, on 1 x 1 stock, the blank labels after the job.
// Shown only through PrintOneBas::ShowPrintDialog; the options are checked
// and written by PrintDialogModel::ValidatePersist when the user confirms.

#include "print/PrintDialogModel.h"

#include <QDialog>
#include <functional>

// Pointers are enough for these types here, so forward declarations do; a source file that calls
// into them needs the full headers.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class QWidget;
class classAtomCol;
class classEDS;
class classLabel;
class classLayout;
class classPrinterMDI;

class frmPrint1 : public QDialog {
    Q_OBJECT
public:
    explicit frmPrint1(QWidget* parent = nullptr);

    // The three parameters have the same names as private members and hide them in the body, so an
    // assignment there must go through this->. The objRsMeta member starts as null.
    void InitSettingsForPrintDlg(int16_t intMode, PrintRecordTotals* objRsMeta, bool blnShowEDSButton);
    // Starts as cancel, so a dialog closed before another command has been set reports kCmdCancel.
    int16_t nReturnedCmd = PrintDialogModel::kCmdCancel;
    int32_t NumLabsToPrint() const { return m_nNumLabsToPrint; }

    // Opens the dialog modally (loading it first) and returns nReturnedCmd.
    int16_t Run();
    void Form_Load();

    QGroupBox* fraPrinter;
    QLabel* lblPrinter;
    QLabel* lblPort;
    QPushButton* cmdPrintSetUp;
    QLineEdit* txtPdfFile;     // the file a job on the queue "PDF" writes
    QPushButton* cmdPdfFile;
    QGroupBox* fraNum;
    QRadioButton* optNum[2];
    QLineEdit* txtSpecify;
    QGroupBox* fraNone;
    QLabel* lblNone;
    QLabel* lblInstead;
    QPushButton* cmdEDSView;
    QGroupBox* fraCopiesMain;
    QRadioButton* optCopiesType[2];
    QGroupBox* fraCopiesStatic;
    QLabel* Label2;
    QLineEdit* txtNumCopies;
    QToolButton* spnUp;
    QToolButton* spnDown;
    QCheckBox* chkIdentConsec;
    QGroupBox* fraCopiesFromEDS;
    QLabel* lblPrntCopiesTableDotField;
    QPushButton* cmdPrntCopiesEDS;
    QTimer* tmrSpin;
    QGroupBox* fraOrder;
    QLabel* lblOrder;
    QComboBox* cboPhoneBook;
    QWidget* picPhoneBook;
    QLabel* lblFirstPageLabel;
    QPushButton* cmdFirstPageLabel;
    QGroupBox* fraBlanks;
    QLabel* lblPostJob1;
    QLineEdit* txtPostJobBlanks;
    QLabel* lblPostJob2;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdEDSView_Click();
    void cmdPrintSetUp_Click();
    void cmdFirstPageLabel_Click();
    void cmdPrntCopiesEDS_Click();
    void optNum_Click(int index);
    void optCopiesType_Click(int index);
    void cboPhoneBook_Click();
    void spnUp_Click();
    void spnDown_Click();
    void txtNumCopies_Change();
    void txtNumCopies_LostFocus();
    void txtSpecify_Change();
    void cmdPdfFile_Click();

    bool PhoneBookFromList() const;
    void DrawOrderPicture(bool bPhoneBook);
    // Reads the stored flag only; the combo box is not consulted.
    bool OrderPicturePhoneBook() const { return m_bPicPhoneBook; }

protected:
    // Sees only events of objects on which this dialog was installed as a filter; returning true
    // there keeps the event from its target.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // QDialog sends both Escape and the window's close box here, so this override covers the ways
    // out that bypass cmdCancel.
    void reject() override;

private:
    void LoadMyResStrings();
    void ApplyModeCaptions();
    void ShowRecordCount();
    void PositionThings();
    void PrepUI_ForEDSPrintCopies();
    void EnableCopiesControls(bool bStatic);
    void ShowPrntCopiesEdsWindow();
    void ShowCopiesColumn(bool bWithName);
    void RefreshIdentConsec(bool bRestore);
    int32_t LabelsToEndOfPage();
    void ShowFullPageCaption();
    void SetupOrderCombo(bool bFill);
    void ShowBeginLabel();
    void CheckBeginLabelInLayout();
    void ShowPrinterInfo();
    bool ValidatePersist();
    void finish(int16_t nCmd);
    void guard(const char* handler, const std::function<void()>& body);
    void traceEvent(const QString& s) const;
    bool copiesColumnSet() const;
    void setCopiesFromEds(bool b);

    int16_t intMode = PrintDialogModel::kModePrint;
    PrintRecordTotals* objRsMeta = nullptr;
    bool blnShowEDSButton = false;
    int32_t m_nNumLabsToPrint = 1;
    bool m_bPicPhoneBook = false;
    bool m_bLoaded = false;

    classLabel* m_label = nullptr;
    classAtomCol* m_bucket = nullptr;
    classLayout* m_layout = nullptr;
    classEDS* m_eds = nullptr;
    classPrinterMDI* m_printer = nullptr;
};

#pragma once
// The Page Setup dialog: the current document's label stock and sheet layout (layout page) and
// its printer, paper and orientation (printer page), with the sheet drawn to scale. It works on
// copies of the document's layout and printer; OK checks everything, then applies both.

#include "print/IPageSetupForm.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class classLayout;
class classPrinterMDI;

class frmPageSetup : public QDialog, public IPageSetupForm {
    Q_OBJECT
public:
    explicit frmPageSetup(QWidget* parent = nullptr);
    ~frmPageSetup() override;

    // Shows the dialog modally for the current document (bPrinterPage: start on the printer
    // page). The one program-wide instance lives while it is shown. The layout it applies is
    // offered to the other label windows through the print services (OfferLayout).
    static void ShowModal(QWidget* parent, bool bPrinterPage);
    static frmPageSetup* Instance();

    // ---- controls ----
    QTabWidget* tabPageSet = nullptr;
    QGroupBox* fraLayout = nullptr;
    QComboBox *cboFamily = nullptr, *cboType = nullptr;
    QLabel *Label11 = nullptr, *Label10 = nullptr, *Label9 = nullptr;
    QLineEdit* txtDesc = nullptr;
    QPushButton *cmdNew = nullptr, *cmdSave = nullptr, *cmdDelete = nullptr;
    std::array<QGroupBox*, 4> fraInput{};
    std::array<QLabel*, 8> lblInput{};
    std::array<QLineEdit*, 8> txtInput{};
    QCheckBox *chkBorderRounded = nullptr, *chkLock = nullptr;
    QGroupBox* fraPrinter = nullptr;
    QComboBox* cboPrinterName = nullptr;
    QLabel *lblPortHdr = nullptr, *Label1 = nullptr;
    QPushButton* cmdSetup = nullptr;
    QGroupBox* fraPaper = nullptr;
    QComboBox *cboPaperSize = nullptr, *cboPaperSource = nullptr;
    QLabel *lblPaperSize = nullptr, *lblPaperSource = nullptr, *lblNoPaperInfo = nullptr;
    QGroupBox* fraOrientation = nullptr;
    QRadioButton *optPortrait = nullptr, *optLandscape = nullptr;
    QLabel* imgOrientation = nullptr;
    QGroupBox* fraUser = nullptr;
    QLineEdit *txtUserWidth = nullptr, *txtUserHeight = nullptr;
    QLabel *lblUserWidth = nullptr, *lblUserHeight = nullptr;
    QPushButton* cmdAuto = nullptr;
    QGroupBox* fraNWP = nullptr;
    QLabel* lblNWP = nullptr;
    QGroupBox* fraView = nullptr;
    QLabel *picLayoutPreview = nullptr, *picL = nullptr, *picR = nullptr, *picU = nullptr, *picD = nullptr;
    QPushButton *cmdOk = nullptr, *cmdCancel = nullptr;
    QFrame* pnlSts = nullptr;
    QLabel *pnlStsMsg = nullptr, *pnlStsUnits = nullptr;
    QTimer *tmrLoad = nullptr, *tmrUnload = nullptr, *timerInput = nullptr;

    // ---- state ----
    std::unique_ptr<classLayout> m_clsLayoutTmp;
    std::unique_ptr<classPrinterMDI> m_clsPrinterTmp;
    std::shared_ptr<classPrinterMDI> m_docPrinter;   // the document's own printer
    int16_t m_nStartTab = 0;
    bool m_bLoaded = false;
    bool m_bPrinterInited = false;
    QString m_sLastFamily, m_sLastType;
    bool m_bInFamilyClick = false, m_bInTypeClick = false;
    bool m_bValuesLoading = false;
    bool m_bCtlUnloadPending = false;
    bool m_bNewLayoutPending = false;
    std::array<float, 9> m_afInputSaved{};
    int32_t m_nInputIndex = 0;
    QString m_sPrinterName, m_sPrinterPort, m_sInitPrinterName, m_sInitPrinterPort;
    bool m_bPageSizeInit = false;

    // ---- IPageSetupForm ----
    void ListClear(List list) override;
    void ListAdd(List list, const QString& text) override;
    int ListCount(List list) const override;
    QString ListItem(List list, int index) const override;
    int ListIndex(List list) const override;
    void ListSelect(List list, int index) override;
    QString DescText() const override;
    void SetDescText(const QString& text) override;
    int RoundedValue() const override;
    void SetRoundedValue(int value) override;
    PageSetupValues& ShownValues() override { return m_values; }
    void SetSaveEnabled(bool enabled) override;
    int LockValue() const override;
    void SetLockValue(int value) override;
    void SetUnitsCaption(const QString& caption) override;
    bool IsShown() const override { return isVisible(); }
    void ValuesToForm() override;
    QSize PreviewPixelSize() const override;
    void SetPreviewImage(const QImage& image) override;

    // ---- value editing ----
    void SetTempData(int Index, double value);
    static bool IsAReal(int Index);
    QString fnValueText(int Index) const;
    QString fnInputCaption(int Index) const;
    static int16_t fnInputFrame(int Index);
    void ShowValueCaption(int Index);
    void fnLockInputs(bool bLock);
    void EnableSpacingInputs();
    int16_t fnAskUnlock();
    int16_t fnAskSaveLayout();
    bool fnMakeChangesPermanent();
    void CopyLayout(int16_t nDirection);
    void fnShowStatus(const QString& sText);
    // The apply step of the input last typed in (the typing pause, Enter, leaving the input).
    void timerInput_Timer();

    // ---- margin markers ----
    void fnMarkLeftRight(float xLeft, float xRight);
    void fnMarkUpDown(float yTop, float yBottom);
    void fnShowMarkersLeftRight();
    void fnShowMarkersUpDown();
    void fnHideMarkersLeftRight();
    void fnHideMarkersUpDown();
    void fnInitMarkers();

    // ---- printer page ----
    void fnInitPrinterName();
    void fnInitThisPrinter();
    void fnInitPaperSize();
    void fnInitPaperSource();
    void fnInitOrientation();
    void fnInitPageSize();
    void fnSetUserAuto(bool bAuto);
    bool fnIsUserAuto() const;
    void fnInitNWPSettings();
    // A thermal printer's stock: the layout that cannot lie on it becomes a roll of it.
    void fitLayoutToThermalStock();
    void fnInitPortLabel();

    // ---- event procedures ----
    void Form_Load();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cboFamily_Click();
    void cboType_Click();
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void chkBorderRounded_Click();
    void chkLock_Click();
    void tabPageSet_Click(int PreviousTab);
    void cboPrinterName_Click();
    void cboPaperSize_Click();
    void optLandscape_Click();
    void optPortrait_Click();
    void cmdAuto_Click();
    void cmdSetup_Click();
    void txtUserWidth_Change();
    void txtUserHeight_Change();
    void txtInput_GotFocus(int Index);
    void txtInput_LostFocus(int Index);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override { cmdCancel_Click(); }

private:
    // Writes to the trace log, when it is on, under the window's name.
    static void trace(const QString& s);
    // A trace line without the window's name.
    static void plainTrace(const QString& s);
    void LoadMyResStrings();
    void buildLayoutPage(QWidget* page);
    void buildPrinterPage(QWidget* page);
    void buildPreview();
    void moveMarkersFor(int Index);
    void applyStockChoice(bool bFamily);
    bool markerOutside(const QWidget* marker, bool bUp) const;
    void Form_Unload();
    void reportError(const QString& sWhere);
    void storeUserSize(QLineEdit* box);
    void ListSelectPrinter(int index);

    PageSetupValues m_values;
    int m_nCurrentTab = 0;
    bool m_bClosing = false;
};

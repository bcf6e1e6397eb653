/*
 * Declares the wizard's dialog and the small label, tab bar and preview widgets it is built from.
 * A controller starts the dialog and reads its outcome through ILabelWizardDialog, and those
 * answers are forwarded to the model. The model decides what is on show and drives the window
 * through the ILabelWizardView overrides, while clicks on the controls go back to the model's
 * handlers. The Build methods create the controls of the pages, so they have to run before an
 * override touches a control. Form_Load comes before the modal show. The document is shared with
 * the caller; the model belongs to the window.
 */
#pragma once
// The label wizard: a fixed-size window of thirteen pages under six picture tabs. Its logic is
// LabelWizardModel; the window shows what the model tells it and passes its events on.

#include "print/IPageSetupForm.h"
#include "wizard/ILabelWizardView.h"
#include "wizard/LabelWizardModel.h"
#include "wizard/classLabelWizard_Window.h"

#include <QDialog>
#include <QLabel>
#include <QTabBar>
#include <array>
#include <functional>
#include <memory>

class QFrame;
class QGroupBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QShortcut;
class classWebVisit;

// A label that reports clicks and the mouse coming over it.
class WizardClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();
    void hovered();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    // Without mouse tracking Qt sends move events only while a button is held, so the pages turn
    // tracking on for the links and the print items.
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
};

// The section tabs down the window's right side: pictures drawn upright (a tab without a
// picture shows its caption).
class WizardMajorTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* e) override;
};

// The sheet preview box of page (3, 2).
class WizardSheetPreview : public QLabel, public ISheetPreviewHost {
public:
    using QLabel::QLabel;
    // The contents rectangle leaves out a frame or margin, so this is the area a picture can
    // really fill. It follows the widget's current geometry, which must be set before the size is
    // asked for.
    QSize PreviewPixelSize() const override { return contentsRect().size(); }
    // The label does not scale its picture, so an image made for another size than
    // PreviewPixelSize is cut off or leaves a border. QPixmap ties this call to the GUI thread.
    void SetPreviewImage(const QImage& image) override { setPixmap(QPixmap::fromImage(image)); }
};

// QDialog has to stay the first base, because moc expects the QObject class there. The plain
// control pointers below do not own anything: the controls are children of the window or of its
// frames, and Qt deletes them with their parent.
class frmLabelWizard : public QDialog, public ILabelWizardView, public ILabelWizardDialog {
    Q_OBJECT
public:
    // The wizard on a document (the program's own, or a test's).
    explicit frmLabelWizard(ILabelWizardDocument& doc, QWidget* parent = nullptr);
    // Defined outside the header because m_web points to a type that is only declared here, and
    // unique_ptr needs the full type to delete it.
    ~frmLabelWizard() override;

    // The reference lives as long as the window; a caller must not keep it longer.
    LabelWizardModel& Model() { return *m_model; }

    // ---- the controller's side ----
    void Friend_PreLoadInit(int16_t intMajor, int16_t intMinor) override { m_model->Friend_PreLoadInit(intMajor, intMinor); }
    void ShowModal() override;
    // This answer and the two tab numbers below come from the model and not from controls, so they
    // do not depend on the window still being on the screen, only on the object being alive.
    bool ActionIsLaunchMiniWindow() const override { return m_model->ActionIsLaunchMiniWindow(); }
    int32_t ActionReturnFromMiniWindowMajorTab() const override { return m_model->ActionReturnFromMiniWindowMajorTab(); }
    int32_t ActionReturnFromMiniWindowMinorTab() const override { return m_model->ActionReturnFromMiniWindowMinorTab(); }
    // The load without the modal show (ShowModal runs it first); onForget reaches the controller.
    void Form_Load(const std::function<void()>& onForget);

    void LoadMyResStrings();
    void LoadMyResImages();
    void LoadMyResTabImages();
    void LoadMyResBtnImages();
    void InitCurrentLogoImage(int16_t nMajor);
    // 1 underlines the home page link and 2 the learning page link; another value clears both.
    void HighlightMarketingLink(int16_t n);
    void ScrollObjectPanel();

    // ---- ILabelWizardView ----
    void SetTitle(const QString& sTitle) override;
    void SelectTabs(LabelWizardPages::PagePair p) override;
    void SetNavButtons(bool bBack, bool bNext, const QString& sCloseCaption) override;
    void FocusClose() override;
    void SetCloseCaption(const QString& sCaption) override;
    QString CloseCaption() const override;
    void ShowLogo(int16_t nMajor) override { InitCurrentLogoImage(nMajor); }
    QString HeaderCaption() const override;
    void SetHeaderCaption(const QString& sText) override;
    void SetHeaderFontSize(int nPointSize) override;
    int HeaderRightEdge(int nPointSize) const override;
    // In twips. The object panel and the generic text box are laid out on the same 5295, so a
    // change here has to be carried over to the pages.
    int HeaderFrameWidth() const override { return 5295; }
    void SetHelpContext(int32_t nHelpId) override;
    void SetKeyPreview(bool bOn) override;
    void ShowContentFrame(const QString& sFrame) override;
    void HideWizard() override;
    void PumpEvents() override;
    void SetOverviewTexts(const QString& sHdr, const QStringList& steps, const QString& sClickNext) override;
    void SetGenericText(const QString& sText) override;
    QString GenericText() const override;
    void SetMarketingOtherScheme(const QString& sClickNext) override;
    void SetTemplateTexts(const QString& sHdr1, const QString& sHdr2) override;
    void SetLabelStock(const QString& sLayout, const QString& sPrinter) override;
    void RefreshLayoutPreview() override;
    void SetDataSourceSummary(const WizardDataSourceSummary& s) override;
    // The window shows the bar and sets its range as told, without checking either against the
    // number of rows. nScrollMax counts rows, not pixels.
    void SetObjectRows(const QList<WizardObjectRow>& rows, bool bScroll, int nScrollMax) override;
    bool ObjectScrollVisible() const override;
    int ObjectScrollValue() const override;
    int ObjectScrollMax() const override;
    void SetObjectScrollValue(int nValue) override;
    void SetObjPositioning(bool bPropertiesEnabled, const QString& sText) override;
    // Both results are in twips and come out as 0 when the document has no surface picture, so a
    // caller must allow for zero before dividing by them.
    void SurfaceSize(double& fWidth, double& fHeight) const override;
    void SetWorkspacePreview(const WizardPreviewGeometry& g, const QString& sCaption, const QString& sToolTip) override;
    void SetSummaryPage(const WizardSummaryPage& s) override;
    void UnderlinePrintItem(int16_t n) override;
    void SetPrintCancelEnabled(bool bEnabled) override;
    void SetPrintStatusShown(bool bShown) override;
    void SetPrintStatusText(const QString& sText) override;
    void SetPrintPercent(float fPercent, bool bWhiteText) override;

    // ---- controls (objectName = the control's name) ----
    WizardMajorTabBar* tabMajor = nullptr;
    // The braces make all the pointers null until the tabs are built; the other arrays of controls
    // start in the same way.
    std::array<QTabBar*, 6> tabMinor{};
    QFrame* fraLogo = nullptr;
    QLabel* imgLogo = nullptr;
    QFrame* fraHdr = nullptr;
    QLabel* lblHdrBig = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblDebug = nullptr;
    QList<QFrame*> contentFrames;

    // (1, 1)
    QFrame* fraContent_Overview = nullptr;
    QLabel* lblStateOverviewHdr = nullptr;
    std::array<QLabel*, 4> lblOverviewStep1{};
    QLabel* imgOverviewStep1_3 = nullptr;
    QLabel* lblStateOverviewClickNext = nullptr;
    // (1, 2), (3, 1), (4, 1), (5, 1)
    QFrame* fraContent_Generic = nullptr;
    QPlainTextEdit* txtStateGeneric = nullptr;
    // (1, 3)
    QFrame* fraContent_Marketing = nullptr;
    QFrame* shpMarketing1 = nullptr;
    QFrame* shpMarketing2 = nullptr;
    WizardClickLabel* lblMarketingLearningPage = nullptr;
    WizardClickLabel* lblMarketingHomePage = nullptr;
    QLabel* lblMarketingDesc1 = nullptr;
    QLabel* lblMarketingDesc2 = nullptr;
    QLabel* lblMarketingClickNext = nullptr;
    // (2, 1)
    QFrame* fraContent_Templates = nullptr;
    QLabel* lblStateTemplateHdr1 = nullptr;
    QLabel* lblStateTemplateHdr2 = nullptr;
    QPushButton* cmdStateChooseTemplate = nullptr;
    // (3, 2)
    QFrame* fraContent_LabelStock = nullptr;
    QGroupBox* fraPrinter = nullptr;
    QLabel* lblStateLabelStockPrinterName = nullptr;
    QGroupBox* fraLayoutSettings = nullptr;
    QLabel* lblStateLabelStockLayout = nullptr;
    QGroupBox* fraLayoutPreview = nullptr;
    WizardSheetPreview* picLayoutPreview = nullptr;
    QPushButton* cmdStateLabelStockBtn = nullptr;
    // BuildLabelStockPages fills only elements 0 and 5. A loop over the array must expect null
    // pointers between them.
    std::array<QLabel*, 6> lblStateLabelStockHdrs{};
    // (4, 2)
    QFrame* fraContent_DataSrcAllEds = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QLabel*, 3> lblStateDataSrcEdsHdr{};
    QLabel* lblStateDataSrcEdsAllType = nullptr;
    QLabel* lblStateDataSrcEdsAllFile = nullptr;
    QLabel* lblStateDataSrcEdsAllTable = nullptr;
    QLabel* lblStateDataSrcAllEdsEdit = nullptr;
    QPushButton* cmdDataSrc = nullptr;
    QPushButton* cmdViewData = nullptr;
    QLabel* lblContentDataSrcEdsClickNext = nullptr;
    // (5, 2)
    QFrame* fraContent_Objects = nullptr;
    QPushButton* cmdObjectAddBC = nullptr;
    QPushButton* cmdObjectAddText = nullptr;
    QFrame* fraObjectPanelMaster = nullptr;
    QLabel* lblStateObjectsNameHdr = nullptr;
    std::array<QLabel*, 2> lblStateObjectsDataSrcHdr{};
    QFrame* fraObjectPanelBG = nullptr;
    QFrame* fraObjectPanelFG = nullptr;
    QScrollBar* vsObjectPanelScroll = nullptr;
    // This list and the six below run in parallel: index i is row i in each of them. AddObjectRow
    // appends to all seven, and rows that are no longer needed are hidden and stay in the lists.
    // The length is therefore the largest number of rows made so far, not the number on show.
    QList<QLabel*> lblObjectCounter;
    QList<QLabel*> imgObjectType;
    QList<QLabel*> lblObjectName;
    QList<QLabel*> lblObjectSource;
    QList<QPushButton*> cmdObjectEdit;
    QList<QPushButton*> cmdObjectDelete;
    QList<QFrame*> lnObjectSeparator;
    // (5, 3)
    QFrame* fraContent_OtherObjects = nullptr;
    QLabel* lblOtherObjectInstructions = nullptr;
    WizardClickLabel* imgOtherObjectToolbox = nullptr;
    std::array<QLabel*, 10> lblStateOtherObjToolbox{};
    QPushButton* cmdAddOtherObjects = nullptr;
    // (5, 4)
    QFrame* fraContent_ObjProperties = nullptr;
    QLabel* lblObjPositioning = nullptr;
    QGroupBox* fraWorkspacePreview = nullptr;
    WizardClickLabel* imgLabelPrev = nullptr;
    QPushButton* cmdObjProperties = nullptr;
    // (6, 1)
    QFrame* fraContent_Print = nullptr;
    QLabel* lblStatePrintHdr = nullptr;
    QFrame* shpStatePrintBG = nullptr;
    std::array<WizardClickLabel*, 4> lblStatePrintItem{};
    // Tick i and empty box i share one place beside item i; SetSummaryPage shows exactly one of
    // the two.
    std::array<WizardClickLabel*, 4> imgStatePrintItemCheck{};
    std::array<WizardClickLabel*, 4> imgStatePrintItemUncheck{};
    QLabel* lblStatePrintFtr = nullptr;
    QPushButton* cmdFileSave = nullptr;
    QPushButton* cmdPrintPreview = nullptr;
    QPushButton* cmdPrint = nullptr;
    // The print status.
    QFrame* fraContent_PrintStatus = nullptr;
    QLabel* lblPrintStatus = nullptr;
    QProgressBar* pnlPrintProgress = nullptr;
    QPushButton* cmdPrintCancel = nullptr;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // A picture file that exists but cannot be read: reported under the place, the work goes on.
    static void reportUnreadablePicture(const char* sPlace, const QString& sPath);
    // Runs one handler's step; a failure is reported under the handler's name.
    static void guarded(const char* sProc, const std::function<void()>& f);
    void BuildFrame();
    void BuildOverviewPages();
    void BuildLabelStockPages();
    void BuildObjectPages();
    void BuildPrintPages();
    void ArrangeContentFrames();
    QFrame* NewContentFrame(const char* name);
    // Appends one row of controls at the end. Placing, filling and showing it is left to
    // SetObjectRows.
    void AddObjectRow();
    void ConnectEvents();
    void onTabClicked(bool bMajorStrip);

    // Held by reference, so the document must outlive the window.
    ILabelWizardDocument& m_doc;
    std::unique_ptr<LabelWizardModel> m_model;
    std::unique_ptr<classWebVisit> m_web;
    int32_t m_nHelpContext = 0;
    bool m_bLoaded = false;
    QShortcut* m_altA = nullptr;
    QShortcut* m_altT = nullptr;
};

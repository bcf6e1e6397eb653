#pragma once
// frmEDS: the External Data Source Wizard. Five stages on the major tab strip,
// each with its pages on a minor strip; every handler writes into the
// document's classEDS at once, and leaving the wizard rolls nothing back.
// Navigation is EDSWizardNav's; this window holds the pages' controls.

#include "data/EDSWizardNav.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class classEDS;
class classAtomCol;
namespace source {
class Recordset;
}

class frmEDS : public QDialog {
    Q_OBJECT
public:
    explicit frmEDS(classEDS& eds, QWidget* parent = nullptr);
    ~frmEDS() override;

    // Load steps, then modal until Exit Wizard or the close box.
    int Show();
    void Form_Load();
    void Form_Activate();

    // Friend operations.
    void Friend_PreLoadInit(int16_t nMajorTab, int16_t nMinorTab);
    void Friend_SetMajorMinorTabs(int32_t nMajorTab, int32_t nMinorTab);
    // The document's objects, checked against the chosen columns when the wizard closes.
    void SetBucket(classAtomCol* bucket) { m_bucket = bucket; }
    EDSWizardNav::Page CurrentPage() const { return {m_nMajorTab, m_nMinorTab}; }
    int32_t HelpContext() const { return m_nHelpContext; }

    // --- navigation (the window's frame) --------------------------------------------------
    void ResetTheContentScreen();
    void NavButtonClicked(int16_t nButton);   // 1 Next, 2 Back
    void TabWasClicked();
    void cmdNext_Click() { NavButtonClicked(1); }
    void cmdBack_Click() { NavButtonClicked(2); }
    void cmdClose_Click();
    void cmdHelp_Click();
    void chkSkipIntroduction_Click();
    // The page checks; stage and page 0 mean the current one.
    bool ValidatePersistCurrentPage(int32_t nReason, int32_t nMajor = 0, int32_t nMinor = 0);
    bool ValidatePersistCurrentPage1(int32_t nReason, int32_t nMajor = 0, int32_t nMinor = 0);
    bool ValidatePersistCurrentPage2(int32_t nReason, int32_t nMajor = 0, int32_t nMinor = 0);
    bool ValidatePersistCurrentTable(int32_t nMode, int32_t nMajor = 0, int32_t nMinor = 0);
    void InitCurrentFrame();
    void EnterTab(int16_t nMajorTab);

    // --- Sources page ------------------------------------------------------------------------
    void cboConnect_Click();
    void txtDatabaseName_Change();
    void cmdBrowse_Click();
    void cmdNew_Click();
    void cmdAdvanced11_Click();
    void chkDisableDataPreview_Click();
    void chkKeepFilterSortList_Click();
    void EnableFraFraODBCOptions(bool bEnabled);
    bool LoadTheTables();
    int16_t SetToAccess();

    // --- Tables page -------------------------------------------------------------------------
    void lstRecordSource_ItemCheck(QTreeWidgetItem* item);
    void lstRecordSource_ItemClick(QTreeWidgetItem* item);
    void cboDelimiter_Click();
    void txtDelimiter_Change();
    void chk1stRowAsColumnHeader_MouseUp();
    void cmdModifyData_Click();
    void ShowDataInListView(const QString& sDBName, const QString& sTableName);
    void ShowTextFile();
    bool ListsAreLoaded() const;
    bool IsAnyTableSelected() const;
    int16_t TablesSelected() const;
    // The checked rows of the table list, in list order.
    QStringList CheckedTables() const;
    bool TableExists(const QString& sTableName) const;
    void LoadDelimiter();
    // Checks a row and runs its check handler, as a user's tick does.
    void TickTable(QTreeWidgetItem* item);

    // --- Links page --------------------------------------------------------------------------
    void cmdAutoLink_Click();
    void cmdAddLinkNew_Click();
    void cmdAdvanced_Click();
    void cmdDeleteLink_Click(int nIndex);
    void cmdDeleteAllLinks_Click();
    void UnloadAllLinkControls();
    void PositionControls(const QString& sT1, const QString& sF1, const QString& sT2, const QString& sF2, int nLink);
    void RePositionControls();
    void SizeViewPort();
    void VScroll2_Change();

    // --- Columns page ------------------------------------------------------------------------
    void LoadTreeView();
    void FillSelectedFieldsListbox();
    void ToggleColumn(QTreeWidgetItem* node);
    void TreeView1_NodeClick(QTreeWidgetItem* node);
    void cmdSelectAll_Click();
    void cmdRemove_Click();
    void cmdRemoveAll_Click();
    void mnuSelectAllChildColumns_Click();
    void mnuRemoveAllChildColumns_Click();
    bool ColumnChecked(const QTreeWidgetItem* node) const;
    // The picture key a tree node shows ("imgTable", "imgCheck" or "imgUncheck"), kept on the
    // node under this role; a column leaf's key is its only record of being chosen.
    static constexpr int kNodePictureRole = Qt::UserRole + 1;

    // --- Filter and Sort pages, Summary page ----------------------------------------------------
    void ShowDefaultFilterOrSort();
    void ShowDataInListView3();
    void cmdFSsettings_Click();
    void SummaryLink_Click(int nIndex);
    bool SummaryItemConfigured(int nIndex) const;

    // How the criteria list is shown (tests answer it themselves): whether the default changed.
    using CriteriaListRunner = std::function<bool(classEDS&, int32_t nKind, QWidget* parent)>;
    void SetCriteriaListRunner(CriteriaListRunner run) { m_runCriteriaList = std::move(run); }

    // --- controls -----------------------------------------------------------------------------
    QTabBar* tabMajor = nullptr;
    std::array<QTabBar*, 5> tabMinor{};
    QList<QFrame*> fraContent_Major1, fraContent_Major2, fraContent_Major3, fraContent_Major4, fraContent_Major5;
    QFrame* Picture2 = nullptr;
    QLabel* lblHdrBig = nullptr;
    QLabel* lblInstruction = nullptr;
    QPushButton *cmdHelp = nullptr, *cmdBack = nullptr, *cmdNext = nullptr, *cmdClose = nullptr;
    QCheckBox* chkSkipIntroduction = nullptr;
    std::array<QPlainTextEdit*, 4> TextIntro{};   // Text1_0 .. Text4_0

    // Sources page
    QLabel *lblContent21 = nullptr, *lblContent22 = nullptr;
    QComboBox* cboConnect = nullptr;
    QLineEdit* txtDatabaseName = nullptr;
    QPushButton *cmdBrowse = nullptr, *cmdNew = nullptr, *cmdAdvanced11 = nullptr;
    QGroupBox* fraDataPreview = nullptr;
    QLabel* lblCheckDataPreview = nullptr;
    QCheckBox *chkDisableDataPreview = nullptr, *chkKeepFilterSortList = nullptr;
    QGroupBox* FraODBCOptions = nullptr;
    std::array<QRadioButton*, 3> optODBC{};
    QLineEdit* txtODBCCharacters = nullptr;

    // Tables page
    QLabel *lblTableInstruction = nullptr, *lblTableName = nullptr;
    QTreeWidget *lstRecordSource = nullptr, *ListView2 = nullptr;
    QGroupBox* fraDelimiter = nullptr;
    QLabel* lblDelimiter = nullptr;
    QComboBox* cboDelimiter = nullptr;
    QLineEdit* txtDelimiter = nullptr;
    QCheckBox* chk1stRowAsColumnHeader = nullptr;
    QPushButton* cmdModifyData = nullptr;

    // Links page
    QLabel *lblLinkIntro = nullptr, *lblLinkList = nullptr, *lblLinkNotNeeded = nullptr;
    QFrame *Picture1 = nullptr, *picLinkDisabled = nullptr;
    QWidget* Picture3 = nullptr;
    QScrollBar* VScroll2 = nullptr;
    QPushButton *cmdAddLinkNew = nullptr, *cmdAutoLink = nullptr, *cmdDeleteAllLinks = nullptr, *cmdAdvanced = nullptr;
    QList<QLabel*> Label7, Label8, Image1;
    QList<QPushButton*> cmdDeleteLink;

    // Columns page
    QLabel *lblContent51 = nullptr, *lblContent52 = nullptr;
    QTreeWidget *TreeView1 = nullptr, *lstSelectedFields = nullptr;
    QPushButton *cmdSelectAll = nullptr, *cmdRemove = nullptr, *cmdRemoveAll = nullptr;
    QMenu *mnuMyPopup1 = nullptr, *mnuMyPopup2 = nullptr;
    QAction *mnuSelectAllChildColumns = nullptr, *mnuRemoveAllChildColumns = nullptr, *mnuRemoveMe = nullptr;

    // Filter and Sort pages
    QLabel *lblInstruction42 = nullptr, *lblFScriteriaTitle = nullptr, *lblDataPreview = nullptr;
    QPushButton* cmdFSsettings = nullptr;
    QTreeWidget *ListView4 = nullptr, *ListView3 = nullptr;
    QPlainTextEdit* txtFS = nullptr;

    // Summary page
    QFrame* Picture4 = nullptr;
    std::array<QLabel*, 4> imgSummaryCheck{}, imgSummaryUncheck{}, lblSummary{};
    QLabel* lblIntroMajor5 = nullptr;

    // Page state and the source settings the pages edit.
    int16_t m_nMajorTab = 1;
    int16_t m_nMinorTab = 1;
    int16_t m_nPreLoadMajorTab = -1, m_nPreLoadMinorTab = -1;
    bool m_bSettingTabs = false;
    bool m_bLoading = true;
    int32_t m_nFilterOrSort = 0;
    int32_t m_nDelimiterType = 0;
    QString m_sDelimiter = QStringLiteral(",");
    bool m_bUse1stRowAsColumnHeader = true;
    QString m_sOtherDelimiter;
    QList<int32_t> m_nTableDelimiterType;
    int32_t m_nCurrentTableIndex = 0;
    std::array<QString, 11> m_sDelimiterChars{};
    QString m_sLastPreviewSQL;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildWindow();
    void buildSources(QFrame* f);
    void buildTables(QFrame* f);
    void buildLinks(QFrame* f);
    void buildColumns(QFrame* f);
    void buildFilter(QFrame* f);
    void buildSummary(QFrame* f);
    void LoadMyResStrings();
    void LoadMyResImages();
    void MakeCorrectTabsVisible();
    void InitNavigationButtons();
    void ShowMinorTabStrip(int16_t nMajor);
    void CloseAllContentFrames();
    QFrame* ContentFrame(EDSWizardNav::Page p) const;
    bool exitCheck();
    // The table list's ticks taken into the description: an unticked table goes, with its
    // links and the criteria's conditions on it.
    void takeTableTicks();
    bool reopenSource();
    EDSWizardNav::Facts facts();
    bool runValidation(EDSWizardNav::Routine r, int32_t& nMajor, int32_t& nMinor);
    QString rowDbName() const;
    QString rowTableName(const QTreeWidgetItem* item) const;
    void takeTableSettings(const QString& sTableName);
    void fillGrid(QTreeWidget* list, source::Recordset& rs, bool bAliasHeaders);
    void clearTablesList();
    QList<QTreeWidgetItem*> columnNodes() const;
    void setColumnChecked(QTreeWidgetItem* node, bool bChecked);

    classEDS& m_eds;
    classAtomCol* m_bucket = nullptr;
    bool m_bActivated = false;
    bool m_bClosing = false;
    bool m_bFillingList = false;
    bool m_bKeyHeld = false;
    int32_t m_nHelpContext = 5;   // the wizard's first stage until a page gives its own
    QStringList m_sRememberedNames;   // the file name typed for each source-type entry
    int m_nLastConnectIndex = -1;
    int m_nLinkViewHeight = 0;
    CriteriaListRunner m_runCriteriaList;
};

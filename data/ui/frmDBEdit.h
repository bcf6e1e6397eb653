#pragma once
// The record grid: the records of the document's data source through its
// filter and sort, sortable by a header click; rows marked by selecting them;
// for one table of a writable SQLite source, cells edited, rows added and
// deleted when Read Only is off.

#include "core/ui/CommandTable.h"
#include "data/DBEditModel.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class classEDS;
class classRSStuff;
class classRsRowHelper;
class classEVDP;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableView;
class QTimer;
class QToolBar;
class QToolButton;

class frmDBEdit : public QDialog {
    Q_OBJECT
public:
    using MenuEntry = Command<frmDBEdit>;
    static const QList<MenuEntry>& MenuTable();

    explicit frmDBEdit(classEDS& eds, QWidget* parent = nullptr);
    ~frmDBEdit() override;
    // Shows the window modally; bEditing unchecks Read Only first (Modify Data).
    // beforeShow runs once the window is made, before it shows (an opener's hourglass ends there).
    static void ShowDBEdit(classEDS& eds, QWidget* parent = nullptr, bool bEditing = false,
                           const std::function<void()>& beforeShow = {});
    // The same for choosing the records of the print the user asked for: rows marked when the
    // window closes are the records of that job.
    static void ChooseRecordsToPrint(classEDS& eds, QWidget* parent, const std::function<void()>& beforeShow = {});

    QMenuBar* menuBar = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QLabel* lblCaption = nullptr;    // the grid's caption line
    QTableView* grdData = nullptr;
    QCheckBox* chkReadOnly = nullptr;
    QPushButton* cmdMappings = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* pnlStsMsg = nullptr;
    QLabel* pnlMatching = nullptr;
    QLabel* pnlTotal = nullptr;
    QLabel* pnlSelected = nullptr;
    QPushButton* cmdCancelPrint = nullptr;
    QTimer* tmrLoad = nullptr;
    QWidget* SSDBData1 = nullptr;   // the record navigation bar in the toolbar
    // The navigation bar's buttons by their codes: 3 first, 4 last, 7 previous, 8 next,
    // 9 add, 10 cancel add, 11 update, 12 delete, 13 find next, 14 find previous, 15 find.
    QToolButton* NavButton(int nCode) const { return m_nav.value(nCode); }
    void Navigate(int nCode);
    // The find dialog; a found record becomes the grid's current row.
    void ShowFindDialog();
    bool FindRecord(const DBEditModel::FindQuery& query, bool bForward);
    int CurrentRow() const;
    QList<int> ShownColumns() const;
    DBEditModel* Model() const { return m_model; }
    QAction* MenuItem(const QString& sName) const { return m_items.value(sName); }
    QMenu* Menu(const QString& sName) const { return m_menus.value(sName); }

    // The first load (the timer's tick); does nothing the second time.
    void AfterLoad();
    void PopulateGrid();
    void RefreshAndPopulate();
    void grdData_HeadClick(int nColumn);
    void chkReadOnly_Click();
    void mnuEditReadOnly_Click();
    void mnuEditUnselAll_Click();
    // Deletes the marked rows after the question.
    void DeleteMarkedRows();
    void mnuFileClose_Click();
    void cmdMappings_Click();
    void fnStatus(const QString& sMsg);
    bool IfWeAreInReadOnlyMode() const;
    // False for the sources whose rows are never deleted (the Excel types and 18).
    bool CanDoDelete() const;
    // The marked rows (grid positions, ascending) and their count.
    QList<int> MarkedRows() const;
    QString GridSQL() const { return m_sGridSQL; }
    QString FilterName() const { return m_sFilterName; }
    QString SortName() const { return m_sSortName; }
    bool SortedByHeader() const { return m_bSortedByHeader; }
    // Set Default To: the criterion of that kind (1 filter, 2 sort) and name.
    void SetDefaultCriterion(int32_t nKind, const QString& sName);
    void OpenCriteriaList(int32_t nKind);
    // Records > Filter or Sort > Edit List: the list, then the grid's query again.
    void EditCriteriaList(int32_t nKind);
    // The grid asked again after its filter (1) or sort (2) changed; a filter may fetch
    // QuickBooks data again first.
    void RequeryWithCriteria(int32_t nKind);
    void LoadFilterAndSortMenus();
    // Prints (bPrint) or previews the records of a print mode (1 all, 2 marked, 3 unmarked)
    // as the grid holds them, with the label's Print dialog first.
    void PrintJob(bool bPrint, int32_t nMode);
    // The rows of a print mode (1 all, 2 marked, 3 unmarked) as the grid holds them now (its
    // order, its edits), as a job's records; null when the marks could not be taken.
    std::shared_ptr<classRSStuff> RecordsOf(int32_t nMode);
    // The marks for a print: one entry a grid row, in grid order (its position, whether it is
    // marked), appended to colRowHelpers, and the two counts. 0, or the number of the error
    // that stopped it (what was taken up to there stays).
    int32_t BuildSelCol(QList<classRsRowHelper>& colRowHelpers, int32_t& lNumSelected, int32_t& lNumUnSelected);
    // The type name of the grid query's column at a 0-based position; "Unknown" beyond its columns.
    QString GetDataType(int nColZB) const;
    // The total pane during a run: " label: total".
    void PrtTotal(const QString& sLabel, int32_t nTotal);
    // The window's commands off while a job prints (Cancel stays usable), and on again.
    void fn_EnableAll(bool bEnable);
    bool IsPrinting() const { return m_bPrinting; }
    bool IsLoadComplete() const { return m_bLoadComplete; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;   // Esc: Close
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;   // over the window itself: the help line clears

private:
    void runPrintJob(bool bPrint, int32_t nMode);
    void InitMenus();
    void LoadMyResStrings();
    void mnuFile_Click();
    void mnuEdit_Click();
    void RefreshMatchingRecordsStatus();
    void RefreshTotalRecordsStatus();
    void RefreshSelectedRecordsStatus();
    void HideNonSelectedColumns();
    void SetGridDimensions();
    // Widens a window opened without a stored size until every column shows (within the screen).
    void FitToColumns();
    bool IsSwitchAvailable() const;
    void setReadOnlySwitch();
    void reportWriteError(int nColumn, const QString& sText, int32_t lError, const QString& sError);
    // Writes the cell being typed; false when its write failed and the user keeps the window.
    bool commitPendingEdit();
    void saveGeometryToSource();
    void InitNavigation();
    void moveToRow(int nRow);
    void deleteRows(const QList<int>& rows, const char* sQuestionId);
    void updateNavigation();

    class Panes;
    classEDS& m_eds;
    std::unique_ptr<Panes> m_panes;
    std::unique_ptr<classEVDP> m_oEVDP;
    DBEditModel* m_model = nullptr;
    QHash<QString, QAction*> m_items;
    QHash<QString, QMenu*> m_menus;
    QHash<int, QToolButton*> m_nav;
    DBEditModel::FindQuery m_lastFind;
    QList<QAction*> m_filterDefaults, m_sortDefaults;
    bool m_bLoadComplete = false;
    // No stored size: the first load widens the window to its columns' headers.
    bool m_bFitToColumns = false;
    QSize m_openSize;
    bool m_bPrinting = false;
    bool m_bClosing = false;
    bool m_bUpdateErrorAsked = false;
    bool m_bCancelClose = false;
    bool m_bDataEdited = false;
    int m_lRowsAtLoad = 0;
    QList<int32_t> geometryTwips() const;
    QString m_sFilterName;
    QString m_sSortName;
    QString m_sHeadSortCaption;
    std::optional<DBEditQuery::HeadSort> m_headSortPending;
    DBEditQuery::HeadSortState m_headSort;
    bool m_bSortedByHeader = false;
    bool m_bIgnoreReadOnlyClick = false;
    bool m_bHasQuery = false;
    bool m_bCanWrite = false;
    QString m_sGridSQL;
    QVariantList m_gridParams;
};

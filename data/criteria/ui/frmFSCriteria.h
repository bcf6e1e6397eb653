#pragma once
// frmFSCriteria: the modal editor of one named filter or sort criterion: its
// name, whether it is the default of its kind, and its rows of conditions
// (filter) or sort keys (sort). The rows write every choice into the
// criterion at once; Cancel (and the close box) puts an edited criterion back
// as it was, OK checks it and puts it into the description's collection.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class classEDS;
class classFSCriteria;
class classFSCriteriaCol;

class frmFSCriteria : public QDialog {
    Q_OBJECT
public:
    explicit frmFSCriteria(classEDS& eds, QWidget* parent = nullptr);
    ~frmFSCriteria() override;

    // Inputs, set before Show.
    int32_t AmIFilterOrSort = 1;
    QString SelectedFS;
    bool bAddNew = false;
    QString AfterName;
    // Outputs: bCanceled after Cancel (or the close box), FSCanceled also after a discarded edit.
    bool bCanceled = false;
    bool FSCanceled = false;

    // Loads the window from the inputs and shows it modally.
    int Show();
    // Loads without showing (the window tests show it themselves).
    void Form_Load();

    // Window controls.
    QLineEdit* txtName = nullptr;
    QGroupBox* fraSettings[2] = {};
    QLabel* lblFSname[2] = {};
    QWidget* picBack = nullptr;
    QWidget* Picture1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label6 = nullptr;
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    QPushButton *cmdHelp = nullptr, *cmdClearFilter = nullptr, *cmdClearSort = nullptr, *cmdOK = nullptr, *cmdCancel = nullptr;
    QCheckBox* chkDefault = nullptr;
    QScrollBar* vscExpr = nullptr;
    QScrollBar* VScroll1 = nullptr;
    bool chkFilterDisable = false;   // never shown: the filter part is stored disabled
    bool chkSortDisable = false;

    struct FilterRow {
        QComboBox *cboLParen, *cboTable, *cboLVal, *cboOps, *cboRVal, *cboRParen, *cboLogical;
    };
    struct SortRow {
        QLabel* lblSortBy;
        QComboBox *cboSortTable, *cboColumn, *cboSortOrder, *cboSortLogical;
    };
    int FilterRowCount() const { return static_cast<int>(m_filterRows.size()); }
    int SortRowCount() const { return static_cast<int>(m_sortRows.size()); }
    const FilterRow& FilterRowAt(int r) const { return m_filterRows.at(static_cast<size_t>(r)); }
    const SortRow& SortRowAt(int r) const { return m_sortRows.at(static_cast<size_t>(r)); }
    classFSCriteria* EditedCriterion() const { return m_oFS.get(); }

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdClearFilter_Click();
    void cmdClearSort_Click();
    void reject() override;
    void done(int r) override;

private:
    void LoadMyResStrings();
    void SetupAllControls();
    bool FSExists(const QString& sName, int32_t nKind) const;
    // Runs a handler or one step of one: an error is reported under
    // "frmFSCriteria::" + sProc and the caller goes on.
    static void Step(const char* sProc, const std::function<void()>& f);
    // False when an entry equals the text, both trimmed (case counts).
    static bool IsNotInTheList(const QString& sText, const QStringList& list);
    bool eventFilter(QObject* o, QEvent* e) override;

    // Filter rows.
    void InitControls(int r);
    void AddControls(int r);
    void PopulateControls();
    void RemoveControls(int r);
    void AddExpr(int r);
    void RemoveExpr(int r);
    void SetScrollBarMax(int m);
    void SetScrollBarAttr(int r);
    void PositionControls(int f);
    void cboTable_Click(int r);
    void cboLVal_Click(int r);
    void cboLogical_Click(int r);
    void cboLParen_GotFocus();
    void FillValues(int r);

    // Sort rows.
    void InitControlsSort(int r);
    void AddControlsSort(int r);
    void PopulateControlsSort();
    void RemoveControlsSort(int r);
    void AddExprSort(int r);
    void RemoveExprSort(int r);
    void SetScrollBarMaxSort(int m);
    void SetScrollBarAttrSort(int r);
    void PositionControlsSort(int f);
    void cboSortTable_Click(int r);
    void cboSortLogical_Click(int r);

    classEDS& m_eds;
    classFSCriteriaCol* m_col = nullptr;
    std::shared_ptr<classFSCriteria> m_oFS;
    bool m_bDefaultClicked = false;
    bool m_bRedirectFocus = false;
    bool m_bChangingLogical = false;
    bool m_bPopulating = false;
    bool m_bDone = false;
    std::vector<FilterRow> m_filterRows;
    std::vector<SortRow> m_sortRows;
};

#pragma once
// frmFilterAndSortList: the modal list of the filter (or sort) criteria of the
// current description, with a preview of the records the selected criterion
// yields together with the default of the other kind; Add, Edit, Delete and
// Set as Default work on the description's collection.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

class QGroupBox;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class classEDS;
class classFSCriteriaCol;
class frmFSCriteria;

class frmFilterAndSortList : public QDialog {
    Q_OBJECT
public:
    explicit frmFilterAndSortList(classEDS& eds, QWidget* parent = nullptr);

    int32_t AmIFilterOrSort = 1;
    // Whether the default criterion of the kind, or its condition or order, changed.
    bool bDefaultChanged() const { return m_bDefaultChanged; }

    // Loads the window for its kind and shows it modally.
    int Show();
    void Form_Load();

    // How the editor is shown (tests answer it themselves).
    using EditorRunner = std::function<int(frmFSCriteria&)>;
    void SetEditorRunner(EditorRunner run) { m_runEditor = std::move(run); }

    QGroupBox* fraInstruction = nullptr;
    QTextEdit* txtInstruction = nullptr;
    QLabel* lblList = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QLabel* lblPreview = nullptr;
    QTreeWidget* ListView2 = nullptr;
    QPushButton *cmdHelp = nullptr, *cmdAddList = nullptr, *cmdDeleteList = nullptr, *cmdEditList = nullptr,
                *cmdSetAsDefault = nullptr, *cmdClose = nullptr;
    QMenu* mnuMyPopup = nullptr;
    QAction *mnuAddNew = nullptr, *mnuEdit = nullptr, *mnuDelete = nullptr, *mnuSetAsDefault = nullptr;

    void cmdAddList_Click();
    void cmdEditList_Click();
    void cmdDeleteList_Click();
    void cmdSetAsDefault_Click();
    void cmdClose_Click();
    void EnableButtons();
    void ShowDataInListView2(const QString& sName);
    void done(int r) override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void LoadMyResStrings();
    void LoadListView();
    void selectRow(int index);
    QString selectedName() const;
    void showPopup(const QPoint& at);

    classEDS& m_eds;
    classFSCriteriaCol* m_col = nullptr;
    EditorRunner m_runEditor;
    bool m_bDefaultChanged = false;
    bool m_bClosed = false;
    bool m_bFilling = false;
    int m_lSelectedIndex = -1;
    QString m_sOrigDefaultName, m_sOrigDefaultWhere, m_sOrigDefaultOrderBy;
};

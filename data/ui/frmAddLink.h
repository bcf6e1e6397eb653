#pragma once
// "Add External Data Source Link": links a column of one selected table to a
// column of the same type in another, with samples of both columns.

#include <QDialog>
#include <QStringList>
#include <functional>

class classEDS;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
namespace AddLinkSample {
struct Sample;
}

class frmAddLink : public QDialog {
    Q_OBJECT
public:
    // Shows the new link in the wizard's link list: the four names and the
    // number of links now held.
    using PositionControlsFn =
        std::function<void(const QString&, const QString&, const QString&, const QString&, int nLinks)>;
    // checkedTables: the wizard's checked tables in list order.
    frmAddLink(classEDS& eds, QStringList checkedTables, PositionControlsFn positionControls, QWidget* parent = nullptr);
    // Shows the dialog modally; true when a link was added.
    static bool ShowAddLink(classEDS& eds, const QStringList& checkedTables, PositionControlsFn positionControls,
                            QWidget* parent = nullptr);

    QGroupBox* fraInstruction = nullptr;
    QPlainTextEdit* txtInstruction = nullptr;
    QGroupBox* fraFrom = nullptr;
    QLabel* lblTableFrom = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* lblColumnFrom = nullptr;
    QComboBox* Combo2 = nullptr;
    QTreeWidget* lvFrom = nullptr;
    QGroupBox* fraTo = nullptr;
    QLabel* lblTableTo = nullptr;
    QComboBox* Combo3 = nullptr;
    QLabel* lblColumnTo = nullptr;
    QComboBox* Combo4 = nullptr;
    QTreeWidget* lvTo = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdAddLink = nullptr;
    QPushButton* cmdCancel = nullptr;

    bool FiledInCombo2(const QString& sFieldName) const;
    bool FiledInCombo4(const QString& sFieldName) const;
    bool LinkAdded() const { return m_bAdded; }

    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();
    void lvFrom_ColumnClick(int nColumn);
    void lvTo_ColumnClick(int nColumn);
    void cmdAddLink_Click();

private:
    void LoadMyResStrings();
    void LoadCombo1();
    void LoadCombo2();
    void LoadCombo3();
    void LoadCombo4();
    void ShowDataInListView1();
    void ShowDataInListView2();
    void showSample(QComboBox* tables, QComboBox* columns, QTreeWidget* lv);
    static void fill(QTreeWidget* lv, const AddLinkSample::Sample& s);

    classEDS& m_eds;
    QStringList m_checkedTables;
    PositionControlsFn m_positionControls;
    bool m_bAdded = false;
};

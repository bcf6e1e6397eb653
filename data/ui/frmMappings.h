#pragma once
// "Object-to-Column Mappings": for every object of the document that takes its
// value from the data source, the column that supplies it. A chosen column is
// written into the object at once; there is no Cancel.

#include "data/MappingsList.h"

#include <QDialog>
#include <QString>

class classAtomCol;
class classEDS;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmMappings : public QDialog {
    Q_OBJECT
public:
    // fields: the columns on offer (a record set's or the source's); eds names
    // their columns; atoms: the document's objects.
    frmMappings(const classEDS* eds, const QList<source::Column>& fields, const QString& sPrettyDBName,
                const QString& sTBLname, classAtomCol& atoms, QWidget* parent = nullptr);
    // Shows the dialog modally over the current document's objects.
    static void ShowMappingsDlg(const classEDS* eds, const QList<source::Column>& fields,
                                const QString& sPrettyDBName, const QString& sTBLname, QWidget* parent = nullptr);

    QLabel* lblHdrFile = nullptr;
    QLabel* lblFile = nullptr;
    QLabel* lblHdrTbl = nullptr;
    QLabel* lblTable = nullptr;
    QGroupBox* fraStuff = nullptr;
    QListWidget* lstBig = nullptr;
    QLabel* lblError = nullptr;
    QGroupBox* fraEdit = nullptr;
    QComboBox* cboTT = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;
    QLabel* pnlSts = nullptr;

    void lstBig_Click();
    void cboTT_Click();
    void cmdOK_Click();
    void reject() override;   // Esc: as OK, with its question

protected:
    void closeEvent(QCloseEvent* e) override;   // the close box closes without the question

private:
    void LoadMyResStrings();
    void FillObjectList(const QString& sName, bool bSelectFirstUnmapped);
    void FillColumnList(const QString& sColumn);
    void EnableColumnEdit(bool bEnable);
    void cmdUpdate_Click();
    void SetStatus(const QString& sText);
    void storePosition();

    MappingsList m_list;
    QString m_sPrettyDBName;
    QString m_sTBLname;
    classAtomCol& m_atoms;
    bool m_bApplyOnClick = true;
    QString m_sSelObjectName;
    bool m_bClosing = false;
};

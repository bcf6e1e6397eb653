#pragma once
// "Create Database Table": the user defines one table (a name and ordered,
// typed columns) for the new, empty database that the wizard has just made.
// OK creates it; Cancel, Esc and the close box delete the new file.

#include "data/CreateDBDefinition.h"

#include <QDialog>
#include <QString>

class classEDS;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmCreateDB : public QDialog {
    Q_OBJECT
public:
    // sDBName: the new database file; the dialog never creates it.
    frmCreateDB(classEDS& eds, const QString& sDBName, QWidget* parent = nullptr);
    // Shows the dialog modally. Sets eds.bCreateNewCanceled (False first);
    // true when the table was created.
    // sShownName: the name the file will have, when it is written under another one.
    static bool ShowCreateDB(classEDS& eds, const QString& sDBName, QWidget* parent = nullptr,
                             const QString& sShownName = {});
    // The file name the dialog shows.
    void SetShownName(const QString& sName);

    QString m_sDBName;

    QGroupBox* fraTable = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtTableName = nullptr;
    QLabel* lblDBName = nullptr;
    QGroupBox* fraField = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtFieldName = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cboDBType = nullptr;
    QPushButton* cmdAdd = nullptr;
    QGroupBox* fraList = nullptr;
    QListWidget* lstFields = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* pnlStsMsg = nullptr;

    void cmdAdd_Click();
    void lstFields_Click();
    void cmdDelete_Click();
    // A drop of the list onto itself at a point of its viewport.
    void lstFields_DragDrop(const QPoint& pos);
    void cmdOK_Click();
    void cmdCancel_Click();
    void reject() override;   // Esc and the close box: Cancel
    const CreateDBDefinition& Definition() const { return m_def; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void LoadMyResStrings();
    void refillList(int nSelect);
    void setButtons();
    void SetStatus(const QString& sHint);

    classEDS& m_eds;
    CreateDBDefinition m_def;
    bool m_bCreated = false;
};

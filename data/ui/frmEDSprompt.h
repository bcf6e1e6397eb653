#pragma once
// "EDS Prompt": asks at print time for the value of a filter condition marked "<Prompt>". The
// list offers the column's values (sorted); OK answers the typed or chosen value, Ignore leaves
// the condition out, Cancel leaves it out and stops the print job. The close box is Ignore.

#include "data/EDSPromptModel.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class classEDS;

class frmEDSprompt : public QDialog {
    Q_OBJECT
public:
    explicit frmEDSprompt(QWidget* parent = nullptr);

    // Set before the window is shown; PromptValue read after it closed.
    QString TableName;
    QString FieldName;
    QString SelectSQL;
    QString PromptValue;

    QLabel* lblEDSPrompt = nullptr;
    QComboBox* cboPromptValue = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdIgnore = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Loads the list from SelectSQL through the description and shows the window modally.
    void Run(classEDS* eds);
    void LoadMyResStrings();
    void Form_Load(classEDS* eds);

    void cmdClose_Click();
    void cmdIgnore_Click();
    void cmdCancel_Click();

    // Installs the window as the program's print-time prompt (parent: the main window).
    static void Install(QWidget* parent);
    static void Uninstall();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QList<EDSPromptModel::Entry> m_entries;
    bool m_bAnswered = false;
};

#pragma once
// "ODBC Options": whether names are bracketed in statements for an ODBC
// source. Each change goes into the data-source description at once; Cancel
// puts back what the dialog found.

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class classEDS;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmAdvanced : public QDialog {
    Q_OBJECT
public:
    explicit frmAdvanced(classEDS& eds, QWidget* parent = nullptr);
    // Shows the dialog modally over the wizard.
    static void ShowODBCOptions(classEDS& eds, QWidget* parent = nullptr);

    QGroupBox* FraODBCOptions = nullptr;
    std::array<QRadioButton*, 3> optODBC{};
    QLineEdit* txtODBCCharacters = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void optODBC_Click(int nIndex);
    void cmdCancel_Click();
    void reject() override;   // Esc: Cancel

protected:
    void closeEvent(QCloseEvent* e) override;   // the close box keeps the edits, as OK

private:
    void LoadMyResStrings();
    void finish();
    classEDS& m_eds;
    QString m_sOrigCharacters;
    int32_t m_nOrigOption = 0;
    bool m_bCanceled = false;
};

#pragma once
// "Specify Delimiter": comma, tab, space, semicolon or one other character
// for a delimited text table.

#include <QDialog>
#include <QString>
#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmTxtDelim : public QDialog {
    Q_OBJECT
public:
    // sDelim: the current delimiter ("" counts as ",").
    explicit frmTxtDelim(const QString& sDelim, QWidget* parent = nullptr);
    // Asks for a delimiter; true and sDelim set when the user confirmed with OK.
    static bool AskDelimiter(QString& sDelim, QWidget* parent = nullptr);

    QString m_sDelim;
    bool m_bOkSelected = false;

    QGroupBox* fraDelim = nullptr;
    std::array<QRadioButton*, 5> optDelim{};
    QLineEdit* txtOther = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void optDelim_Click(int nIndex);
    void cmdOK_Click();
    void cmdCancel_Click();
    void reject() override;   // Esc

private:
    void LoadMyResStrings();
    bool m_bLoaded = false;
};

#pragma once
// "Select Devezor Mask Pattern": the patterns of one symbology from BCmaskPatterns.txt; Select
// gives the (editable) mask back, every other way out gives an empty text.

#include "design/BCmaskPatterns.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmBCmaskPattern : public QDialog {
    Q_OBJECT
public:
    explicit frmBCmaskPattern(QWidget* parent = nullptr);

    int16_t nBcSym = 0;
    QString sMask;
    // The pattern file (the program folder's by default).
    QString sFile;

    QLabel *lblAI = nullptr, *lblDescription = nullptr, *lblFormat = nullptr, *lblFormatV = nullptr, *lblMask = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* txtMask = nullptr;
    QPushButton *cmdSelect = nullptr, *cmdCancel = nullptr;

    // Reads the section of nBcSym and lists it; the opener calls it once nBcSym is set.
    void Form_Load();

protected:
    void reject() override;

private:
    void List1_Click();
    void cmdSelect_Click();

    QList<BCmaskPatterns::Pattern> m_asPatterns;
    int m_nPatternCount = 0;
};

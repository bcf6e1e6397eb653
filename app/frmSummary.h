#pragma once
// The summary window: everything the program knows about the current label and its
// surroundings as plain text, short or detailed, to copy to the clipboard for support.

#include <QDialog>
#include <functional>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

class frmSummary : public QDialog {
    Q_OBJECT
public:
    // The summary text for a details flag (default: the current label's, with the database
    // engine's report).
    using Builder = std::function<QString(bool bDetails)>;
    explicit frmSummary(QWidget* parent = nullptr, Builder builder = {});
    // The current label's summary (a blank label's while no label window is current).
    static QString CurrentSummary(bool bDetails);

    const QString& m_sSummary() const { return m_summary; }

    QPlainTextEdit* txtSum = nullptr;
    QCheckBox* chkDetails = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdClose = nullptr;

    void Refresh(bool bDetails);
    void chkDetails_Click();
    void cmdCopy_Click();

private:
    Builder m_builder;
    QString m_summary;
};

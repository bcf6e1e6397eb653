#pragma once
// The example browser: the examples of the metadata file sorted by name, the chosen one's
// thumbnail and description; Open returns its file name.

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class classEXPList;

class frmShwExamp : public QDialog {
    Q_OBJECT
public:
    // The result codes of m_nRC.
    enum : int32_t { kNone = 0, kOpen = 1, kCancel = 2 };

    // list: the program-wide example list (read once per run).
    explicit frmShwExamp(classEXPList& list, QWidget* parent = nullptr);

    int32_t m_nRC = kCancel;
    QString m_sExampFile;

    QLabel* Label1 = nullptr;
    QListWidget* lstFiles = nullptr;
    QGroupBox* fraPreview = nullptr;
    QLabel* imgPreview = nullptr;
    QLabel* lblPreviewNotAvail = nullptr;
    QGroupBox* fraDesc = nullptr;
    QPlainTextEdit* txtDesc = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QTimer* tmrLoad = nullptr;

    void tmrLoad_Timer();
    void lstFiles_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void txtDesc_Change();
    // Fills the list from the metadata (the "no records" message when there is none).
    void FillList();
    // Shows the thumbnail of an example file, or "Preview Not Available".
    void ShowPreview(const QString& sFileName);

private:
    classEXPList& m_list;
    QString m_sDesc;
    bool m_bWriting = false;
};

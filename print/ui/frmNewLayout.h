#pragma once
// The New Layout dialog: the family (picked or typed) and type of a new label stock. Its answer
// travels in the layout's NewFamily, NewType and NewDesc ("-" for all three on Cancel).

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class classLayout;

class frmNewLayout : public QDialog {
    Q_OBJECT
public:
    explicit frmNewLayout(QWidget* parent = nullptr);

    QGroupBox* fraLayout = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QComboBox* cboFamily = nullptr;
    QLineEdit* txtType = nullptr;
    QLineEdit* txtDesc = nullptr;
    QPushButton *cmdOk = nullptr, *cmdCancel = nullptr;

    // Keeps the layout and empties its three answers.
    void LoadInit(classLayout& theclass);
    // Shows the dialog modally with the families offered and one selected; it sets the layout's
    // three answers.
    static void Show(classLayout& theclass, const QStringList& families, int selected);

private:
    void cmdOK_Click();
    void cmdCancel_Click();
    void reject() override { cmdCancel_Click(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

    classLayout* m_theclass = nullptr;
};

#pragma once
// The draw-error dialog: the message, an optional don't-show box and the
// buttons Ignore, Ignore To All and Abort, or one OK button.

#include "core/DrawErrorDialog.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class frmErrDraw : public QDialog {
    Q_OBJECT
public:
    explicit frmErrDraw(const DrawErrorRequest& req, QWidget* parent = nullptr);

    // The result after the dialog closed: 1 Ignore, 2 Ignore To All, 3 Abort.
    int16_t m_nResult = DrawErrorDialog::kIgnore;

    QLabel* lblMsg = nullptr;
    QCheckBox* chkDontShow = nullptr;
    QPushButton* cmdIgnore = nullptr;
    QPushButton* cmdIgnoreAll = nullptr;
    QPushButton* cmdAbort = nullptr;
    QPushButton* cmdOK = nullptr;

    static QString DontShowText();

private:
    void finish(int16_t nButton);
    void cmdIgnore_Click();
    void cmdIgnoreAll_Click();
    void cmdAbort_Click();
    void cmdOK_Click();

    int16_t m_nButtonType;
};

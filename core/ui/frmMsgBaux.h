#pragma once
// A message with OK, or Yes and No, and an optional check box.

#include "core/MsgBaux_Bas.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class frmMsgBaux : public QDialog {
    Q_OBJECT
public:
    explicit frmMsgBaux(const MsgBauxRequest& req, QWidget* parent = nullptr);

    MsgBauxResult m_result;

    QLabel* lblMsg = nullptr;
    QCheckBox* chkBox = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;

private:
    void finish(int16_t nButton);
};

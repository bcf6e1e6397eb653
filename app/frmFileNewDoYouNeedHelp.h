#pragma once
// File New's question "Do you need assistance?": Yes runs the label wizard on the new label, No
// makes a blank one, Cancel makes nothing; the box stops the question for later.

#include "core/mod_FileNewDoYouNeedHelp.h"

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;

class frmFileNewDoYouNeedHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmFileNewDoYouNeedHelp(QWidget* parent = nullptr);

    // vbYes, vbNo or vbCancel (vbCancel from the moment the dialog loads).
    int16_t ResponseYesNoCancel() const { return m_nResponse; }

    QLabel* Picture = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;
    QPushButton* cmdCancel = nullptr;
    QCheckBox* chkDontAskMe = nullptr;

    void cmdYes_Click();
    void cmdNo_Click();
    void cmdCancel_Click();
    // Esc and the close button answer Cancel.
    void reject() override;

    // Shows the dialog modally (mod_FileNewDoYouNeedHelp's question window).
    static mod_FileNewDoYouNeedHelp::Response Ask();

private:
    int16_t m_nResponse = 2;
};

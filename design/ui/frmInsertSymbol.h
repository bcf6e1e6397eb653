#pragma once
// The Insert Character dialog: the characters a symbology (or plain text, 50) accepts, as the
// encoder shows them; the chosen character's code goes back to the caller.

#include <QDialog>

class QGroupBox;
class QListWidget;
class QPushButton;

class frmInsertSymbol : public QDialog {
    Q_OBJECT
public:
    explicit frmInsertSymbol(QWidget* parent = nullptr);

    int16_t nSymbology = 50;
    int16_t nReturnedAscii = 0;
    bool bOkSelected = false;

    QGroupBox* fraSym = nullptr;
    QListWidget* lstSymbol = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
};

namespace InsertSymbol {
// Shows the dialog; True with the chosen code in nCode, False (nCode unchanged) when cancelled.
bool PickSymbol(int16_t nSymbology, int16_t& nCode, QWidget* parent = nullptr);
}

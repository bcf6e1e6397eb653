#pragma once
// "Generic Printer Driver Setup": moves office printers between the office
// printers and the generic text-only printers (raw spooler targets).

#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class classPBoss;

class frmGenMap : public QDialog {
    Q_OBJECT
public:
    explicit frmGenMap(classPBoss& boss, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* lstWinPtrs = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* lstGTO = nullptr;
    QPushButton* cmdOK = nullptr;
    QLabel* SSPanel1 = nullptr;

    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdOK_Click() { hide(); accept(); }

private:
    void fillLists();
    void move(QListWidget* from, bool toGeneric, const char* handler);
    classPBoss& m_boss;
};

namespace GenMapWindow {
// The mapping dialog of classPBoss::GenMap, modal.
void Show(classPBoss& boss);
}

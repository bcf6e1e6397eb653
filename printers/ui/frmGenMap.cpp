/*
 * Lets the user sort printers into two lists, Windows printers and generic text-only ones. The
 * lists hold no state of their own: fillLists() reads both from classPBoss, and a move tells
 * classPBoss about the change and then reads them again. Each move is passed on at the click, so
 * OK merely closes the window and closing it any other way takes nothing back.
 */
#include "printers/ui/frmGenMap.h"

#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "print/classPrinterMDI.h"
#include "printers/classPBoss.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
// Twips to pixels at 15 twips per pixel.
int px(int twips) { return twips / 15; }
}

frmGenMap::frmGenMap(classPBoss& boss, QWidget* parent) : QDialog(parent), m_boss(boss)
{
    setObjectName(QStringLiteral("frmGenMap"));
    setWindowTitle(QStringLiteral("Generic Printer Driver Setup"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Positions are given in twips and divided by 15 with the remainder dropped: 5340 by 3615
    // becomes 356 by 241 pixels.
    setFixedSize(px(5340), px(3615));
    auto place = [](QWidget* w, const char* name, int l, int t, int wd, int h) {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(px(l), px(t), px(wd), px(h));
    };
    Label1 = new QLabel(
        QStringLiteral("To spool a print job to Thermal Printers, the Generic / Text Only drivers must be identified"), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    place(Label1, "Label1", 120, 45, 5055, 450);
    // Widgets inside the frame are placed from its corner, not the window's: cmdAdd at 2310 twips
    // is 154 pixels into the frame.
    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    place(Frame1, "Frame1", 105, 525, 5160, 2325);
    lstWinPtrs = new QListWidget(Frame1);
    place(lstWinPtrs, "lstWinPtrs", 210, 420, 1905, 1815);
    Label2 = new QLabel(QStringLiteral("&Windows Printers"), Frame1);
    place(Label2, "Label2", 525, 210, 1600, 200);
    // The buddy makes the caption's Alt key move the focus to the list.
    Label2->setBuddy(lstWinPtrs);
    cmdAdd = new QPushButton(QStringLiteral("&>>"), Frame1);
    place(cmdAdd, "cmdAdd", 2310, 840, 540, 315);
    cmdRemove = new QPushButton(QStringLiteral("&<<"), Frame1);
    place(cmdRemove, "cmdRemove", 2310, 1365, 540, 315);
    lstGTO = new QListWidget(Frame1);
    place(lstGTO, "lstGTO", 3045, 420, 1905, 1815);
    Label3 = new QLabel(QStringLiteral("&Generic / Text Only Printers"), Frame1);
    place(Label3, "Label3", 2655, 210, 2475, 200);
    Label3->setBuddy(lstGTO);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    place(cmdOK, "cmdOK", 4200, 2895, 1045, 315);
    SSPanel1 = new QLabel(this);
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Sunken);
    place(SSPanel1, "SSPanel1", 0, 3240, 5340, 375);

    connect(cmdAdd, &QPushButton::clicked, this, &frmGenMap::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmGenMap::cmdRemove_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmGenMap::cmdOK_Click);

    if (QWidget* main = QApplication::activeWindow())
        setWindowIcon(main->windowIcon());
    CommonForm::CenterForm(this);
    fillLists();
}

// Clearing also drops the selection, so the user has to pick an item again after each move. Every
// item carries the number from classPBoss that move() hands back to it.
void frmGenMap::fillLists()
{
    auto fill = [this](QListWidget* l, int16_t kind) {
        l->clear();
        QList<PBossListItem> items;
        m_boss.Fill_PrintersListBox(items, kind);
        for (const PBossListItem& i : items) {
            auto* it = new QListWidgetItem(i.text, l);
            it->setData(Qt::UserRole, i.data);
        }
    };
    fill(lstWinPtrs, kPRN_Win);
    fill(lstGTO, kPRN_GenericText);
}

// Within this class the name hides QWidget::move(), which has to be called with its class name.
void frmGenMap::move(QListWidget* from, bool toGeneric, const char* handler)
{
    try {
        // The order of the tests protects against a missing current item. An item can also be
        // current without being selected, and then nothing is moved.
        if (from->count() > 0 && from->currentItem() && from->currentItem()->isSelected())
            m_boss.MapGeneric(toGeneric, int16_t(from->currentItem()->data(Qt::UserRole).toInt()));
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmGenMap::") + QString::fromLatin1(handler),
                                       TraceErr::FromCurrentException());
    }
    // Runs after a failure too, so the lists show what classPBoss really holds.
    fillLists();
}

void frmGenMap::cmdAdd_Click() { move(lstWinPtrs, true, "cmdAdd_Click"); }
void frmGenMap::cmdRemove_Click() { move(lstGTO, false, "cmdRemove_Click"); }

void GenMapWindow::Show(classPBoss& boss)
{
    frmGenMap dlg(boss, QApplication::activeWindow());
    dlg.exec();
}

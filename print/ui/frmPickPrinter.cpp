/*
 * Lets the user replace a printer that is not available by one from the list of classPBoss. Pick
 * copies the name and location into the dialog, Form_Load fills the list with them as the wanted
 * selection, and exec waits for cmdOK_Click, which puts the choice into sName and sLoc for Pick to
 * hand back. A command-line print skips the dialog and takes the default printer. Form_Load also
 * sets an override pointer, which has to be taken off once, on OK or at the latest in the
 * destructor.
 */
#include "print/ui/frmPickPrinter.h"

#include "core/CmdLineValues.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "print/ui/PrintWindows.h"
#include "printers/classPBoss.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {
const QString kForm = QStringLiteral("frmPickPrinter::");

void report(const char* where)
{
    classTrace::Current().SysError(kForm + QString::fromLatin1(where), TraceErr::FromCurrentException());
}
}

frmPickPrinter::frmPickPrinter(classPBoss& boss, QWidget* parent) : QDialog(parent), m_boss(boss)
{
    setObjectName(QStringLiteral("frmPickPrinter"));
    // A fixed frame with a title and no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* top = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFixedWidth(4050 / 15);
    cboPrinters = new QComboBox(this);
    cboPrinters->setObjectName(QStringLiteral("cboPrinters"));
    cboPrinters->setEditable(false);
    cmdOk = new QPushButton(this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdOk->setAutoDefault(true);
    top->addWidget(Label1);
    top->addWidget(cboPrinters);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdOk);
    top->addLayout(b);
    // The window follows its size hint, so it grows with the message that Pick sets after
    // Form_Load.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdOk, &QPushButton::clicked, this, &frmPickPrinter::cmdOK_Click);
}

frmPickPrinter::~frmPickPrinter() { restorePointer(); }

void frmPickPrinter::restorePointer()
{
    // Override pointers form a stack, so a second restore would take off one set elsewhere.
    // Clearing the flag while reading it lets both OK and the destructor call this.
    if (std::exchange(m_bPointerSet, false))
        QGuiApplication::restoreOverrideCursor();
}

QString frmPickPrinter::Message(const QString& name, const QString& loc)
{
    return g_objPtResource.ID_CLS_PBOSS_PRINTER_NOT_AVAILABLE() + QStringLiteral(" (") + name + QStringLiteral(", ") +
           loc + QStringLiteral(")\r\n") + g_objPtResource.ID_CLS_PBOSS_SELECT_ANOTHER();
}

void frmPickPrinter::Form_Load()
{
    try {
        cmdOk->setText(g_objPtResource.ID_BTN_OK());
        setWindowTitle(g_objPtResource.ID_frmPickPrinter_Title());
        setProperty("HelpContextID", 25);
        PrintWindows::TakeMainIcon(this);
        if (!m_bPointerSet) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
            m_bPointerSet = true;
        }
        CommonForm::CenterForm(this);
        QList<PBossListItem> items;
        const int16_t sel = m_boss.FillPrinters_cbo(items, sName + sLoc, true);
        cboPrinters->clear();
        for (const PBossListItem& i : items)
            cboPrinters->addItem(i.text, int(i.data));
        // A negative sel picks the first row. With an empty list the index stays -1, which
        // cmdOK_Click turns into an empty name and location.
        cboPrinters->setCurrentIndex(sel < 0 ? 0 : sel);
    } catch (...) {
        report("Form_Load");
    }
}

void frmPickPrinter::cmdOK_Click()
{
    try {
        sName = cboPrinters->currentText();
        if (cboPrinters->currentIndex() < 0) {
            sName.clear();
            sLoc.clear();
        } else {
            const int16_t pos = int16_t(cboPrinters->currentData().toInt());
            sName = m_boss.GetName(pos);
            sLoc = m_boss.GetLoc(pos);
        }
    } catch (...) {
        report("cmdOK_Click");
    }
    // These steps stand outside the try block, so OK still closes the dialog when looking up the
    // printer throws.
    restorePointer();
    hide();
    done(QDialog::Accepted);
}

void frmPickPrinter::closeEvent(QCloseEvent* event) { event->ignore(); }

void frmPickPrinter::Pick(classPBoss& boss, QString& name, QString& loc)
{
    if (g_bCmdLinePrinting) {
        // Nobody to ask: the label opens on the default printer, and its job fails.
        classTrace::Current().Log(QStringLiteral("classPBoss::PickAnother() ") + name + QStringLiteral(", ") + loc +
                                  QStringLiteral(" is not available: the label opens with the default printer and "
                                                 "nothing prints"));
        boss.GetDefPrinter(name, loc);
        return;
    }
    frmPickPrinter dlg(boss, QApplication::activeWindow());
    dlg.sName = name;
    dlg.sLoc = loc;
    dlg.Form_Load();
    // name and loc still hold the printer that was not found, since the dialog works on its own
    // copies until exec returns.
    dlg.Label1->setText(Message(name, loc));
    dlg.exec();
    name = dlg.sName;
    loc = dlg.sLoc;
}

#include "printers/ui/frmDebugEPL.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "platform/DialogService.h"
#include "printers/epl/classEPL.h"
#include "printers/ui/ThermalSettingsUi.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kForm = QStringLiteral("frmDebugEPL::");

void fill(QComboBox* c, const classEPL::ChoiceList& items, int sel)
{
    c->clear();
    for (const PBossListItem& i : items)
        c->addItem(i.text, int(i.data));
    c->setCurrentIndex(sel);
}
}

frmDebugEPL::frmDebugEPL(classEPL& epl, QWidget* parent) : QDialog(parent), m_epl(epl)
{
    setObjectName(QStringLiteral("frmDebugEPL"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);
    lblPrinter = new QLabel(this);
    lblPrinter->setObjectName(QStringLiteral("lblPrinter"));
    lblPort = new QLabel(this);
    lblPort->setObjectName(QStringLiteral("lblPort"));
    top->addWidget(lblPrinter);
    top->addWidget(lblPort);
    auto* middle = new QHBoxLayout;
    auto* dump = new QGroupBox(QStringLiteral("Dump Info to Printer"), this);
    auto* dumpL = new QVBoxLayout(dump);
    auto command = [&](int i, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text), dump);
        b->setObjectName(QStringLiteral("cmdCommand(%1)").arg(i));
        dumpL->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdCommand_Click(i); });
        return b;
    };
    cmdCommand0 = command(0, "Print Graphics Info");
    cmdCommand5 = command(5, "Print Form Info");
    cmdCommand12 = command(12, "Print Soft Font Info");
    dumpL->addStretch();
    middle->addWidget(dump);
    auto* right = new QVBoxLayout;
    auto* status = new QGroupBox(QStringLiteral("Status"), this);
    auto* statusL = new QVBoxLayout(status);
    lblSts = new QLabel(status);
    lblSts->setObjectName(QStringLiteral("lblSts"));
    statusL->addWidget(lblSts);
    right->addWidget(status);
    auto* backdoor = new QGroupBox(QStringLiteral("Backdoor Software Settings"), this);
    auto* b = new QVBoxLayout(backdoor);
    b->addWidget(new QLabel(QStringLiteral("Clear Image Buffer Between Each Printed Label :"), backdoor));
    cboClearImageEachLabel = new QComboBox(backdoor);
    cboClearImageEachLabel->setObjectName(QStringLiteral("cboClearImageEachLabel"));
    b->addWidget(cboClearImageEachLabel);
    for (int i = 0; i < 2; ++i) {
        auto* sep = new QFrame(backdoor);
        sep->setFrameShape(QFrame::HLine);
        sep->setFrameShadow(QFrame::Sunken);
        b->addWidget(sep);
    }
    lblUSS = new QLabel(QStringLiteral("User Setup String (USS) :"), backdoor);
    lblUSS->setObjectName(QStringLiteral("lblUSS"));
    txtUSS = new QLineEdit(backdoor);
    txtUSS->setObjectName(QStringLiteral("txtUSS"));
    b->addWidget(lblUSS);
    b->addWidget(txtUSS);
    b->addWidget(new QLabel(QStringLiteral("Apply USS after command :"), backdoor));
    cboApplyUSS = new QComboBox(backdoor);
    cboApplyUSS->setObjectName(QStringLiteral("cboApplyUSS"));
    b->addWidget(cboApplyUSS);
    right->addWidget(backdoor);
    middle->addLayout(right);
    top->addLayout(middle);
    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    top->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdOK, &QPushButton::clicked, this, &frmDebugEPL::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    ThermalSettingsUi::SelectAllOnFocus(this);
    // Loading: each step on its own.
    guard("Form_load", [this] {
        if (QWidget* main = QApplication::activeWindow())
            setWindowIcon(main->windowIcon());
    });
    guard("Form_load", [this] { CommonForm::CenterForm(this); });
    guard("Form_load", [this] {
        classEPL::ChoiceList l;
        const int sel = m_epl.Fill_nClearImageEachLabel_cbo(l);
        fill(cboClearImageEachLabel, l, sel);
    });
    guard("Form_load", [this] {
        classEPL::ChoiceList l;
        const int sel = m_epl.Fill_nApplyUSS_cbo(l);
        fill(cboApplyUSS, l, sel);
    });
    guard("Form_load", [this] { txtUSS->setText(m_epl.sUSS()); });
    guard("Form_load", [this] { setWindowTitle(QStringLiteral("EPL Debug Tools - ") + m_epl.sFeaturesVer()); });
    guard("Form_load", [this] { lblPrinter->setText(QStringLiteral("Printer : ") + m_epl.sPreenterName()); });
    guard("Form_load", [this] { lblPort->setText(m_epl.sDisp_PrinterLoc()); });
    guard("Form_load", [this] { ShowStatus(QStringLiteral("Idle")); });
}

void frmDebugEPL::guard(const char* handler, const std::function<void()>& body)
{
    ThermalSettingsUi::Guard(kForm, handler, body);
}

void frmDebugEPL::ShowStatus(const QString& sText)
{
    lblSts->setText(sText);
    lblSts->repaint();
}

void frmDebugEPL::cmdCommand_Click(int nIndex)
{
    guard("cmdCommand_Click", [] { QApplication::setOverrideCursor(Qt::WaitCursor); });
    guard("cmdCommand_Click", [this] { ShowStatus(QStringLiteral("Busy...")); });
    guard("cmdCommand_Click", [this, nIndex] {
        switch (nIndex) {
        case 0: m_epl.DumpGraphicsInfo(); break;
        case 5: m_epl.DumpFormInfo(); break;
        case 12: m_epl.DumpFontInfo(); break;
        default: break;
        }
    });
    guard("cmdCommand_Click", [this] { ShowStatus(QStringLiteral("Idle")); });
    guard("cmdCommand_Click", [] { QApplication::restoreOverrideCursor(); });
}

void frmDebugEPL::cmdOK_Click()
{
    bool stop = false;
    guard("cmdOK_Click", [this, &stop] {
        if (txtUSS->text().isEmpty())
            return;
        QString caption = lblUSS->text();
        caption.chop(1);
        const int answer = DialogService::Current().MsgBox(
            QStringLiteral("Just double checking, but are you sure that you want to set \r\nthe '") + caption +
                QStringLiteral("' property to the value of :\r\n\r\n") + txtUSS->text(),
            Vb::vbYesNo, AppInfo::ProgramTitle());
        if (answer == Vb::vbNo) {
            txtUSS->setFocus();
            txtUSS->selectAll();
            stop = true;
        }
    });
    if (stop)
        return;
    guard("cmdOK_Click", [this] { m_epl.SetClearImageEachLabel(int16_t(cboClearImageEachLabel->currentData().toInt())); });
    guard("cmdOK_Click", [this] { m_epl.SetApplyUSS(int16_t(cboApplyUSS->currentData().toInt())); });
    guard("cmdOK_Click", [this] { m_epl.SetUSS(txtUSS->text()); });
    accept();
}

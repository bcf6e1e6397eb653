/*
 * Shows and edits how the printer's memory is divided, working straight on the classEPL object it
 * was given by reference. The constructor builds the widgets, connects them and then loads texts
 * and figures, in that order, because loading the total relies on its change signal to fill in the
 * recommended figures. Typing a new total refreshes those recommendations but never touches the
 * three partition boxes. OK goes through ValidateAndStore() and then sends the division; the
 * dialog closes only if both succeed. The dialog's own handlers run their bodies through guard(),
 * which adds the form name for error reports.
 */
#include "printers/ui/frmEPLMemory.h"

#include "core/AppInfo.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/epl/classEPL.h"
#include "printers/ui/ThermalSettingsUi.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kForm = QStringLiteral("frmEPLMemory::");

// The parent given here owns the new widget and deletes it, so nothing in this dialog is freed by
// hand.
template <class W>
W* make(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
}

frmEPLMemory::frmEPLMemory(classEPL& epl, QWidget* parent) : QDialog(parent), m_localEPL(epl)
{
    setObjectName(QStringLiteral("frmEPLMemory"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const classPtResource& r = g_objPtResource;
    auto* top = new QVBoxLayout(this);
    fraStuff = make<QGroupBox>(this, "fraStuff");
    auto* stuff = new QVBoxLayout(fraStuff);
    fraTotal = make<QGroupBox>(fraStuff, "fraTotal");
    auto* total = new QHBoxLayout(fraTotal);
    lblMemTotal = make<QLabel>(fraTotal, "lblMemTotal");
    txtMemTotal = make<QLineEdit>(fraTotal, "txtMemTotal");
    txtMemTotal->setAlignment(Qt::AlignCenter);
    Label1 = make<QLabel>(fraTotal, "Label1");
    total->addWidget(lblMemTotal);
    total->addWidget(txtMemTotal);
    total->addWidget(Label1);
    stuff->addWidget(fraTotal);
    fraPartitions = make<QGroupBox>(fraStuff, "fraPartitions");
    auto* grid = new QGridLayout(fraPartitions);
    lblImageHdr = make<QLabel>(fraPartitions, "lblImageHdr");
    lblFormsHdr = make<QLabel>(fraPartitions, "lblFormsHdr");
    lblGraphicsHdr = make<QLabel>(fraPartitions, "lblGraphicsHdr");
    txtImage = make<QLineEdit>(fraPartitions, "txtImage");
    txtForms = make<QLineEdit>(fraPartitions, "txtForms");
    txtGraphics = make<QLineEdit>(fraPartitions, "txtGraphics");
    Label2 = make<QLabel>(fraPartitions, "Label2");
    QFont underlined = Label2->font();
    underlined.setUnderline(true);
    Label2->setFont(underlined);
    lblImage = make<QLabel>(fraPartitions, "lblImage");
    lblForms = make<QLabel>(fraPartitions, "lblForms");
    lblGraphics = make<QLabel>(fraPartitions, "lblGraphics");
    grid->addWidget(Label2, 0, 2);
    QLabel* hdrs[] = {lblImageHdr, lblFormsHdr, lblGraphicsHdr};
    QLineEdit* boxes[] = {txtImage, txtForms, txtGraphics};
    QLabel* recs[] = {lblImage, lblForms, lblGraphics};
    // The three arrays run in parallel: row i + 1 holds caption, edit box and recommended figure
    // of one partition. Row 0 is left to the underlined heading above the third column.
    for (int i = 0; i < 3; ++i) {
        boxes[i]->setAlignment(Qt::AlignCenter);
        grid->addWidget(hdrs[i], i + 1, 0);
        grid->addWidget(boxes[i], i + 1, 1);
        grid->addWidget(recs[i], i + 1, 2);
    }
    stuff->addWidget(fraPartitions);
    top->addWidget(fraStuff);
    auto* buttons = new QHBoxLayout;
    cmdDump = make<QPushButton>(this, "cmdDump");
    cmdOK = make<QPushButton>(this, "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = make<QPushButton>(this, "cmdCancel");
    cmdHelp = make<QPushButton>(this, "cmdHelp");
    buttons->addWidget(cmdDump);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    top->addLayout(buttons);
    // The window follows the size its layout asks for, so captions set later in the constructor
    // still fit although the user can't resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &frmEPLMemory::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDump, &QPushButton::clicked, this, &frmEPLMemory::cmdDump_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmEPLMemory::cmdHelp_Click);
    // textChanged also fires for setText(), which textEdited would not do. The loading step
    // depends on this to get its first recommendations.
    connect(txtMemTotal, &QLineEdit::textChanged, this,
            [this] { guard("txtMemTotal_Change", [this] { ShowRecommended(false); }); });

    ThermalSettingsUi::SelectAllOnFocus(this);
    guard("Form_Load", [&] {
        if (QWidget* main = QApplication::activeWindow())
            setWindowIcon(main->windowIcon());
        CommonForm::SetHelpContext(this, 46);
        setWindowTitle(QStringLiteral("'") + m_localEPL.sPreenterName() + QStringLiteral("'"));
        fraStuff->setTitle(NWP_BAS::GetPLangName(m_localEPL.nNWPClassID()) + r.ID_EXTRA_String82());
        lblMemTotal->setText(r.ID_EXTRA_String107());
        Label1->setText(r.ID_EXTRA_String108());
        fraPartitions->setTitle(r.ID_EXTRA_String109() + QStringLiteral(" (") + r.ID_EXTRA_String108() + QStringLiteral(")"));
        Label2->setText(r.ID_EXTRA_String110());
        lblImageHdr->setText(r.ID_EXTRA_String111());
        lblFormsHdr->setText(r.ID_EXTRA_String112());
        lblGraphicsHdr->setText(r.ID_EXTRA_String113());
        cmdCancel->setText(r.ID_BTN_CANCEL());
        cmdOK->setText(r.ID_BTN_OK());
        cmdHelp->setText(r.ID_BTN_HELP());
        cmdDump->setText(r.ID_EXTRA_String114());
        txtImage->setText(QString::number(m_localEPL.nMemImage()));
        txtForms->setText(QString::number(m_localEPL.nMemForms()));
        txtGraphics->setText(QString::number(m_localEPL.nMemGraphics()));
        ShowRecommended(true);
        CommonForm::CenterForm(this);
    });
}

void frmEPLMemory::guard(const char* handler, const std::function<void()>& body)
{
    ThermalSettingsUi::Guard(kForm, handler, body);
}

void frmEPLMemory::ShowRecommended(bool bLoadTotal)
{
    if (bLoadTotal) {
        // The box is still empty when the constructor comes here, so any number counts as a change
        // and the handler calls this method again with false. Returning at once avoids working out
        // the figures twice.
        txtMemTotal->setText(QString::number(m_localEPL.nMemTotal()));   // runs the change handler
        return;
    }
    // An empty box reads as 0. A total above 32767 makes CInt throw before any label is set, so
    // the three labels keep their former figures and the error goes to guard().
    const int16_t total = Vb::CInt(Vb::Val(txtMemTotal->text()));
    lblImage->setText(QString::number(m_localEPL.nAutoMemImage(total)));
    lblForms->setText(QString::number(classEPL::nAutoMemForms(total)));
    lblGraphics->setText(m_localEPL.sAutoMemGraphics(total));
}

// Returns true only when all four values passed and were stored. The boxes are tested in table
// order and the first bad one stops the run with a message, the focus and its text selected,
// leaving the printer object untouched. The lowest accepted values are 1, 0, 1 and 128: an empty
// box reads as 0, which passes for the forms partition and is refused for the others.
bool frmEPLMemory::ValidateAndStore()
{
    // Every value is read as the whole number it will be stored as, all
    // before anything is stored.
    struct Check {
        QLineEdit* box;
        QLabel* title;
        int16_t min;
        QString tail;
        int16_t value = 0;
    };
    const classPtResource& r = g_objPtResource;
    Check checks[] = {
        {txtImage, lblImageHdr, 1, r.ID_EXTRA_String115()},
        {txtForms, lblFormsHdr, 0, r.ID_EXTRA_String116()},
        {txtGraphics, lblGraphicsHdr, 1, r.ID_EXTRA_String115()},
        {txtMemTotal, lblMemTotal, 128, r.ID_EXTRA_String117()},
    };
    // Taken by reference, because the converted value has to stay in the table for the setters
    // below.
    for (Check& c : checks) {
        bool ok = true;
        try {
            c.value = Vb::CInt(Vb::Val(c.box->text()));
        } catch (const VbError&) {
            ok = false;   // beyond a 16-bit whole number
        }
        if (!ok || c.value < c.min) {
            DialogService::Current().MsgBox(c.title->text() + c.tail, Vb::vbOKOnly, AppInfo::ProgramTitle());
            c.box->setFocus();
            c.box->selectAll();
            return false;
        }
    }
    // The indices follow the row order of the table above; moving a row means changing them here
    // too.
    m_localEPL.SetMemImage(checks[0].value);
    m_localEPL.SetMemForms(checks[1].value);
    m_localEPL.SetMemGraphics(checks[2].value);
    m_localEPL.SetMemTotal(checks[3].value);
    return true;
}

void frmEPLMemory::cmdOK_Click()
{
    guard("cmdOK_Click", [this] {
        // The values are stored before the printer is addressed. When sending reports false, the
        // dialog stays open for another try but the stored values are not taken back, not even by
        // Cancel.
        if (!ValidateAndStore())
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool sent = m_localEPL.SetMemoryAlloc();
        QApplication::restoreOverrideCursor();
        if (sent)
            accept();
    });
}

void frmEPLMemory::cmdDump_Click()
{
    // Nothing is stored first, so figures typed but not yet confirmed with OK play no part in the
    // dump.
    guard("cmdDump_Click", [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_localEPL.DumpPrinterConfig();
        QApplication::restoreOverrideCursor();
    });
}

void frmEPLMemory::cmdHelp_Click() { guard("cmdHelp_Click", [] { Globals2::ShowHelpDlgID(46); }); }

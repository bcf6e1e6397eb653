/*
 * Lets the user edit the settings of one print queue: paper, size, orientation, copies, source and
 * the driver's own options. Show queries the queue, builds the dialog from its capabilities, seeds
 * it with the caller's settings and writes the result back only after OK. Each combo box stores
 * the value to be returned as item data, so the visible text plays no part in the result. The
 * option boxes and m_options run in the same order, which Result relies on.
 */
#include "print/ui/frmQueueSetup.h"

#include "core/CoreMsgBox.h"
#include "print/classPapers.h"
#include "print/ui/PrintWindows.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The object name is more than a label: Seed finds the box of a driver option by it.
QComboBox* combo(QWidget* parent, const QString& name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    return c;
}
}

// Fills the boxes from what the queue reports and selects the driver's default for each option.
// Current settings are not applied here; Seed does that afterwards.
frmQueueSetup::frmQueueSetup(const classPrinterMDI& printer, const CupsQueues::Capabilities& caps,
                             const QList<CupsQueues::QueueOption>& options, QWidget* parent)
    : QDialog(parent), m_options(options)
{
    setObjectName(QStringLiteral("frmQueueSetup"));
    setWindowTitle(printer.sPrinterName());
    auto* top = new QVBoxLayout(this);
    auto* page = new QGroupBox(QStringLiteral("Page"), this);
    auto* form = new QFormLayout(page);
    cboPaper = combo(page, QStringLiteral("cboPaper"));
    for (const CupsQueues::Paper& p : caps.papers)
        cboPaper->addItem(p.sName, int(p.nNumber));
    // Added after the queue's own papers, so the list has at least this entry even if the queue
    // reports none.
    cboPaper->addItem(g_objPtResource.ID_CLS_APRINTER_USER_DEFINED(), int(kPaperUser));
    txtWidth = new QLineEdit(page);
    txtWidth->setObjectName(QStringLiteral("txtWidth"));
    txtHeight = new QLineEdit(page);
    txtHeight->setObjectName(QStringLiteral("txtHeight"));
    cboOrientation = combo(page, QStringLiteral("cboOrientation"));
    cboOrientation->addItem(QStringLiteral("Portrait"), 1);
    cboOrientation->addItem(QStringLiteral("Landscape"), 2);
    txtCopies = new QLineEdit(page);
    txtCopies->setObjectName(QStringLiteral("txtCopies"));
    cboSource = combo(page, QStringLiteral("cboSource"));
    for (const CupsQueues::Bin& b : caps.bins)
        cboSource->addItem(b.sName, int(b.nNumber));
    // Without reported bins the box is empty and disabled, and Result then reads its missing data
    // as 0.
    cboSource->setEnabled(!caps.bins.isEmpty());
    form->addRow(QStringLiteral("&Paper:"), cboPaper);
    form->addRow(QStringLiteral("&Width (in):"), txtWidth);
    form->addRow(QStringLiteral("&Height (in):"), txtHeight);
    form->addRow(QStringLiteral("&Orientation:"), cboOrientation);
    form->addRow(QStringLiteral("&Copies:"), txtCopies);
    form->addRow(QStringLiteral("Paper &source:"), cboSource);
    top->addWidget(page);
    if (!options.isEmpty()) {
        auto* driver = new QGroupBox(QStringLiteral("Printer options"), this);
        auto* dform = new QFormLayout(driver);
        for (const CupsQueues::QueueOption& o : options) {
            QComboBox* c = combo(driver, QStringLiteral("cboOption_") + o.sKeyword);
            for (const auto& [k, t] : o.choices)
                c->addItem(t.isEmpty() ? k : t, k);
            // findData gives -1 for an unknown default; the max turns that into the first choice.
            c->setCurrentIndex(std::max(0, c->findData(o.sDefault)));
            dform->addRow(o.sText + u':', c);
            // One box is added per option, in the order of the options, so both lists can share an
            // index.
            cboOptions << c;
        }
        top->addWidget(driver);
    }
    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(g_objPtResource.ID_BTN_OK(), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = buttons->addButton(g_objPtResource.ID_BTN_CANCEL(), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    top->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmQueueSetup::cmdOK_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Runs on a change of paper and opens the two size fields for the user-defined entry only.
    auto userSize = [this] {
        const bool user = cboPaper->currentData().toInt() == kPaperUser;
        txtWidth->setEnabled(user);
        txtHeight->setEnabled(user);
    };
    connect(cboPaper, &QComboBox::currentIndexChanged, this, userSize);
    PrintWindows::TakeMainIcon(this);
}

// Puts existing settings into the controls. A paper or source that the queue does not list falls
// back to the first entry, and any orientation other than 2 becomes Portrait.
void frmQueueSetup::Seed(const classPrinterMDI::QueueSettings& s)
{
    cboPaper->setCurrentIndex(std::max(0, cboPaper->findData(int(s.nPaperSize))));
    txtWidth->setText(QString::number(s.fUserWidth));
    txtHeight->setText(QString::number(s.fUserHeight));
    cboOrientation->setCurrentIndex(s.nOrientation == 2 ? 1 : 0);
    txtCopies->setText(QString::number(s.nCopies));
    cboSource->setCurrentIndex(std::max(0, cboSource->findData(int(s.nPaperSource))));
    // Options are matched by keyword through the object name. A keyword with no box is ignored,
    // and an unknown value selects the first choice.
    for (const auto& [k, v] : s.options) {
        for (QComboBox* c : cboOptions)
            if (c->objectName() == QStringLiteral("cboOption_") + QString::fromUtf8(k))
                c->setCurrentIndex(std::max(0, c->findData(QString::fromUtf8(v))));
    }
}

void frmQueueSetup::cmdOK_Click()
{
    // A user-defined paper must have a usable size; the dialog stays open until it has.
    if (cboPaper->currentData().toInt() == kPaperUser) {
        int nBad = 0;
        const QString sMsg = PaperLists::UserSizeError(txtWidth->text(), txtHeight->text(), nBad);
        if (!sMsg.isEmpty()) {
            (nBad == 2 ? txtHeight : txtWidth)->setFocus();
            CoreMsgBox::Show(sMsg, CoreMsgBox::vbCritical | CoreMsgBox::vbOKOnly, QString());
            return;
        }
    }
    accept();
}

// Reads the controls back into a fresh settings object. The size fields are read for every paper,
// not just the user-defined one.
classPrinterMDI::QueueSettings frmQueueSetup::Result() const
{
    classPrinterMDI::QueueSettings s;
    s.nPaperSize = int16_t(cboPaper->currentData().toInt());
    // Read as OK checked them.
    s.fUserWidth = float(PaperLists::ReadLength(txtWidth->text()));
    s.fUserHeight = float(PaperLists::ReadLength(txtHeight->text()));
    s.nOrientation = int16_t(cboOrientation->currentData().toInt());
    // Text that is not a number converts to 0 and so becomes 1 copy; 40000 becomes 32767, the
    // largest value an int16_t holds.
    s.nCopies = int16_t(std::clamp(txtCopies->text().toInt(), 1, 32767));
    s.nPaperSource = int16_t(cboSource->currentData().toInt());
    // Box i belongs to option i; the double bound keeps the index inside both lists. An option
    // left out here comes back as the default next time, because the constructor selects defaults
    // before Seed runs.
    for (int i = 0; i < cboOptions.size() && i < m_options.size(); ++i) {
        const QString choice = cboOptions[i]->currentData().toString();
        // Only choices that differ from the driver's default travel with the job.
        if (choice != m_options[i].sDefault)
            s.options.append({m_options[i].sKeyword.toUtf8(), choice.toUtf8()});
    }
    return s;
}

// Returns 1 after OK with io replaced, 2 after Cancel with io untouched, and -1 without opening a
// dialog when the queue's capabilities cannot be read.
int16_t frmQueueSetup::Show(QObject* oForm, const classPrinterMDI& printer, classPrinterMDI::QueueSettings& io)
{
    const std::optional<CupsQueues::Capabilities> caps = CupsQueues::Query(printer.sPrinterName());
    if (!caps)
        return -1;
    // The cast gives null for a missing form or one that is not a widget; the active window then
    // becomes the parent.
    auto* owner = qobject_cast<QWidget*>(oForm);
    frmQueueSetup dlg(printer, *caps, CupsQueues::QueueOptions(printer.sPrinterName()),
                      owner ? owner : QApplication::activeWindow());
    dlg.Seed(io);
    // Cancel hands back the settings it was given.
    if (dlg.exec() != QDialog::Accepted)
        return 2;
    io = dlg.Result();
    return 1;
}

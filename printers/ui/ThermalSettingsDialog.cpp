/*
 * Provides the frame that thermal printer settings dialogs build on: the tabs, the destination
 * page, the button row, their texts and the wiring of the handlers. A deriving dialog creates the
 * controls first, then calls connectShared, loadSharedTexts and loadSharedValues. Handlers run
 * through guard, which adds the form's name for reporting; Cancel simply rejects. OK closes the
 * dialog only if ValidateAndPersist agrees, and the chosen destination reaches the driver through
 * writeDestination.
 */
#include "printers/ui/ThermalSettingsDialog.h"

#include "core/Globals2.h"
#include "core/ProgramObjects.h"
#include "core/classUnits.h"
#include "core/ui/CommonForm.h"
#include "core/ui/Globals1_ui.h"
#include "printers/ThermalPrinterSettings.h"
#include "printers/ui/ThermalSettingsUi.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

// m_sForm gets its trailing colons here, so a handler or method name can be appended directly for
// error reports.
ThermalSettingsDialog::ThermalSettingsDialog(ThermalPrinterSettings& driver, const QString& sForm, int16_t nHelp,
                                             QWidget* parent)
    : QDialog(parent), m_sForm(sForm + QStringLiteral("::")), m_driver(driver), m_nHelp(nHelp)
{
    setObjectName(sForm);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // F1 opens the same topic as the Help button.
    CommonForm::SetHelpContext(this, nHelp);
    // There may be no active window, in which case the dialog keeps its default icon.
    if (QWidget* main = QApplication::activeWindow())
        setWindowIcon(main->windowIcon());
}

int ThermalSettingsDialog::nextRow(const QGridLayout* grid)
{
    // An empty grid still counts one row.
    return grid->count() == 0 ? 0 : grid->rowCount();
}

void ThermalSettingsDialog::addRow(QGridLayout* grid, QWidget* caption, QWidget* field, QWidget* footer,
                                   Qt::Alignment captionAlign)
{
    // Taken once, before anything is added: the first addWidget makes the grid grow, and a second
    // call would put the field one row lower than its caption.
    const int row = nextRow(grid);
    grid->addWidget(caption, row, 0, captionAlign);
    grid->addWidget(field, row, 1);
    if (footer)
        grid->addWidget(footer, row, 2);
}

const classUnits& ThermalSettingsDialog::docUnits()
{
    // Without a current document a default classUnits stands in. It is static because a reference
    // to it is returned.
    static const classUnits fallback;
    const classUnits* u = CurrentDocument::Units();
    return u ? *u : fallback;
}

void ThermalSettingsDialog::guard(const char* handler, const std::function<void()>& body)
{
    ThermalSettingsUi::Guard(m_sForm, handler, body);
}

QTabWidget* ThermalSettingsDialog::makeTabs(const QString& name)
{
    // Must come before makeDestinationPage, which adds its page to m_tabs.
    m_tabs = make<QTabWidget>(this, name);
    return m_tabs;
}

QVBoxLayout* ThermalSettingsDialog::makeDestinationPage()
{
    // Has no parent at first; addTab below hands the page to the tab widget, which then owns it.
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    fraDest = make<QGroupBox>(page, QStringLiteral("fraDest"));
    auto* d = new QGridLayout(fraDest);
    // The index is the destination's number less one, and ChosenDest and the click handler rely on
    // it. Sharing fraDest as parent makes the three buttons exclude one another.
    for (int i = 0; i < 3; ++i)
        optNWP_Dest[size_t(i)] = make<QRadioButton>(fraDest, QStringLiteral("optNWP_Dest(%1)").arg(i));
    cmdComSettings = make<QPushButton>(fraDest, QStringLiteral("cmdComSettings"));
    txtFile = make<QLineEdit>(fraDest, QStringLiteral("txtFile"));
    cmdFile = make<QPushButton>(fraDest, QStringLiteral("cmdFile"));
    d->addWidget(optNWP_Dest[0], 0, 0);
    d->addWidget(cmdComSettings, 0, 1);
    d->addWidget(optNWP_Dest[1], 1, 0);
    d->addWidget(optNWP_Dest[2], 2, 0);
    d->addWidget(txtFile, 2, 1);
    d->addWidget(cmdFile, 2, 2);
    v->addWidget(fraDest);
    // The title is empty until loadSharedTexts sets it by index. That method names tabs 0 to 2, so
    // the pages must be added in that order, this one as the third.
    m_tabs->addTab(page, QString());
    // The layout is returned so that a deriving dialog can add more below the destination group.
    return v;
}

QHBoxLayout* ThermalSettingsDialog::makeButtonRow()
{
    auto* buttons = new QHBoxLayout;
    cmdOK = make<QPushButton>(this, QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = make<QPushButton>(this, QStringLiteral("cmdCancel"));
    cmdHelp = make<QPushButton>(this, QStringLiteral("cmdHelp"));
    // The stretch comes first and pushes the buttons to the right edge.
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    return buttons;
}

void ThermalSettingsDialog::connectShared()
{
    connect(cmdOK, &QPushButton::clicked, this, &ThermalSettingsDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ThermalSettingsDialog::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &ThermalSettingsDialog::cmdHelp_Click);
    connect(cmdComSettings, &QPushButton::clicked, this, &ThermalSettingsDialog::cmdComSettings_Click);
    connect(cmdFile, &QPushButton::clicked, this, &ThermalSettingsDialog::cmdFile_Click);
    // cmdReset is made by neither makeDestinationPage nor makeButtonRow, so the deriving dialog
    // has to create it before this call.
    connect(cmdReset, &QPushButton::clicked, this, &ThermalSettingsDialog::cmdReset_Click);
    for (int i = 0; i < 3; ++i)
        connect(optNWP_Dest[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { guard("optNWP_Dest_Click", [this, i] { optNWP_Dest_Click(i); }); });
}

void ThermalSettingsDialog::loadSharedTexts()
{
    const classPtResource& r = g_objPtResource;
    m_tabs->setTabText(0, r.ID_EXTRA_String72());
    m_tabs->setTabText(1, r.ID_EXTRA_String26());
    m_tabs->setTabText(2, r.ID_EXTRA_String27());
    fraGlobal->setTitle(r.ID_FRMKRXSETTINGS_String2());
    fraLabSpecific->setTitle(r.ID_EXTRA_String28());
    optNWP_Dest[0]->setText(r.ID_FRMKRXSETTINGS_String17());
    optNWP_Dest[1]->setText(r.ID_FRMKRXSETTINGS_String18());
    optNWP_Dest[2]->setText(r.ID_FRMKRXSETTINGS_String19());
    cmdCancel->setText(r.ID_BTN_CANCEL());
    cmdOK->setText(r.ID_BTN_OK());
    cmdHelp->setText(r.ID_BTN_HELP());
    cmdFile->setText(r.ID_BTN_BROWSE());
    cmdComSettings->setText(r.ID_FRMKRXSETTINGS_String20());
}

void ThermalSettingsDialog::loadSharedValues(int16_t nOpt)
{
    txtPrinterResH->setText(QString::number(m_driver.lPrinterResH()));
    txtMaxCopies->setText(QString::number(m_driver.lMaxCopies()));
    Globals1::fnbFillTextModeCbo(cboNWP_Opt, nOpt);
    txtFile->setText(m_driver.sNWP_File());
    const int pick = ThermalSettingsUi::ShowDestinations(optNWP_Dest, m_driver.sPorteName(), m_driver.nNWP_Dest());
    // Brings the file and port controls in line with the button just preselected, since checking
    // it in code sends no click.
    optNWP_Dest_Click(pick);
}

void ThermalSettingsDialog::optNWP_Dest_Click(int index)
{
    ThermalSettingsUi::EnableForDestination(index, m_driver.sPorteName(), txtFile, cmdFile, cmdComSettings);
}

int16_t ThermalSettingsDialog::ChosenDest() const
{
    // Buttons count from 0, the driver's destinations from 1: the third button gives 3, the file.
    // 0 means that none is checked.
    for (int i = 0; i < 3; ++i)
        if (optNWP_Dest[size_t(i)]->isChecked())
            return int16_t(i + 1);
    return 0;
}

void ThermalSettingsDialog::selectAllOnFocus(const QList<QLineEdit*>& keepCaret)
{
    ThermalSettingsUi::SelectAllOnFocus(this, keepCaret);
}

void ThermalSettingsDialog::writeDestination()
{
    const int16_t dest = ChosenDest();
    m_driver.SetNWP_Dest(dest);
    // The file name is stored only when the file is the destination, so choosing a port leaves the
    // earlier name in the driver.
    if (dest == 3)
        m_driver.SetNWP_File(txtFile->text());
}

void ThermalSettingsDialog::cmdOK_Click()
{
    guard("cmdOK_Click", [this] {
        // If validation returns false or throws, accept is not reached and the dialog stays open
        // with its entries.
        if (ValidateAndPersist())
            accept();
    });
}

void ThermalSettingsDialog::cmdCancel_Click() { reject(); }
void ThermalSettingsDialog::cmdHelp_Click() { guard("cmdHelp_Click", [this] { Globals2::ShowHelpDlgID(m_nHelp); }); }

void ThermalSettingsDialog::cmdReset_Click()
{
    guard("cmdReset_Click", [this] {
        // The flag has to be up before InitControls runs, so that the reload can tell a reset from
        // a normal opening. Nothing is written to the driver here.
        m_bResetPending = true;
        InitControls();
    });
}

void ThermalSettingsDialog::cmdComSettings_Click()
{
    guard("cmdComSettings_Click", [this] {
        // Confirmed serial settings are stored at once: Cancel keeps them.
        QString sSettings = m_driver.sNWP_ComSettings();
        // The editor works on copies, and both go back to the driver only after it returns true,
        // so dismissing it changes neither.
        int16_t nFlow = m_driver.nNWP_ComFlow();
        if (ThermalSettingsUi::EditPortSettings(m_driver.sPreenterName(), m_driver.sPorteName(), sSettings, nFlow)) {
            m_driver.SetNWP_ComSettings(sSettings);
            m_driver.SetNWP_ComFlow(nFlow);
        }
    });
}

void ThermalSettingsDialog::cmdFile_Click()
{
    // The chosen path goes through txtFile; the driver gets it only when writeDestination runs,
    // unlike the serial settings.
    guard("cmdFile_Click",
          [this] { ThermalSettingsUi::BrowseOutputFile(txtFile, g_objPtResource.ID_EXTRA_String84()); });
}

/*
 * Extends the common thermal settings dialog with choice lists, a form-length field, a debug
 * button and a window title that follows the chosen destination. The controls have to exist before
 * connectShared wires them; loadSharedValues then brings in the driver's state. On the way back
 * readLists collects the selections into one struct, and writeListsAndDestination hands them to
 * the driver along with the destination. The orientation list depends on the print mode, so a
 * change of mode runs SetOrien again.
 */
#include "printers/ui/ThermalListSettingsDialog.h"

#include "platform/VbError.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/ThermalChoices.h"
#include "printers/ThermalDriverBase.h"
#include "text/classPtResource.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

// Both classes refer to the same driver: the base sees it as ThermalPrinterSettings, while this
// m_driver gives access to the wider ThermalDriverBase.
ThermalListSettingsDialog::ThermalListSettingsDialog(ThermalDriverBase& driver, const QString& sForm, int16_t nHelp,
                                                     QWidget* parent)
    : ThermalSettingsDialog(driver, sForm, nHelp, parent), m_driver(driver)
{
    // Created stopped, to fire once 50 ms after it is started; connectShared ties it to
    // tmrLoad_Timer.
    tmrLoad = make<QTimer>(this, QStringLiteral("tmrLoad"));
    tmrLoad->setSingleShot(true);
    tmrLoad->setInterval(50);
}

void ThermalListSettingsDialog::fillCombo(QComboBox* c, const QList<PBossListItem>& items, int sel)
{
    c->clear();
    // The choice's number travels as item data, which itemData reads back, so the order of the
    // entries carries no meaning for the driver.
    for (const PBossListItem& i : items)
        c->addItem(i.text, int(i.data));
    // sel is a position in the list, not a choice's number; -1 leaves nothing selected, which
    // itemData refuses later.
    c->setCurrentIndex(sel);
}

QHBoxLayout* ThermalListSettingsDialog::makeButtonRow()
{
    QHBoxLayout* buttons = ThermalSettingsDialog::makeButtonRow();
    cmdDebug = make<QPushButton>(this, QStringLiteral("cmdDebug"));
    cmdDebug->setText(QStringLiteral("Debug..."));
    // Position 0 lies ahead of the base row's stretch, which keeps this button at the left and the
    // others at the right.
    buttons->insertWidget(0, cmdDebug);
    return buttons;
}

void ThermalListSettingsDialog::connectShared()
{
    ThermalSettingsDialog::connectShared();
    connect(cmdErrDesc, &QPushButton::clicked, this, [this] { guard("cmdErrDesc_Click", [this] { cmdErrDesc_Click(); }); });
    connect(cmdMemAlloc, &QPushButton::clicked, this,
            [this] { guard("cmdMemAlloc_Click", [this] { cmdMemAlloc_Click(); }); });
    connect(cmdDebug, &QPushButton::clicked, this, [this] { guard("cmdDebug_Click", [this] { cmdDebug_Click(); }); });
    connect(cboNWP_Opt, &QComboBox::currentIndexChanged, this, [this] { guard("cboNWP_Opt_Click", [this] { SetOrien(); }); });
    connect(cboSetFormLenType, &QComboBox::currentIndexChanged, this,
            [this] { guard("cboSetFormLenType_Click", [this] { UpdateFormLenHdr(); }); });
    connect(tmrLoad, &QTimer::timeout, this, [this] { guard("tmrLoad_Timer", [this] { tmrLoad_Timer(); }); });
    // Leaving the Device Options page shows the chosen destination in the title.
    m_nPageBefore = m_tabs->currentIndex();
    // The lambda keeps its own copy of the name, because constData must stay valid for as long as
    // the connection lives.
    const QByteArray handler = m_tabs->objectName().toLatin1() + "_Click";
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, handler](int index) {
        guard(handler.constData(), [this, index] {
            // m_nPageBefore still names the page being left, so it is updated only after this
            // test. m_bLoaded holds the title back while the dialog is being filled.
            if (m_bLoaded && m_nPageBefore == 2)
                SetDlgTitle();
            m_nPageBefore = index;
        });
    });
}

void ThermalListSettingsDialog::SetDlgTitle()
{
    const classPtResource& r = g_objPtResource;
    const QString lang = NWP_BAS::GetPLangName(m_driver.nNWPClassID());
    // Destination 3 is the file, so the title shows the path typed in the dialog, even before it
    // is stored; the others show the port.
    setWindowTitle(locationTitle(ChosenDest() == 3 ? lang + r.ID_EXTRA_String147() + txtFile->text()
                                                   : lang + r.ID_EXTRA_String148() + m_driver.sPorteName()));
}

void ThermalListSettingsDialog::loadSharedValues(int16_t nOpt)
{
    txtSetFormLenP2->setText(QString::number(m_driver.lSetFormLenP2()));
    ThermalSettingsDialog::loadSharedValues(nOpt);
    // Runs last because the base call fills cboNWP_Opt, on which the orientation depends.
    SetOrien();
}

void ThermalListSettingsDialog::UpdateFormLenHdr()
{
    lblSetFormLenP2Hdr->setText(QStringLiteral("* ") +
                                ThermalChoices::SetFormLenP2Hdr(int16_t(cboSetFormLenType->currentData().toInt())) +
                                QStringLiteral(" :"));
}

void ThermalListSettingsDialog::toggleDebugButton()
{
    cmdDebug->setHidden(!cmdDebug->isHidden());
    if (!cmdDebug->isHidden())
        cmdDebug->setFocus();
}

int16_t ThermalListSettingsDialog::itemData(const QComboBox* c) const
{
    // Thrown rather than returned, so the OK handler never reaches accept and no made-up value
    // gets to the driver.
    if (c->currentIndex() < 0)
        throw VbError(381, QStringLiteral("No entry of the list ") + c->objectName() + QStringLiteral(" is selected."),
                      m_sForm + QStringLiteral("ValidateAndPersist()"));
    return int16_t(c->currentData().toInt());
}

ThermalListSettingsDialog::ListValues ThermalListSettingsDialog::readLists() const
{
    ListValues v;
    v.opt = itemData(cboNWP_Opt);
    // Print mode 2 fixes the orientation at 1, and its list is not read, so it may be without a
    // selection then.
    v.orient = v.opt == 2 ? int16_t(1) : itemData(cboNWP_Or);
    v.dir = itemData(cboPrintDirection);
    v.tof = itemData(cboTOFBackup);
    v.err = itemData(cboErrRep);
    v.dens = itemData(cboDencity);
    v.speed = itemData(cboSpeeed);
    v.flt = itemData(cboSetFormLenType);
    return v;
}

void ThermalListSettingsDialog::writeListsAndDestination(const ListValues& v)
{
    m_driver.SetNWP_Opt(v.opt);
    m_driver.SetOORR(v.orient);
    m_driver.SetPrntDir(v.dir);
    m_driver.SetTOFBackup(v.tof);
    m_driver.SetErrRep(v.err);
    m_driver.SetDencity(v.dens);
    m_driver.SetSpeeed(v.speed);
    m_driver.SetSetFormLenType(v.flt);
    writeDestination();
}

QString ThermalListSettingsDialog::locationTitle(const QString& sLoc) const
{
    return NWP_BAS::GetPLangName(m_driver.nNWPClassID()) + QStringLiteral(" '") + m_driver.sPreenterName() +
           QStringLiteral("' on '") + sLoc + QStringLiteral("' Properties");
}

void ThermalListSettingsDialog::done(int r)
{
    // accept and reject both end here, so the page is remembered after Cancel too. It is stored
    // before the base call closes the dialog.
    m_driver.SetTab(int16_t(m_tabs->currentIndex()));
    ThermalSettingsDialog::done(r);
}

#include "printers/ui/frmCommCfg.h"

#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "printers/CommCfg_Bas.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kForm = QStringLiteral("frmCommCfg::");

QComboBox* makeCombo(QWidget* parent, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(false);
    return c;
}
}

frmCommCfg::frmCommCfg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCommCfg"));
    setWindowTitle(QStringLiteral("Communications Port (COM) Settings"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);
    fraSettings = new QGroupBox(QStringLiteral("Communications Port Settings"), this);
    fraSettings->setObjectName(QStringLiteral("fraSettings"));
    auto* form = new QFormLayout(fraSettings);
    cboBaud = makeCombo(fraSettings, "cboBaud");
    cboData = makeCombo(fraSettings, "cboData");
    cboParity = makeCombo(fraSettings, "cboParity");
    cboStop = makeCombo(fraSettings, "cboStop");
    cboFlow = makeCombo(fraSettings, "cboFlow");
    auto addRow = [&](const char* caption, QComboBox* c) {
        auto* l = new QLabel(QString::fromLatin1(caption), fraSettings);
        l->setBuddy(c);
        form->addRow(l, c);
    };
    addRow("&Bits per Second:", cboBaud);
    addRow("D&ata Bits:", cboData);
    addRow("&Parity:", cboParity);
    addRow("&Stop Bits:", cboStop);
    addRow("&Flow Control:", cboFlow);
    top->addWidget(fraSettings);
    auto* buttons = new QHBoxLayout;
    cmdDefaults = new QPushButton(QStringLiteral("&Defaults"), this);
    cmdDefaults->setObjectName(QStringLiteral("cmdDefaults"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdDefaults);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    top->addLayout(buttons);
    pnlStatus = new QLabel(this);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    pnlStatus->setFrameShape(QFrame::Panel);
    pnlStatus->setFrameShadow(QFrame::Sunken);
    top->addWidget(pnlStatus);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (QWidget* w : {static_cast<QWidget*>(cmdDefaults), static_cast<QWidget*>(cmdOK), static_cast<QWidget*>(cmdCancel)})
        w->installEventFilter(this);
    // Pointing at the dialog's background clears the status line.
    CommonForm::OnOwnSurfaceMove(this, [this] { fnStatus(QString()); });
    connect(cmdOK, &QPushButton::clicked, this, &frmCommCfg::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCommCfg::cmdCancel_Click);
    connect(cmdDefaults, &QPushButton::clicked, this, &frmCommCfg::cmdDefaults_click);
    connect(cboBaud, &QComboBox::activated, this,
            [this](int) { guard("cboBaud_Click", [this] { m_sBaud = cboBaud->currentText(); }); });
    connect(cboData, &QComboBox::activated, this,
            [this](int) { guard("cboData_Click", [this] { m_nData = int16_t(cboData->currentText().toInt()); }); });
    connect(cboParity, &QComboBox::activated, this,
            [this](int) { guard("cboParity_Click", [this] { m_sParity = cboParity->currentText().left(1); }); });
    connect(cboStop, &QComboBox::activated, this,
            [this](int) { guard("cboStop_Click", [this] { m_sStop = cboStop->currentText(); }); });
    connect(cboFlow, &QComboBox::activated, this,
            [this](int) { guard("cboFlow_Click", [this] { nHand = int16_t(cboFlow->currentData().toInt()); }); });
}

void frmCommCfg::guard(const char* handler, const std::function<void()>& body)
{
    classTrace::Guarded(kForm + QString::fromLatin1(handler), body);
}

int frmCommCfg::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmCommCfg::Form_Load()
{
    guard("Form_Load", [this] {
        CommonForm::SetHelpContext(this, 45);
        if (QWidget* main = QApplication::activeWindow())
            setWindowIcon(main->windowIcon());
        setWindowTitle(QStringLiteral("'") + sPName + QStringLiteral("' ") + g_objPtResource.ID_FRM_COMMCFG_ON() +
                       QStringLiteral(" '") + sPort + QStringLiteral("' ") + g_objPtResource.ID_FRM_COMMCFG_PROPERTIES());
        const CommCfg_Bas::Values v = CommCfg_Bas::Parse(sSetup);
        m_sBaud = v.sBaud;
        m_sParity = v.sParity;
        m_nData = v.nData;
        m_sStop = v.sStop;
        fillLists();
        fnStatus(QString());
        CommonForm::CenterForm(this);
    });
}

void frmCommCfg::fillLists()
{
    auto fill = [](QComboBox* c, const QStringList& texts, const QList<int>& data, int match, int fallback) {
        c->clear();
        for (int i = 0; i < texts.size(); ++i)
            c->addItem(texts[i], data.isEmpty() ? QVariant() : QVariant(data[i]));
        c->setCurrentIndex(match >= 0 ? match : fallback);
    };
    const QStringList& bauds = CommCfg_Bas::BaudChoices();
    fill(cboBaud, bauds, {}, int(bauds.indexOf(m_sBaud)), int(bauds.indexOf(QStringLiteral("9600"))));
    const QStringList& data = CommCfg_Bas::DataChoices();
    fill(cboData, data, {}, int(data.indexOf(QString::number(m_nData))), int(data.indexOf(QStringLiteral("8"))));
    const QStringList parities = {g_objPtResource.ID_FRM_COMMCFG_NONE(), g_objPtResource.ID_FRM_COMMCFG_ODD(),
                                  g_objPtResource.ID_FRM_COMMCFG_EVEN(), g_objPtResource.ID_FRM_COMMCFG_MARK(),
                                  g_objPtResource.ID_FRM_COMMCFG_SPACE()};
    int pm = -1;
    for (int i = 0; i < parities.size() && pm < 0; ++i)
        if (!m_sParity.isEmpty() && parities[i].left(1) == m_sParity)
            pm = i;
    fill(cboParity, parities, {}, pm, 0);
    const QStringList& stops = CommCfg_Bas::StopChoices();
    fill(cboStop, stops, {}, int(stops.indexOf(m_sStop)), 0);
    const QStringList flows = {g_objPtResource.ID_FRM_COMMCFG_NONE(), g_objPtResource.ID_FRM_COMMCFG_XON_XOFF(),
                               g_objPtResource.ID_FRM_COMMCFG_RTS_CTS_HARDWARE(),
                               g_objPtResource.ID_FRM_COMMCFG_BOTH_RTS_AND_XONXOFF()};
    fill(cboFlow, flows, {0, 1, 2, 3}, nHand >= 0 && nHand <= 3 ? nHand : -1, 1);
    // Selecting an entry sets the working value from it.
    m_sBaud = cboBaud->currentText();
    m_nData = int16_t(cboData->currentText().toInt());
    m_sParity = cboParity->currentText().left(1);
    m_sStop = cboStop->currentText();
    nHand = int16_t(cboFlow->currentData().toInt());
}

void frmCommCfg::cmdOK_Click()
{
    guard("cmdOK_Click", [this] {
        bCancelled = false;
        sSetup = CommCfg_Bas::Build(CommCfg_Bas::Values{m_sBaud, m_sParity, m_nData, m_sStop});
        nHand = int16_t(cboFlow->currentData().toInt());
        hide();
        done(QDialog::Accepted);
    });
}

void frmCommCfg::cmdCancel_Click()
{
    guard("cmdCancel_Click", [this] {
        bCancelled = true;
        hide();
        done(QDialog::Rejected);
    });
}

void frmCommCfg::reject()
{
    // Esc and the close box cancel.
    bCancelled = true;
    QDialog::reject();
}

void frmCommCfg::cmdDefaults_click()
{
    guard("cmdDefaults_click", [this] {
        const CommCfg_Bas::Values v = CommCfg_Bas::Defaults();
        m_sBaud = v.sBaud;
        m_sParity = v.sParity;
        m_nData = v.nData;
        m_sStop = v.sStop;
        nHand = CommCfg_Bas::kDefaultFlow;
        fillLists();
    });
}

void frmCommCfg::fnStatus(const QString& sText)
{
    guard("fnStatus", [&] { pnlStatus->setText(QStringLiteral(" ") + sText); });
}

bool frmCommCfg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::HoverMove || event->type() == QEvent::MouseMove) {
        if (watched == cmdDefaults)
            fnStatus(g_objPtResource.ID_FRM_COMMCFG_SET_VALS_FOR_EACH_PROPERTY());
        else if (watched == cmdOK)
            fnStatus(g_objPtResource.ID_FRM_COMMCFG_ACCEPT_AND_EXIT());
        else if (watched == cmdCancel)
            fnStatus(g_objPtResource.ID_FRM_COMMCFG_EXIT_WITHOUT_CHANGES());
    }
    return QDialog::eventFilter(watched, event);
}

bool CommCfg_Bas::RunDialog(const QString& sPName, const QString& sPort, QString& ioSettings, int16_t& ioFlow)
{
    frmCommCfg dlg(QApplication::activeWindow());
    dlg.sPName = sPName;
    dlg.sPort = sPort;
    dlg.sSetup = ioSettings;
    dlg.nHand = ioFlow;
    dlg.exec();
    if (dlg.bCancelled)
        return false;
    ioSettings = dlg.sSetup;
    ioFlow = dlg.nHand;
    return true;
}

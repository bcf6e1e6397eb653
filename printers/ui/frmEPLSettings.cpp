#include "printers/ui/frmEPLSettings.h"

#include "core/Globals1.h"
#include "core/Globals2.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/ui/CommonForm.h"
#include "core/ui/Globals1_ui.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/PrinterObjects.h"
#include "printers/classPBoss.h"
#include "printers/ui/ThermalSettingsUi.h"
#include "printers/epl/classEPL.h"
#include "printers/ui/frmDebugEPL.h"
#include "printers/ui/frmEPLMemory.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kForm = QStringLiteral("frmEPLSettings::");

template <class W>
W* make(QWidget* parent, const QString& name)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

void fillCombo(QComboBox* c, const classEPL::ChoiceList& items, int sel)
{
    c->clear();
    for (const PBossListItem& i : items)
        c->addItem(i.text, int(i.data));
    c->setCurrentIndex(sel);
}

const classUnits& docUnits()
{
    static const classUnits fallback;
    const classUnits* u = CurrentDocument::Units();
    return u ? *u : fallback;
}

QString numText(double v) { return Vb::CStr(float(v)).startsWith(QLatin1Char('.')) ? QLatin1Char('0') + Vb::CStr(float(v)) : Vb::CStr(float(v)); }
}

frmEPLSettings::frmEPLSettings(classEPL& epl, QWidget* parent) : QDialog(parent), m_oEPL(epl)
{
    setObjectName(QStringLiteral("frmEPLSettings"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);
    sstabEPL = make<QTabWidget>(this, QStringLiteral("sstabEPL"));
    top->addWidget(sstabEPL);
    auto edit = [](QWidget* p, const char* name) {
        auto* e = make<QLineEdit>(p, QString::fromLatin1(name));
        return e;
    };
    auto combo = [](QWidget* p, const char* name) { return make<QComboBox>(p, QString::fromLatin1(name)); };
    auto button = [](QWidget* p, const QString& name) { return make<QPushButton>(p, name); };

    // ---- tab 0: global printer settings ----
    auto* tab0 = new QWidget;
    auto* t0 = new QVBoxLayout(tab0);
    fraGlobal = make<QGroupBox>(tab0, QStringLiteral("fraGlobal"));
    auto* g = new QGridLayout(fraGlobal);
    txtMaxCopies = edit(fraGlobal, "txtMaxCopies");
    txtPrinterResH = edit(fraGlobal, "txtPrinterResH");
    lblPageWidth = make<QLabel>(fraGlobal, QStringLiteral("lblPageWidth"));
    txtPageWidth = edit(fraGlobal, "txtPageWidth");
    lblPWidthFooter = make<QLabel>(fraGlobal, QStringLiteral("lblPWidthFooter"));
    lblPageHeight = make<QLabel>(fraGlobal, QStringLiteral("lblPageHeight"));
    txtPageHeight = edit(fraGlobal, "txtPageHeight");
    lblPHeightFooter = make<QLabel>(fraGlobal, QStringLiteral("lblPHeightFooter"));
    cboSetFormLenType = combo(fraGlobal, "cboSetFormLenType");
    lblSetFormLenP2Hdr = make<QLabel>(fraGlobal, QStringLiteral("lblSetFormLenP2Hdr"));
    txtSetFormLenP2 = edit(fraGlobal, "txtSetFormLenP2");
    lblSetFormLenP3Hdr = make<QLabel>(fraGlobal, QStringLiteral("lblSetFormLenP3Hdr"));
    txtSetFormLenP3 = edit(fraGlobal, "txtSetFormLenP3");
    const classPtResource& r = g_objPtResource;
    int row = 0;
    auto addRow = [&](QGridLayout* grid, QWidget* label, QWidget* field, QWidget* footer) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        if (footer)
            grid->addWidget(footer, row, 2);
        ++row;
    };
    addRow(g, new QLabel(r.ID_EXTRA_String78(), fraGlobal), txtMaxCopies, nullptr);
    addRow(g, new QLabel(r.ID_EXTRA_String180(), fraGlobal), txtPrinterResH, new QLabel(r.ID_EXTRA_String77(), fraGlobal));
    addRow(g, lblPageWidth, txtPageWidth, lblPWidthFooter);
    addRow(g, lblPageHeight, txtPageHeight, lblPHeightFooter);
    addRow(g, new QLabel(r.ID_EXTRA_String81(), fraGlobal), cboSetFormLenType, nullptr);
    addRow(g, lblSetFormLenP2Hdr, txtSetFormLenP2, new QLabel(r.ID_EXTRA_String89(), fraGlobal));
    addRow(g, lblSetFormLenP3Hdr, txtSetFormLenP3, new QLabel(r.ID_EXTRA_String182(), fraGlobal));
    auto* note0 = new QLabel(r.ID_FRMKRXSETTINGS_String10(), fraGlobal);
    note0->setWordWrap(true);
    g->addWidget(note0, row, 0, 1, 3);
    t0->addWidget(fraGlobal);
    auto* b0 = new QHBoxLayout;
    cmdMemAlloc = button(tab0, QStringLiteral("cmdMemAlloc"));
    cmdAbout[0] = button(tab0, QStringLiteral("cmdAbout(0)"));
    b0->addWidget(cmdMemAlloc);
    b0->addStretch();
    b0->addWidget(cmdAbout[0]);
    t0->addLayout(b0);

    // ---- tab 1: the label's own printer settings ----
    auto* tab1 = new QWidget;
    auto* t1 = new QVBoxLayout(tab1);
    fraLabSpecific = make<QGroupBox>(tab1, QStringLiteral("fraLabSpecific"));
    auto* l1 = new QGridLayout(fraLabSpecific);
    cboNWP_Opt = combo(fraLabSpecific, "cboNWP_Opt");
    lblNWP_Or = make<QLabel>(fraLabSpecific, QStringLiteral("lblNWP_Or"));
    cboNWP_Or = combo(fraLabSpecific, "cboNWP_Or");
    cboPrintDirection = combo(fraLabSpecific, "cboPrintDirection");
    cboDencity = combo(fraLabSpecific, "cboDencity");
    cboSpeeed = combo(fraLabSpecific, "cboSpeeed");
    cboErrRep = combo(fraLabSpecific, "cboErrRep");
    cboTOFBackup = combo(fraLabSpecific, "cboTOFBackup");
    cmdErrDesc = button(fraLabSpecific, QStringLiteral("cmdErrDesc"));
    row = 0;
    addRow(l1, new QLabel(r.ID_FRMKRXSETTINGS_String11(), fraLabSpecific), cboNWP_Opt, nullptr);
    addRow(l1, lblNWP_Or, cboNWP_Or, nullptr);
    addRow(l1, new QLabel(r.ID_FRMKRXSETTINGS_String14(), fraLabSpecific), cboPrintDirection, nullptr);
    addRow(l1, new QLabel(r.ID_FRMKRXSETTINGS_String12(), fraLabSpecific), cboDencity, nullptr);
    addRow(l1, new QLabel(r.ID_FRMKRXSETTINGS_String13(), fraLabSpecific), cboSpeeed, nullptr);
    addRow(l1, new QLabel(r.ID_EXTRA_String85(), fraLabSpecific), cboErrRep, cmdErrDesc);
    addRow(l1, new QLabel(r.ID_EXTRA_String86(), fraLabSpecific), cboTOFBackup, nullptr);
    auto* note1 = new QLabel(r.ID_FRMKRXSETTINGS_String10(), fraLabSpecific);
    note1->setWordWrap(true);
    l1->addWidget(note1, row, 0, 1, 3);
    t1->addWidget(fraLabSpecific);
    auto* b1 = new QHBoxLayout;
    cmdReset = button(tab1, QStringLiteral("cmdReset(0)"));
    cmdAbout[1] = button(tab1, QStringLiteral("cmdAbout(1)"));
    b1->addWidget(cmdReset);
    b1->addStretch();
    b1->addWidget(cmdAbout[1]);
    t1->addLayout(b1);

    // ---- tab 2: where the output goes ----
    auto* tab2 = new QWidget;
    auto* t2 = new QVBoxLayout(tab2);
    auto* fraDest = new QGroupBox(tab2);
    auto* d = new QGridLayout(fraDest);
    for (int i = 0; i < 3; ++i)
        optNWP_Dest[size_t(i)] = make<QRadioButton>(fraDest, QStringLiteral("optNWP_Dest(%1)").arg(i));
    cmdComSettings = button(fraDest, QStringLiteral("cmdComSettings"));
    txtFile = edit(fraDest, "txtFile");
    cmdFile = button(fraDest, QStringLiteral("cmdFile"));
    d->addWidget(optNWP_Dest[0], 0, 0);
    d->addWidget(cmdComSettings, 0, 1);
    d->addWidget(optNWP_Dest[1], 1, 0);
    d->addWidget(optNWP_Dest[2], 2, 0);
    d->addWidget(txtFile, 3, 0, 1, 2);
    d->addWidget(cmdFile, 3, 2);
    t2->addWidget(fraDest);
    auto* b2 = new QHBoxLayout;
    cmdAbout[2] = button(tab2, QStringLiteral("cmdAbout(2)"));
    b2->addStretch();
    b2->addWidget(cmdAbout[2]);
    t2->addLayout(b2);
    t2->addStretch();

    sstabEPL->addTab(tab0, QString());
    sstabEPL->addTab(tab1, QString());
    sstabEPL->addTab(tab2, QString());

    auto* buttons = new QHBoxLayout;
    cmdDebug = button(this, QStringLiteral("cmdDebug"));
    cmdDebug->setText(QStringLiteral("Debug..."));
    cmdOK = button(this, QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = button(this, QStringLiteral("cmdCancel"));
    cmdHelp = button(this, QStringLiteral("cmdHelp"));
    buttons->addWidget(cmdDebug);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    top->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    tmrLoad = make<QTimer>(this, QStringLiteral("tmrLoad"));
    tmrLoad->setSingleShot(true);
    tmrLoad->setInterval(50);

    connect(cmdOK, &QPushButton::clicked, this, &frmEPLSettings::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEPLSettings::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmEPLSettings::cmdHelp_Click);
    for (QPushButton* b : cmdAbout)
        connect(b, &QPushButton::clicked, this, &frmEPLSettings::cmdAbout_Click);
    connect(cmdErrDesc, &QPushButton::clicked, this, &frmEPLSettings::cmdErrDesc_Click);
    connect(cmdMemAlloc, &QPushButton::clicked, this, &frmEPLSettings::cmdMemAlloc_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmEPLSettings::cmdReset_Click);
    connect(cmdComSettings, &QPushButton::clicked, this, &frmEPLSettings::cmdComSettings_Click);
    connect(cmdFile, &QPushButton::clicked, this, &frmEPLSettings::cmdFile_Click);
    connect(cmdDebug, &QPushButton::clicked, this, &frmEPLSettings::cmdDebug_Click);
    for (int i = 0; i < 3; ++i)
        connect(optNWP_Dest[size_t(i)], &QRadioButton::clicked, this, [this, i] { optNWP_Dest_Click(i); });
    connect(cboNWP_Opt, &QComboBox::currentIndexChanged, this, [this] { guard("cboNWP_Opt_Click", [this] { SetOrien(); }); });
    connect(cboSetFormLenType, &QComboBox::currentIndexChanged, this,
            [this] { guard("cboSetFormLenType_Click", [this] { SetFormLenP2Caption(); }); });
    for (QLineEdit* e : {txtPrinterResH, txtPageWidth, txtPageHeight})
        connect(e, &QLineEdit::textEdited, this, [this] { InitFooters(); });
    connect(tmrLoad, &QTimer::timeout, this, &frmEPLSettings::tmrLoad_Timer);
    auto* debugKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D), this);
    connect(debugKey, &QShortcut::activated, this, &frmEPLSettings::ToggleDebug);

    EplWindows::SelectAllOnFocus(this);
    // Loading.
    m_bLoaded = false;
    if (QWidget* main = QApplication::activeWindow())
        setWindowIcon(main->windowIcon());
    LoadMyResStrings();
    cmdDebug->hide();
    m_sComSettings = m_oEPL.sNWP_ComSettings();
    m_nComFlow = m_oEPL.nNWP_ComFlow();
    InitControls();
    sstabEPL->setCurrentIndex(2);
    CommonForm::CenterForm(this);
    tmrLoad->start();
}

void frmEPLSettings::guard(const char* handler, const std::function<void()>& body)
{
    try {
        body();
    } catch (...) {
        classTrace::Current().SysError(kForm + QString::fromLatin1(handler) + QStringLiteral("()"),
                                       TraceErr::FromCurrentException());
    }
}

int16_t frmEPLSettings::selected(QComboBox* c) const
{
    if (c->currentIndex() < 0)
        throw VbError(381, QStringLiteral("No entry of the list ") + c->objectName() + QStringLiteral(" is selected."),
                      kForm + QStringLiteral("ValidateAndPersist()"));
    return int16_t(c->currentData().toInt());
}

void frmEPLSettings::LoadMyResStrings()
{
    const classPtResource& r = g_objPtResource;
    sstabEPL->setTabText(0, r.ID_EXTRA_String72());
    sstabEPL->setTabText(1, r.ID_EXTRA_String26());
    sstabEPL->setTabText(2, r.ID_EXTRA_String27());
    setWindowTitle(m_oEPL.sPreenterName() + QStringLiteral(" ") + r.ID_EXTRA_String179());
    fraGlobal->setTitle(r.ID_FRMKRXSETTINGS_String2());
    fraLabSpecific->setTitle(r.ID_EXTRA_String28());
    optNWP_Dest[0]->setText(r.ID_FRMKRXSETTINGS_String17());
    optNWP_Dest[1]->setText(r.ID_FRMKRXSETTINGS_String18());
    optNWP_Dest[2]->setText(r.ID_FRMKRXSETTINGS_String19());
    for (QPushButton* b : cmdAbout)
        b->setText(r.ID_MENU_HELPABOUT());
    cmdCancel->setText(r.ID_BTN_CANCEL());
    cmdOK->setText(r.ID_BTN_OK());
    cmdHelp->setText(r.ID_BTN_HELP());
    cmdFile->setText(r.ID_BTN_BROWSE());
    cmdComSettings->setText(r.ID_FRMKRXSETTINGS_String20());
    cmdMemAlloc->setText(r.ID_EXTRA_String90());
    cmdErrDesc->setText(r.ID_EXTRA_String87());
    cmdReset->setText(r.ID_EXTRA_String88());
    lblSetFormLenP2Hdr->setText(r.ID_EXTRA_String161());
    lblSetFormLenP3Hdr->setText(r.ID_EXTRA_String181());
    lblNWP_Or->setText(r.ID_EXTRA_String23());
}

void frmEPLSettings::InitControls()
{
    // After Restore Defaults the label's own settings show their defaults until OK.
    classEPL defaults;
    const classEPL& label = m_bResetPending ? defaults : m_oEPL;
    classEPL::ChoiceList l;
    lblPageWidth->setText(classEPL::sPWidthTitle() + QStringLiteral(" :"));
    lblPageHeight->setText(classEPL::sPHeightTitle() + QStringLiteral(" :"));
    int sel = label.Fill_nOORR_cbo(l);
    fillCombo(cboNWP_Or, l, sel);
    sel = label.Fill_nPrntDir_cbo(l);
    fillCombo(cboPrintDirection, l, sel);
    sel = label.Fill_nTOFBackup_cbo(l);
    fillCombo(cboTOFBackup, l, sel);
    sel = label.Fill_nErrRep_cbo(l);
    fillCombo(cboErrRep, l, sel);
    sel = label.Fill_nDencity_cbo(l);
    fillCombo(cboDencity, l, sel);
    sel = label.Fill_nSpeeed_cbo(l);
    fillCombo(cboSpeeed, l, sel);
    sel = m_oEPL.Fill_nSetFormLenType_cbo(l);
    fillCombo(cboSetFormLenType, l, sel);
    SetFormLenP2Caption();
    const classUnits& u = docUnits();
    txtPrinterResH->setText(QString::number(m_oEPL.lPrinterResH()));
    txtPageWidth->setText(numText(u.fConvertUnits(m_oEPL.fStockWidth())));
    txtPageHeight->setText(numText(u.fConvertUnits(m_oEPL.fStockHeight())));
    txtSetFormLenP2->setText(QString::number(m_oEPL.lSetFormLenP2()));
    txtSetFormLenP3->setText(QString::number(m_oEPL.lSetFormLenP3()));
    txtMaxCopies->setText(QString::number(m_oEPL.lMaxCopies()));
    Globals1::fnbFillTextModeCbo(cboNWP_Opt, label.nNWP_Opt());
    SetOrien();
    txtFile->setText(m_oEPL.sNWP_File());
    const int pick = ThermalSettingsUi::ShowDestinations(optNWP_Dest, m_oEPL.sPorteName(), m_oEPL.nNWP_Dest());
    optNWP_Dest_Click(pick);
    InitFooters();
}

void frmEPLSettings::InitFooters()
{
    const QString unit = QStringLiteral(" (") + docUnits().GetUnitsText() + QStringLiteral(")");
    auto read = [this](QLineEdit* e, bool whole, const char* name) {
        try {
            const double v = Vb::Val(e->text());
            if (whole)
                (void)Vb::CLng(v);
        } catch (const VbError& err) {
            if (err.Number() == 6)
                DialogService::Current().MsgBox(g_objPtResource.ID_EXTRA_String83(), Vb::vbOKOnly, windowTitle());
            else
                classTrace::Current().SysError(kForm + QString::fromLatin1(name), TraceErr::FromVbError(err));
        }
    };
    read(txtPrinterResH, true, "InitFooters() ErrHandHor");
    read(txtPageWidth, false, "InitFooters() ErrHandHor");
    lblPWidthFooter->setText(unit);
    read(txtPageHeight, false, "InitFooters() ErrHandVer");
    lblPHeightFooter->setText(unit);
}

void frmEPLSettings::SetOrien()
{
    if (cboNWP_Opt->currentData().toInt() == 3) {
        cboNWP_Or->show();
        lblNWP_Or->setText(g_objPtResource.ID_EXTRA_String23());
    } else {
        cboNWP_Or->hide();
        lblNWP_Or->setText(g_objPtResource.ID_EXTRA_String23() + QStringLiteral(" ") + g_objPtResource.ID_EXTRA_String17());
    }
}

void frmEPLSettings::SetFormLenP2Caption()
{
    lblSetFormLenP2Hdr->setText(QStringLiteral("* ") +
                                classEPL::fn_sSetFormLenP2Hdr(int16_t(cboSetFormLenType->currentData().toInt())) +
                                QStringLiteral(" :"));
}

void frmEPLSettings::optNWP_Dest_Click(int i)
{
    ThermalSettingsUi::EnableForDestination(i, m_oEPL.sPorteName(), txtFile, cmdFile, cmdComSettings);
}

void frmEPLSettings::SetLocationCaption()
{
    setWindowTitle(NWP_BAS::GetPLangName(m_oEPL.nNWPClassID()) + QStringLiteral(" '") + m_oEPL.sPreenterName() +
                   QStringLiteral("' on '") + m_oEPL.sDisp_PrinterLoc() + QStringLiteral("' Properties"));
}

bool frmEPLSettings::ValidateAndPersist()
{
    struct Check {
        QLineEdit* box;
        std::function<bool()> ok;
    };
    const classUnits& u = docUnits();
    auto inches = [&u](QLineEdit* e) { return Vb::CStr(u.fConvert2Inches(float(Vb::Val(e->text())))); };
    const Check checks[] = {
        {txtPrinterResH, [&] { return m_oEPL.bVal_lPrinterResH(txtPrinterResH->text()); }},
        {txtMaxCopies, [&] { return m_oEPL.bVal_lMaxCopies(txtMaxCopies->text()); }},
        // The stock limit holds in inches whatever the document's unit.
        {txtPageWidth, [&] { return m_oEPL.bVal_fStockWidth(inches(txtPageWidth)); }},
        {txtPageHeight, [&] { return m_oEPL.bVal_fStockHeight(inches(txtPageHeight)); }},
        {txtSetFormLenP2,
         [&] { return m_oEPL.bVal_lSetFormLenP2(txtSetFormLenP2->text(), selected(cboSetFormLenType)); }},
        {txtSetFormLenP3, [&] { return m_oEPL.bVal_lSetFormLenP3(txtSetFormLenP3->text()); }},
    };
    for (const Check& c : checks) {
        bool ok = false;
        try {
            ok = c.ok();
        } catch (...) {
            classTrace::Current().SysError(kForm + QStringLiteral("ValidateAndPersist()"),
                                           TraceErr::FromCurrentException());
        }
        if (!ok) {
            sstabEPL->setCurrentIndex(0);
            c.box->setFocus();
            c.box->selectAll();
            return false;
        }
    }
    const int dest = optNWP_Dest[2]->isChecked() ? 3 : optNWP_Dest[1]->isChecked() ? 2 : optNWP_Dest[0]->isChecked() ? 1 : 0;
    if (dest == 3 && txtFile->text().trimmed().isEmpty()) {
        DialogService::Current().MsgBox(QStringLiteral("Please enter the name of the file the printer's output goes to."),
                                        Vb::vbOKOnly, windowTitle());
        sstabEPL->setCurrentIndex(2);
        txtFile->setFocus();
        return false;
    }
    // Every value converts before anything is written.
    int16_t opt = 0, orient = 0, dir = 0, tof = 0, err = 0, dens = 0, speed = 0, flt = 0;
    try {
        opt = selected(cboNWP_Opt);
        orient = opt == 2 ? int16_t(1) : selected(cboNWP_Or);
        dir = selected(cboPrintDirection);
        tof = selected(cboTOFBackup);
        err = selected(cboErrRep);
        dens = selected(cboDencity);
        speed = selected(cboSpeeed);
        flt = selected(cboSetFormLenType);
    } catch (...) {
        classTrace::Current().SysError(kForm + QStringLiteral("ValidateAndPersist()"), TraceErr::FromCurrentException());
        sstabEPL->setCurrentIndex(1);
        return false;
    }
    if (m_bResetPending)
        m_oEPL.EPLDefaultSettings();
    m_oEPL.SetPrinterResH(Vb::CLng(Vb::Val(txtPrinterResH->text())));
    m_oEPL.SetMaxCopies(Vb::CLng(Vb::Val(txtMaxCopies->text())));
    m_oEPL.SetStockWidth(u.fConvert2Inches(float(Vb::Val(txtPageWidth->text()))));
    m_oEPL.SetStockHeight(u.fConvert2Inches(float(Vb::Val(txtPageHeight->text()))));
    m_oEPL.SetSetFormLenP2(Vb::CLng(Vb::Val(txtSetFormLenP2->text())));
    m_oEPL.SetSetFormLenP3(Vb::CLng(Vb::Val(txtSetFormLenP3->text())));
    m_oEPL.SetNWP_Opt(opt);
    m_oEPL.SetOORR(orient);
    m_oEPL.SetPrntDir(dir);
    m_oEPL.SetTOFBackup(tof);
    m_oEPL.SetErrRep(err);
    m_oEPL.SetDencity(dens);
    m_oEPL.SetSpeeed(speed);
    m_oEPL.SetSetFormLenType(flt);
    m_oEPL.SetNWP_ComSettings(m_sComSettings);
    m_oEPL.SetNWP_ComFlow(m_nComFlow);
    m_oEPL.SetNWP_Dest(int16_t(dest));
    if (dest == 3)
        m_oEPL.SetNWP_File(txtFile->text());
    SetLocationCaption();
    return true;
}

void frmEPLSettings::tmrLoad_Timer()
{
    tmrLoad->stop();
    sstabEPL->setCurrentIndex(m_oEPL.nTab());
    m_bLoaded = true;
}

void frmEPLSettings::done(int r)
{
    m_oEPL.SetTab(int16_t(sstabEPL->currentIndex()));
    QDialog::done(r);
}

void frmEPLSettings::cmdOK_Click()
{
    guard("cmdOK_Click", [this] {
        if (ValidateAndPersist())
            accept();
    });
}

void frmEPLSettings::cmdCancel_Click() { reject(); }
void frmEPLSettings::cmdHelp_Click() { guard("cmdHelp_Click", [] { Globals2::ShowHelpDlgID(46); }); }
void frmEPLSettings::cmdAbout_Click() { guard("cmdAbout_Click", [this] { m_oEPL.ShowAbout(); }); }
void frmEPLSettings::cmdErrDesc_Click() { guard("cmdErrDesc_Click", [this] { m_oEPL.ShowErrDesc(); }); }
void frmEPLSettings::cmdMemAlloc_Click() { guard("cmdMemAlloc_Click", [this] { m_oEPL.ShowMemoryDialog(); }); }
void frmEPLSettings::cmdDebug_Click() { guard("cmdDebug_Click", [this] { m_oEPL.ShowEPL_Debug(); }); }

void frmEPLSettings::cmdReset_Click()
{
    guard("cmdReset_Click", [this] {
        m_bResetPending = true;
        InitControls();
    });
}

void frmEPLSettings::cmdComSettings_Click()
{
    guard("cmdComSettings_Click", [this] {
        (void)ThermalSettingsUi::EditPortSettings(m_oEPL.sPreenterName(), m_oEPL.sPorteName(), m_sComSettings, m_nComFlow);
    });
}

void frmEPLSettings::cmdFile_Click()
{
    guard("cmdFile_Click", [this] { ThermalSettingsUi::BrowseOutputFile(txtFile, g_objPtResource.ID_EXTRA_String84()); });
}

void frmEPLSettings::ToggleDebug()
{
    if ((QApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0)
        return;
    cmdDebug->setHidden(!cmdDebug->isHidden());
    if (!cmdDebug->isHidden())
        cmdDebug->setFocus();
}

namespace {
class SelectAllFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* e = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, e, [e] { CommonForm::SelectAllText(e); });
        return false;
    }
};
}

void EplWindows::SelectAllOnFocus(QDialog* dlg)
{
    auto* filter = new SelectAllFilter(dlg);
    for (QLineEdit* e : dlg->findChildren<QLineEdit*>())
        e->installEventFilter(filter);
}

void EplWindows::Install()
{
    classEPL::SetSettingsWindow([](classEPL& epl) {
        frmEPLSettings dlg(epl, QApplication::activeWindow());
        dlg.exec();
    });
    classEPL::SetMemoryWindow([](classEPL& epl) {
        frmEPLMemory dlg(epl, QApplication::activeWindow());
        dlg.exec();
    });
    classEPL::SetDebugWindow([](classEPL& epl) {
        frmDebugEPL dlg(epl, QApplication::activeWindow());
        dlg.exec();
    });
}

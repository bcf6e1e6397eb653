#include "printers/ui/frmKRXSettings.h"

#include "core/Globals1.h"
#include "core/Globals2.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/ui/CommonForm.h"
#include "core/ui/Globals1_ui.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/PrinterObjects.h"
#include "printers/classPBoss.h"
#include "printers/ui/ThermalSettingsUi.h"
#include "printers/krx/classKRX.h"
#include "printers/ui/frmEPLSettings.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>

namespace {
const QString kForm = QStringLiteral("frmKRXSettings::");

template <class W>
W* make(QWidget* parent, const QString& name)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

void fillCombo(QComboBox* c, const classKRX::ChoiceList& items, int sel)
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

// A value as the boxes show it: "." as the decimal point, .5 for a half.
QString numText(float v) { return Vb::CStr(v); }

int16_t itemData(const QComboBox* c, const char* what)
{
    if (c->currentIndex() < 0)
        throw VbError(381, QStringLiteral("No entry of the list ") + QString::fromLatin1(what) +
                               QStringLiteral(" is selected."),
                      kForm + QStringLiteral("ValidateAndPersist()"));
    return int16_t(c->currentData().toInt());
}

// A box's Single value; a number beyond Single's range raises the overflow error.
float singleOf(const QLineEdit* e)
{
    const double v = Vb::Val(e->text());
    if (std::isfinite(v) && std::fabs(v) > 3.402823466e38)
        throw VbError(6, QStringLiteral("Overflow"), kForm + QStringLiteral("ValidateAndPersist()"));
    return float(v);
}
}

frmKRXSettings::frmKRXSettings(classKRX& krx, QWidget* parent) : QDialog(parent), m_oKRX(krx)
{
    setObjectName(QStringLiteral("frmKRXSettings"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);
    sstabKRX = make<QTabWidget>(this, QStringLiteral("sstabKRX"));
    top->addWidget(sstabKRX);
    auto label = [](QWidget* p, const char* name) { return make<QLabel>(p, QString::fromLatin1(name)); };
    auto edit = [](QWidget* p, const char* name) { return make<QLineEdit>(p, QString::fromLatin1(name)); };
    auto combo = [](QWidget* p, const char* name) { return make<QComboBox>(p, QString::fromLatin1(name)); };
    auto button = [](QWidget* p, const char* name) { return make<QPushButton>(p, QString::fromLatin1(name)); };
    int row = 0;
    auto addRow = [&row](QGridLayout* grid, QWidget* caption, QWidget* field, QWidget* footer) {
        grid->addWidget(caption, row, 0, Qt::AlignRight);
        grid->addWidget(field, row, 1);
        if (footer)
            grid->addWidget(footer, row, 2);
        ++row;
    };

    // ---- page 0: global printer settings ----
    auto* tab0 = new QWidget;
    auto* t0 = new QVBoxLayout(tab0);
    fraGlobal = make<QGroupBox>(tab0, QStringLiteral("fraGlobal"));
    auto* g = new QGridLayout(fraGlobal);
    const std::array<std::tuple<QLabel**, QLineEdit**, QLabel**, const char*, const char*, const char*>, 5> globals = {{
        {&lblGapM, &txtGapM, &lblGapMunit, "lblGapM", "txtGapM", "lblGapMunit"},
        {&lblGapN, &txtGapN, &lblGapNunit, "lblGapN", "txtGapN", "lblGapNunit"},
        {&lblBlineM, &txtBlineM, &lblBlineMunit, "lblBlineM", "txtBlineM", "lblBlineMunit"},
        {&lblBlineN, &txtBlineN, &lblBlineNunit, "lblBlineN", "txtBlineN", "lblBlineNunit"},
        {&lblOffset, &txtOffset, &lblOffsetUnit, "lblOffset", "txtOffset", "lblOffsetUnit"},
    }};
    for (const auto& [cap, box, unit, nCap, nBox, nUnit] : globals) {
        *cap = label(fraGlobal, nCap);
        *box = edit(fraGlobal, nBox);
        *unit = label(fraGlobal, nUnit);
        addRow(g, *cap, *box, *unit);
    }
    lblConsult[0] = label(fraGlobal, "lblConsult(0)");
    lblConsult[0]->setWordWrap(true);
    lblConsult[0]->setAlignment(Qt::AlignHCenter);
    g->addWidget(lblConsult[0], row, 0, 1, 3);
    t0->addWidget(fraGlobal);
    t0->addStretch();

    // ---- page 1: Custom ----
    auto* tab1 = new QWidget;
    auto* t1 = new QVBoxLayout(tab1);
    fraLabSpecific = make<QGroupBox>(tab1, QStringLiteral("fraLabSpecific"));
    auto* l1 = new QGridLayout(fraLabSpecific);
    row = 0;
    lblNWOpt = label(fraLabSpecific, "lblNWOpt");
    cboNWP_Opt = combo(fraLabSpecific, "cboNWP_Opt");
    addRow(l1, lblNWOpt, cboNWP_Opt, nullptr);
    lblDencity = label(fraLabSpecific, "lblDencity");
    cboDencity = combo(fraLabSpecific, "cboDencity");
    addRow(l1, lblDencity, cboDencity, nullptr);
    lblSpeeed = label(fraLabSpecific, "lblSpeeed");
    cboSpeeed = combo(fraLabSpecific, "cboSpeeed");
    addRow(l1, lblSpeeed, cboSpeeed, nullptr);
    lblPrintDirection = label(fraLabSpecific, "lblPrintDirection");
    cboPrintDirection = combo(fraLabSpecific, "cboPrintDirection");
    addRow(l1, lblPrintDirection, cboPrintDirection, nullptr);
    lblPrinterResH = label(fraLabSpecific, "lblPrinterResH");
    txtPrinterResH = edit(fraLabSpecific, "txtPrinterResH");
    Label3 = label(fraLabSpecific, "Label3");
    addRow(l1, lblPrinterResH, txtPrinterResH, Label3);
    lblPageWidth = label(fraLabSpecific, "lblPageWidth");
    txtPageWidth = edit(fraLabSpecific, "txtPageWidth");
    lblPWidthFooter = label(fraLabSpecific, "lblPWidthFooter");
    addRow(l1, lblPageWidth, txtPageWidth, lblPWidthFooter);
    lblPageHeight = label(fraLabSpecific, "lblPageHeight");
    txtPageHeight = edit(fraLabSpecific, "txtPageHeight");
    lblPHeightFooter = label(fraLabSpecific, "lblPHeightFooter");
    addRow(l1, lblPageHeight, txtPageHeight, lblPHeightFooter);
    chkFontUse = make<QCheckBox>(fraLabSpecific, QStringLiteral("chkFontUse"));
    l1->addWidget(chkFontUse, row++, 0, 1, 3);
    lblConsult[1] = label(fraLabSpecific, "lblConsult(1)");
    lblConsult[1]->setWordWrap(true);
    lblConsult[1]->setAlignment(Qt::AlignHCenter);
    l1->addWidget(lblConsult[1], row, 0, 1, 3);
    t1->addWidget(fraLabSpecific);
    t1->addStretch();

    // ---- page 2: Device Options ----
    auto* tab2 = new QWidget;
    auto* t2 = new QVBoxLayout(tab2);
    fraDest = make<QGroupBox>(tab2, QStringLiteral("fraDest"));
    auto* d = new QGridLayout(fraDest);
    for (int i = 0; i < 3; ++i)
        optNWP_Dest[size_t(i)] = make<QRadioButton>(fraDest, QStringLiteral("optNWP_Dest(%1)").arg(i));
    cmdComSettings = button(fraDest, "cmdComSettings");
    txtFile = edit(fraDest, "txtFile");
    cmdFile = button(fraDest, "cmdFile");
    d->addWidget(optNWP_Dest[0], 0, 0);
    d->addWidget(cmdComSettings, 0, 1);
    d->addWidget(optNWP_Dest[1], 1, 0);
    d->addWidget(optNWP_Dest[2], 2, 0);
    d->addWidget(txtFile, 2, 1);
    d->addWidget(cmdFile, 2, 2);
    t2->addWidget(fraDest);
    t2->addStretch();

    sstabKRX->addTab(tab0, QString());
    sstabKRX->addTab(tab1, QString());
    sstabKRX->addTab(tab2, QString());

    // ---- kept, not shown: the printer takes none of these ----
    auto* kept = new QWidget(this);
    kept->setObjectName(QStringLiteral("fraKept"));
    kept->hide();
    txtMaxCopies = edit(kept, "txtMaxCopies");
    cboSetFormLenType = combo(kept, "cboSetFormLenType");
    lblSetFormLenP2Hdr = label(kept, "lblSetFormLenP2Hdr");
    txtSetFormLenP2 = edit(kept, "txtSetFormLenP2");
    lblNWP_Or = label(fraLabSpecific, "lblNWP_Or");
    cboNWP_Or = combo(fraLabSpecific, "cboNWP_Or");
    // The orientation list shows in image mode, under the print mode.
    l1->addWidget(lblNWP_Or, 0, 3);
    l1->addWidget(cboNWP_Or, 0, 4);
    cboTOFBackup = combo(kept, "cboTOFBackup");
    cboErrRep = combo(kept, "cboErrRep");
    lblRefX = label(kept, "lblRefX");
    txtRefX = edit(kept, "txtRefX");
    lblRefXunit = label(kept, "lblRefXunit");
    lblRefY = label(kept, "lblRefY");
    txtRefY = edit(kept, "txtRefY");
    lblRefYunit = label(kept, "lblRefYunit");
    cmdErrDesc = button(kept, "cmdErrDesc");
    cmdReset = button(kept, "cmdReset(0)");
    cmdAbout = button(kept, "cmdAbout(0)");
    cmdMemAlloc = button(kept, "cmdMemAlloc");

    auto* buttons = new QHBoxLayout;
    cmdDebug = button(this, "cmdDebug");
    cmdDebug->setText(QStringLiteral("Debug..."));
    cmdOK = button(this, "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = button(this, "cmdCancel");
    cmdHelp = button(this, "cmdHelp");
    buttons->addWidget(cmdDebug);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    top->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    tmrLoad = make<QTimer>(this, QStringLiteral("tmrLoad"));
    tmrLoad->setSingleShot(true);

    connect(cmdOK, &QPushButton::clicked, this, &frmKRXSettings::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmKRXSettings::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmKRXSettings::cmdHelp_Click);
    connect(cmdComSettings, &QPushButton::clicked, this, &frmKRXSettings::cmdComSettings_Click);
    connect(cmdFile, &QPushButton::clicked, this, &frmKRXSettings::cmdFile_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmKRXSettings::cmdReset_Click);
    connect(cmdErrDesc, &QPushButton::clicked, this, &frmKRXSettings::cmdErrDesc_Click);
    connect(cmdAbout, &QPushButton::clicked, this, &frmKRXSettings::cmdAbout_Click);
    connect(cmdMemAlloc, &QPushButton::clicked, this, &frmKRXSettings::cmdMemAlloc_Click);
    connect(cmdDebug, &QPushButton::clicked, this, &frmKRXSettings::cmdDebug_Click);
    for (int i = 0; i < 3; ++i)
        connect(optNWP_Dest[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { guard("optNWP_Dest_Click", [this, i] { optNWP_Dest_Click(i); }); });
    connect(cboNWP_Opt, &QComboBox::currentIndexChanged, this, [this] { guard("cboNWP_Opt_Click", [this] { SetOrien(); }); });
    connect(cboSetFormLenType, &QComboBox::currentIndexChanged, this,
            [this] { guard("cboSetFormLenType_Click", [this] { UpdateFormLenHdr(); }); });
    // Leaving the Device Options page shows the chosen destination in the title (written on OK).
    connect(sstabKRX, &QTabWidget::currentChanged, this, [this](int index) {
        guard("sstabKRX_Click", [this, index] {
            if (m_bLoaded && m_nPageBefore == 2)
                SetDlgTitle();
            m_nPageBefore = index;
        });
    });
    connect(tmrLoad, &QTimer::timeout, this, [this] { guard("tmrLoad_Timer", [this] { tmrLoad_Timer(); }); });
    EplWindows::SelectAllOnFocus(this);

    // Loading.
    guard("Form_Load", [this] {
        m_bLoaded = false;
        if (QWidget* main = QApplication::activeWindow())
            setWindowIcon(main->windowIcon());
        LoadMyResStrings();
        cmdDebug->hide();
        m_sComSettings = m_oKRX.sNWP_ComSettings();
        m_nComFlow = m_oKRX.nNWP_ComFlow();
        InitControls();
        sstabKRX->setTabVisible(0, false);
        sstabKRX->setCurrentIndex(1);
        CommonForm::CenterForm(this);
        tmrLoad->setInterval(50);
        tmrLoad->start();
    });
}

void frmKRXSettings::guard(const char* handler, const std::function<void()>& body)
{
    try {
        body();
    } catch (...) {
        classTrace::Current().SysError(kForm + QString::fromLatin1(handler) + QStringLiteral("()"),
                                       TraceErr::FromCurrentException());
    }
}

void frmKRXSettings::LoadMyResStrings()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmKRXSettings::LoadMyResStrings"));
    const classPtResource& r = g_objPtResource;
    sstabKRX->setTabText(0, r.ID_EXTRA_String72());
    sstabKRX->setTabText(1, r.ID_EXTRA_String26());
    sstabKRX->setTabText(2, r.ID_EXTRA_String27());
    setWindowTitle(r.ID_FRMKRXSETTINGS_String1());
    fraGlobal->setTitle(r.ID_FRMKRXSETTINGS_String2());
    fraLabSpecific->setTitle(r.ID_EXTRA_String28());
    lblPageWidth->setText(r.ID_FRMKRXSETTINGS_String3());
    lblPageHeight->setText(r.ID_FRMKRXSETTINGS_String4());
    lblGapM->setText(r.ID_FRMKRXSETTINGS_String5());
    lblGapN->setText(r.ID_FRMKRXSETTINGS_String6());
    lblBlineM->setText(r.ID_FRMKRXSETTINGS_String7());
    lblBlineN->setText(r.ID_FRMKRXSETTINGS_String8());
    lblOffset->setText(r.ID_FRMKRXSETTINGS_String9());
    for (QLabel* l : lblConsult)
        l->setText(r.ID_FRMKRXSETTINGS_String10());
    lblNWOpt->setText(r.ID_FRMKRXSETTINGS_String11());
    lblDencity->setText(r.ID_FRMKRXSETTINGS_String12());
    lblSpeeed->setText(r.ID_FRMKRXSETTINGS_String13());
    lblPrintDirection->setText(r.ID_FRMKRXSETTINGS_String14());
    lblRefX->setText(r.ID_FRMKRXSETTINGS_String15());
    lblRefY->setText(r.ID_FRMKRXSETTINGS_String16());
    lblPrinterResH->setText(r.ID_EXTRA_String74());
    Label3->setText(r.ID_EXTRA_String77());
    optNWP_Dest[0]->setText(r.ID_FRMKRXSETTINGS_String17());
    optNWP_Dest[1]->setText(r.ID_FRMKRXSETTINGS_String18());
    optNWP_Dest[2]->setText(r.ID_FRMKRXSETTINGS_String19());
    cmdCancel->setText(r.ID_BTN_CANCEL());
    cmdOK->setText(r.ID_BTN_OK());
    cmdHelp->setText(r.ID_BTN_HELP());
    cmdFile->setText(r.ID_BTN_BROWSE());
    cmdComSettings->setText(r.ID_FRMKRXSETTINGS_String20());
    chkFontUse->setText(r.ID_FRMKRXSETTINGS_String24());
    const QString unit = docUnits().GetUnitsText();
    for (QLabel* l : {lblPWidthFooter, lblPHeightFooter, lblGapMunit, lblGapNunit, lblBlineMunit, lblBlineNunit,
                      lblOffsetUnit})
        l->setText(unit);
    lblRefXunit->setText(r.ID_FRMKRXSETTINGS_String23());
    lblRefYunit->setText(r.ID_FRMKRXSETTINGS_String23());
    // The design texts of the controls that are kept but not shown.
    cmdErrDesc->setText(QStringLiteral("Error Descriptions..."));
    cmdReset->setText(QStringLiteral("Restore &Defaults"));
    cmdAbout->setText(QStringLiteral("&About..."));
    cmdMemAlloc->setText(QStringLiteral("&Memory Settings..."));
}

void frmKRXSettings::InitControls()
{
    // After Restore Defaults the label's own settings show their defaults until OK.
    classKRX defaults;
    const classKRX& label = m_bResetPending ? defaults : m_oKRX;
    classKRX::ChoiceList l;
    fillCombo(cboNWP_Or, l, label.Fill_nOORR_cbo(l));
    fillCombo(cboPrintDirection, l, label.Fill_nPrntDir_cbo(l));
    fillCombo(cboTOFBackup, l, label.Fill_nTOFBackup_cbo(l));
    fillCombo(cboErrRep, l, label.Fill_nErrRep_cbo(l));
    fillCombo(cboDencity, l, label.Fill_nDencity_cbo(l));
    fillCombo(cboSpeeed, l, label.Fill_nSpeeed_cbo(l));
    fillCombo(cboSetFormLenType, l, m_oKRX.Fill_nSetFormLenType_cbo(l));
    UpdateFormLenHdr();
    const classUnits& u = docUnits();
    txtPrinterResH->setText(QString::number(m_oKRX.lPrinterResH()));
    txtPageWidth->setText(numText(u.fConvertUnits(m_oKRX.fStockWidth())));
    txtPageHeight->setText(numText(u.fConvertUnits(m_oKRX.fStockHeight())));
    txtSetFormLenP2->setText(QString::number(m_oKRX.lSetFormLenP2()));
    txtMaxCopies->setText(QString::number(m_oKRX.lMaxCopies()));
    Globals1::fnbFillTextModeCbo(cboNWP_Opt, label.nNWP_Opt());
    SetOrien();
    txtFile->setText(m_oKRX.sNWP_File());
    txtGapM->setText(numText(m_oKRX.lGapM()));
    txtGapN->setText(numText(m_oKRX.lGapN()));
    txtBlineM->setText(numText(m_oKRX.lBlineM()));
    txtBlineN->setText(numText(m_oKRX.lBlineN()));
    txtOffset->setText(numText(m_oKRX.lOffset()));
    txtRefX->setText(numText(m_oKRX.lRefX()));
    txtRefY->setText(numText(m_oKRX.lRefY()));
    chkFontUse->setChecked(m_oKRX.lFontUse() == 1);
    const int pick = ThermalSettingsUi::ShowDestinations(optNWP_Dest, m_oKRX.sPorteName(), m_oKRX.nNWP_Dest());
    optNWP_Dest_Click(pick);
    m_loaded.clear();
    for (const QLineEdit* e : findChildren<QLineEdit*>())
        m_loaded.insert(e, e->text());
}

void frmKRXSettings::SetOrien()
{
    const classPtResource& r = g_objPtResource;
    switch (cboNWP_Opt->currentData().toInt()) {
    case 2:
        cboNWP_Or->hide();
        lblNWP_Or->setText(r.ID_EXTRA_String23() + QStringLiteral(" ") + r.ID_EXTRA_String17());
        break;
    case 3:
        cboNWP_Or->show();
        lblNWP_Or->setText(r.ID_EXTRA_String23());
        break;
    default:
        classTrace::Current().LogicErr(kForm, QStringLiteral("SetOrien()"),
                                       QStringLiteral("cboNWP_Opt.ItemData =") +
                                           QString::number(cboNWP_Opt->currentData().toInt()) +
                                           QStringLiteral(" unexpected."));
        break;
    }
}

void frmKRXSettings::UpdateFormLenHdr()
{
    lblSetFormLenP2Hdr->setText(QStringLiteral("* ") +
                                classKRX::fn_sSetFormLenP2Hdr(int16_t(cboSetFormLenType->currentData().toInt())) +
                                QStringLiteral(" :"));
}

void frmKRXSettings::optNWP_Dest_Click(int index)
{
    ThermalSettingsUi::EnableForDestination(index, m_oKRX.sPorteName(), txtFile, cmdFile, cmdComSettings);
}

int16_t frmKRXSettings::ChosenDest() const
{
    for (int i = 0; i < 3; ++i)
        if (optNWP_Dest[size_t(i)]->isChecked())
            return int16_t(i + 1);
    return 0;
}

void frmKRXSettings::SetDlgTitle()
{
    const classPtResource& r = g_objPtResource;
    const QString lang = NWP_BAS::GetPLangName(m_oKRX.nNWPClassID());
    const QString loc = ChosenDest() == 3 ? lang + r.ID_EXTRA_String147() + txtFile->text()
                                          : lang + r.ID_EXTRA_String148() + m_oKRX.sPorteName();
    setWindowTitle(lang + QStringLiteral(" '") + m_oKRX.sPreenterName() + QStringLiteral("' on '") + loc +
                   QStringLiteral("' Properties"));
}

bool frmKRXSettings::inPlay(QLineEdit* box) const
{
    const bool shown = fraLabSpecific->isAncestorOf(box) || fraDest->isAncestorOf(box);
    return shown || m_loaded.value(box) != box->text();
}

bool frmKRXSettings::ValidateAndPersist()
{
    struct Check {
        QLineEdit* box;
        int page;   // -1: on no page
        std::function<bool()> ok;
    };
    const Check checks[] = {
        {txtPrinterResH, 1, [&] { return m_oKRX.bVal_lPrinterResH(txtPrinterResH->text()); }},
        {txtMaxCopies, -1, [&] { return m_oKRX.bVal_lMaxCopies(txtMaxCopies->text()); }},
        {txtPageWidth, 1, [&] { return m_oKRX.bVal_fStockWidth(txtPageWidth->text()); }},
        {txtPageHeight, 1, [&] { return m_oKRX.bVal_fStockHeight(txtPageHeight->text()); }},
        {txtSetFormLenP2, -1,
         [&] { return m_oKRX.bVal_lSetFormLenP2(txtSetFormLenP2->text(), itemData(cboSetFormLenType, "cboSetFormLenType")); }},
        {txtGapM, 0, [&] { return m_oKRX.bVal_fGapM(txtGapM->text()); }},
        {txtGapN, 0, [&] { return m_oKRX.bVal_fGapN(txtGapN->text()); }},
        {txtBlineM, 0, [&] { return m_oKRX.bVal_fBlineM(txtBlineM->text()); }},
        {txtBlineN, 0, [&] { return m_oKRX.bVal_fBlineN(txtBlineN->text()); }},
        {txtOffset, 0, [&] { return m_oKRX.bVal_fOffset(txtOffset->text()); }},
    };
    auto failed = [this](const Check& c) {
        if (c.page >= 0 && sstabKRX->isTabVisible(c.page))
            sstabKRX->setCurrentIndex(c.page);
        c.box->setFocus();
        return false;
    };
    for (const Check& c : checks) {
        if (!inPlay(c.box))
            continue;   // the stored value, which the user cannot see, stays as it is
        bool ok = false;
        try {
            ok = c.ok();
        } catch (...) {
            classTrace::Current().SysError(kForm + QStringLiteral("ValidateAndPersist()"), TraceErr::FromCurrentException());
        }
        if (!ok)
            return failed(c);
    }
    // Every value converts before anything is written.
    const classUnits& u = docUnits();
    struct Values {
        int32_t res = 0, copies = 0, flen = 0;
        float w = 0, h = 0;
        float singles[7] = {};
        int16_t opt = 0, orient = 0, dir = 0, tof = 0, err = 0, dens = 0, speed = 0, flt = 0;
    } v;
    QLineEdit* const singleBoxes[7] = {txtGapM, txtGapN, txtBlineM, txtBlineN, txtOffset, txtRefX, txtRefY};
    QLineEdit* current = nullptr;
    try {
        current = txtPrinterResH;
        v.res = Vb::CLng(Vb::Val(txtPrinterResH->text()));
        current = txtMaxCopies;
        v.copies = Vb::CLng(Vb::Val(txtMaxCopies->text()));
        current = txtPageWidth;
        v.w = u.fConvert2Inches(singleOf(txtPageWidth));
        current = txtPageHeight;
        v.h = u.fConvert2Inches(singleOf(txtPageHeight));
        current = txtSetFormLenP2;
        v.flen = Vb::CLng(Vb::Val(txtSetFormLenP2->text()));
        for (int i = 0; i < 7; ++i) {
            current = singleBoxes[i];
            v.singles[i] = singleOf(singleBoxes[i]);
        }
        current = nullptr;
        v.opt = itemData(cboNWP_Opt, "cboNWP_Opt");
        v.orient = v.opt == 2 ? int16_t(1) : itemData(cboNWP_Or, "cboNWP_Or");
        v.dir = itemData(cboPrintDirection, "cboPrintDirection");
        v.tof = itemData(cboTOFBackup, "cboTOFBackup");
        v.err = itemData(cboErrRep, "cboErrRep");
        v.dens = itemData(cboDencity, "cboDencity");
        v.speed = itemData(cboSpeeed, "cboSpeeed");
        v.flt = itemData(cboSetFormLenType, "cboSetFormLenType");
    } catch (...) {
        classTrace::Current().SysError(kForm + QStringLiteral("ValidateAndPersist()"), TraceErr::FromCurrentException());
        if (current && inPlay(current))
            current->setFocus();
        return false;
    }
    if (m_bResetPending)
        m_oKRX.KRXDefaultSettings();
    m_oKRX.SetPrinterResH(v.res);
    if (inPlay(txtMaxCopies))
        m_oKRX.SetMaxCopies(v.copies);
    m_oKRX.SetStockWidth(v.w);
    m_oKRX.SetStockHeight(v.h);
    if (inPlay(txtSetFormLenP2))
        m_oKRX.SetSetFormLenP2(v.flen);
    void (classKRX::*const setters[7])(float) = {&classKRX::SetGapM,  &classKRX::SetGapN,   &classKRX::SetBlineM,
                                                 &classKRX::SetBlineN, &classKRX::SetOffset, &classKRX::SetRefX,
                                                 &classKRX::SetRefY};
    for (int i = 0; i < 7; ++i)
        if (inPlay(singleBoxes[i]))
            (m_oKRX.*setters[i])(v.singles[i]);
    m_oKRX.SetFontUse(chkFontUse->isChecked() ? 1 : 0);
    m_oKRX.SetNWP_Opt(v.opt);
    m_oKRX.SetOORR(v.orient);
    m_oKRX.SetPrntDir(v.dir);
    m_oKRX.SetTOFBackup(v.tof);
    m_oKRX.SetErrRep(v.err);
    m_oKRX.SetDencity(v.dens);
    m_oKRX.SetSpeeed(v.speed);
    m_oKRX.SetSetFormLenType(v.flt);
    m_oKRX.SetNWP_ComSettings(m_sComSettings);
    m_oKRX.SetNWP_ComFlow(m_nComFlow);
    // PersistDest: the destination, its file and the title.
    const int16_t dest = ChosenDest();
    m_oKRX.SetNWP_Dest(dest);
    if (dest == 3)
        m_oKRX.SetNWP_File(txtFile->text());
    SetDlgTitle();
    return true;
}

void frmKRXSettings::tmrLoad_Timer()
{
    tmrLoad->stop();
    const int tab = m_oKRX.nTab();
    sstabKRX->setCurrentIndex(tab >= 0 && tab <= 2 && sstabKRX->isTabVisible(tab) ? tab : 1);
    m_bLoaded = true;
}

void frmKRXSettings::done(int r)
{
    m_oKRX.SetTab(int16_t(sstabKRX->currentIndex()));
    QDialog::done(r);
}

void frmKRXSettings::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Equal &&
        (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier)) ==
            (Qt::ControlModifier | Qt::AltModifier)) {
        guard("Form_KeyDown", [this] { ToggleDebug(); });
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmKRXSettings::ToggleDebug()
{
    cmdDebug->setHidden(!cmdDebug->isHidden());
    if (!cmdDebug->isHidden())
        cmdDebug->setFocus();
}

void frmKRXSettings::cmdOK_Click()
{
    guard("cmdOK_Click", [this] {
        if (ValidateAndPersist())
            accept();
    });
}

void frmKRXSettings::cmdCancel_Click() { reject(); }
void frmKRXSettings::cmdHelp_Click() { guard("cmdHelp_Click", [] { Globals2::ShowHelpDlgID(999); }); }
void frmKRXSettings::cmdErrDesc_Click() { guard("cmdErrDesc_Click", [this] { m_oKRX.ShowErrDesc(); }); }
void frmKRXSettings::cmdAbout_Click() { guard("cmdAbout_Click", [this] { m_oKRX.ShowAbout(); }); }
void frmKRXSettings::cmdDebug_Click() { guard("cmdDebug_Click", [this] { m_oKRX.ShowKRX_Debug(); }); }

void frmKRXSettings::cmdReset_Click()
{
    guard("cmdReset_Click", [this] {
        m_bResetPending = true;
        InitControls();
    });
}

void frmKRXSettings::cmdComSettings_Click()
{
    guard("cmdComSettings_Click", [this] {
        (void)ThermalSettingsUi::EditPortSettings(m_oKRX.sPreenterName(), m_oKRX.sPorteName(), m_sComSettings, m_nComFlow);
    });
}

void frmKRXSettings::cmdFile_Click()
{
    guard("cmdFile_Click", [this] { ThermalSettingsUi::BrowseOutputFile(txtFile, g_objPtResource.ID_EXTRA_String84()); });
}

void KrxWindows::Install()
{
    classKRX::SetSettingsWindow([](classKRX& krx) {
        frmKRXSettings dlg(krx, QApplication::activeWindow());
        dlg.exec();
    });
}

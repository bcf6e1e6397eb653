#include "printers/ui/frmZPLSettings.h"

#include "core/Globals1.h"
#include "core/Globals2.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/ui/CommonForm.h"
#include "core/ui/Globals1_ui.h"
#include "core/AppInfo.h"
#include "platform/DialogService.h"
#include "printers/zpl/ZplSettingsCheck.h"
#include "printers/zpl/classZPL.h"
#include "printers/ui/ThermalSettingsUi.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {
const QString kForm = QStringLiteral("frmZPLSettings::");

// Twips to pixels (15 twips a pixel).
QRect tw(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }

template <class T>
T* make(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* w = new T(parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    return w;
}

QLabel* label(QWidget* parent, const QString& name, const QRect& g, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* l = make<QLabel>(parent, name, g);
    l->setAlignment(align);
    return l;
}

float toUnits(float inches)
{
    const classUnits* u = CurrentDocument::Units();
    return u ? u->fConvertUnits(inches) : inches;
}

QString unitsText()
{
    const classUnits* u = CurrentDocument::Units();
    return u ? u->GetUnitsText() : classUnits::UnitsText(classUnits::kInches);
}
}

// What the dialog found, put back when it is cancelled.
struct frmZPLSettings::Saved {
    classZPL label;                 // the per-label settings and the changed flag
    QString sComSettings;
    int16_t nComFlow = 0;
};

frmZPLSettings::frmZPLSettings(classZPL& zpl, QWidget* parent) : QDialog(parent), m_oZPL(zpl)
{
    setObjectName(QStringLiteral("frmZPLSettings"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(7860 / 15, 4800 / 15);

    sstabZPL = make<QTabWidget>(this, QStringLiteral("sstabZPL"), tw(135, 90, 7575, 4215));
    QWidget* pages[3];
    for (int i = 0; i < 3; ++i) {
        pages[i] = new QWidget;
        pages[i]->setObjectName(QStringLiteral("sstabZPL_Page%1").arg(i));
        sstabZPL->addTab(pages[i], QString());
    }
    // page 0: the printer
    fraGlobal = make<QGroupBox>(pages[0], QStringLiteral("fraGlobal"), tw(180, 150, 7215, 3075));
    lblPrinterResH = label(fraGlobal, QStringLiteral("lblPrinterResH"), tw(165, 360, 3645, 195));
    txtPrinterResH = make<QLineEdit>(fraGlobal, QStringLiteral("txtPrinterResH"), tw(3960, 300, 855, 285));
    Label4 = label(fraGlobal, QStringLiteral("Label4"), tw(4950, 315, 1980, 195), Qt::AlignLeft | Qt::AlignVCenter);
    Label1 = label(fraGlobal, QStringLiteral("Label1"), tw(165, 720, 3645, 195));
    txtPrinterResV = make<QLineEdit>(fraGlobal, QStringLiteral("txtPrinterResV"), tw(3960, 660, 855, 285));
    Label5 = label(fraGlobal, QStringLiteral("Label5"), tw(4950, 675, 1980, 195), Qt::AlignLeft | Qt::AlignVCenter);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(txtPrinterResV), static_cast<QWidget*>(Label5)})
        w->hide();
    lblPageWidth = label(fraGlobal, QStringLiteral("lblPageWidth"), tw(165, 1080, 3645, 195));
    txtPageWidth = make<QLineEdit>(fraGlobal, QStringLiteral("txtPageWidth"), tw(3960, 1020, 855, 285));
    Label6 = label(fraGlobal, QStringLiteral("Label6"), tw(4950, 1080, 2010, 195), Qt::AlignLeft | Qt::AlignVCenter);
    lblPageHeight = label(fraGlobal, QStringLiteral("lblPageHeight"), tw(165, 1440, 3645, 195));
    txtPageHeight = make<QLineEdit>(fraGlobal, QStringLiteral("txtPageHeight"), tw(3960, 1380, 855, 285));
    Label7 = label(fraGlobal, QStringLiteral("Label7"), tw(4950, 1440, 2100, 195), Qt::AlignLeft | Qt::AlignVCenter);
    Label2 = label(fraGlobal, QStringLiteral("Label2"), tw(165, 1800, 3645, 195));
    txtMaxCopies = make<QLineEdit>(fraGlobal, QStringLiteral("txtMaxCopies"), tw(3960, 1740, 855, 285));
    lblConsult[1] = label(fraGlobal, QStringLiteral("lblConsult_1"), tw(405, 2580, 6360, 435), Qt::AlignCenter);
    lblConsult[1]->setWordWrap(true);
    cmdAbout[0] = make<QPushButton>(pages[0], QStringLiteral("cmdAbout_0"), tw(5715, 3300, 1650, 300));

    // page 1: the label
    fraSpecific = make<QGroupBox>(pages[1], QStringLiteral("fraSpecific"), tw(225, 150, 7215, 3075));
    lblNWOpt = label(fraSpecific, QStringLiteral("lblNWOpt"), tw(150, 420, 3330, 195));
    cboNWP_Opt = make<QComboBox>(fraSpecific, QStringLiteral("cboNWP_Opt"), tw(3600, 360, 1815, 315));
    cboNWP_Opt->setEditable(false);
    Label8 = label(fraSpecific, QStringLiteral("Label8"), tw(405, 855, 3060, 195));
    optPortrait = make<QRadioButton>(fraSpecific, QStringLiteral("optPortrait"), tw(3600, 765, 1515, 330));
    optLandscape = make<QRadioButton>(fraSpecific, QStringLiteral("optLandscape"), tw(5445, 765, 1545, 330));
    Label3 = label(fraSpecific, QStringLiteral("Label3"), tw(90, 1260, 3405, 195));
    txtUSS = make<QLineEdit>(fraSpecific, QStringLiteral("txtUSS"), tw(3645, 1200, 1995, 285));
    txtUSS->setMaxLength(classZPL::kMaxUSS);
    lblConsult[0] = label(fraSpecific, QStringLiteral("lblConsult_0"), tw(270, 1950, 6675, 1005), Qt::AlignCenter);
    lblConsult[0]->setWordWrap(true);
    cmdReset = make<QPushButton>(pages[1], QStringLiteral("cmdReset"), tw(240, 3330, 3210, 300));
    cmdAbout[1] = make<QPushButton>(pages[1], QStringLiteral("cmdAbout_1"), tw(5715, 3330, 1650, 300));

    // page 2: the output
    fraDest = make<QGroupBox>(pages[2], QStringLiteral("fraDest"), tw(180, 195, 7215, 1755));
    auto* destGroup = new QButtonGroup(this);
    const int destY[3] = {300, 780, 1260};
    const int destW[3] = {2820, 5175, 1260};
    for (int i = 0; i < 3; ++i) {
        optNWP_Dest[size_t(i)] =
            make<QRadioButton>(fraDest, QStringLiteral("optNWP_Dest_%1").arg(i), tw(180, destY[i], destW[i], 240));
        destGroup->addButton(optNWP_Dest[size_t(i)], i);
    }
    cmdComSettings = make<QPushButton>(fraDest, QStringLiteral("cmdComSettings"), tw(3105, 240, 2280, 300));
    txtFile = make<QLineEdit>(fraDest, QStringLiteral("txtFile"), tw(1500, 1200, 3885, 285));
    cmdFile = make<QPushButton>(fraDest, QStringLiteral("cmdFile"), tw(5580, 1200, 1410, 300));
    cmdAbout[2] = make<QPushButton>(pages[2], QStringLiteral("cmdAbout_2"), tw(5715, 3330, 1650, 300));
    for (QPushButton* b : cmdAbout)
        b->hide();

    cmdOK = make<QPushButton>(this, QStringLiteral("cmdOK"), tw(2700, 4410, 1500, 300));
    cmdOK->setDefault(true);
    cmdCancel = make<QPushButton>(this, QStringLiteral("cmdCancel"), tw(4455, 4410, 1500, 300));
    cmdHelp = make<QPushButton>(this, QStringLiteral("cmdHelp"), tw(6210, 4410, 1500, 300));

    // keyboard order
    QWidget* order[] = {cmdOK, cmdCancel, cmdHelp, txtPrinterResH, txtPageWidth, txtPageHeight, txtMaxCopies, cboNWP_Opt,
                        optPortrait, optLandscape, txtUSS, optNWP_Dest[0], cmdComSettings, optNWP_Dest[1],
                        optNWP_Dest[2], txtFile, cmdFile};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    for (QLineEdit* t : {txtPrinterResH, txtPrinterResV, txtPageWidth, txtPageHeight, txtMaxCopies, txtFile})
        t->installEventFilter(this);

    connect(cmdOK, &QPushButton::clicked, this, &frmZPLSettings::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmZPLSettings::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmZPLSettings::cmdHelp_Click);
    connect(cmdComSettings, &QPushButton::clicked, this, &frmZPLSettings::cmdComSettings_Click);
    connect(cmdFile, &QPushButton::clicked, this, &frmZPLSettings::cmdFile_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmZPLSettings::cmdReset_Click);
    for (QPushButton* b : cmdAbout)
        connect(b, &QPushButton::clicked, this, &frmZPLSettings::cmdAbout_Click);
    connect(destGroup, &QButtonGroup::idClicked, this, &frmZPLSettings::optNWP_Dest_Click);
}

void frmZPLSettings::guard(const QString& handler, const std::function<void()>& body)
{
    try {
        body();
    } catch (...) {
        classTrace::Current().SysError(kForm + handler, TraceErr::FromCurrentException());
    }
}

int frmZPLSettings::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmZPLSettings::Form_Load()
{
    guard(QStringLiteral("Form_Load()"), [this] {
        m_saved = std::make_shared<Saved>();
        m_saved->label.NLO_EquateMeTo(m_oZPL);
        m_saved->sComSettings = m_oZPL.sNWP_ComSettings();
        m_saved->nComFlow = m_oZPL.nNWP_ComFlow();
        if (QWidget* main = QApplication::activeWindow())
            setWindowIcon(main->windowIcon());
        LoadMyResStrings();
        CommonForm::CenterForm(this);
        InitControls();
        sstabZPL->setCurrentIndex(2);
    });
}

void frmZPLSettings::LoadMyResStrings()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmZPLSettings::LoadMyResStrings"));
    const auto& r = g_objPtResource;
    setWindowTitle(ThermalSettingsUi::SetupTitle(m_oZPL.sPreenterName(), r.ID_EXTRA_String179()));
    sstabZPL->setTabText(0, r.ID_EXTRA_String72());
    sstabZPL->setTabText(1, r.ID_EXTRA_String26());
    sstabZPL->setTabText(2, r.ID_EXTRA_String27());
    fraGlobal->setTitle(r.ID_EXTRA_String73());
    fraSpecific->setTitle(r.ID_EXTRA_String28());
    for (QPushButton* b : cmdAbout)
        b->setText(r.ID_MENU_HELPABOUT());
    cmdReset->setText(r.ID_EXTRA_String88());
    cmdOK->setText(r.ID_BTN_OK());
    cmdCancel->setText(r.ID_BTN_CANCEL());
    cmdHelp->setText(r.ID_BTN_HELP());
    cmdFile->setText(r.ID_BTN_BROWSE());
    cmdComSettings->setText(r.ID_FRMKRXSETTINGS_String20());
    optNWP_Dest[0]->setText(r.ID_FRMKRXSETTINGS_String17());
    optNWP_Dest[1]->setText(r.ID_FRMKRXSETTINGS_String18());
    optNWP_Dest[2]->setText(r.ID_FRMKRXSETTINGS_String19());
    lblNWOpt->setText(r.ID_FRMKRXSETTINGS_String11());
    Label8->setText(r.ID_EXTRA_String23());
    optPortrait->setText(r.ID_EXTRA_String17());
    optLandscape->setText(r.ID_EXTRA_String16());
    Label3->setText(r.ID_EXTRA_String79());
    Label4->setText(r.ID_EXTRA_String77());
    Label5->setText(r.ID_EXTRA_String77());
    lblConsult[0]->setText(r.ID_EXTRA_String80());
    lblConsult[1]->setText(r.ID_FRMKRXSETTINGS_String10());
    lblPrinterResH->setText(r.ID_EXTRA_String74());
    Label1->setText(r.ID_EXTRA_String25());
    Label2->setText(r.ID_EXTRA_String78());
}

void frmZPLSettings::InitControls()
{
    using ZplSettingsCheck::BoxText;
    lblPageWidth->setText(ThermalSettingsUi::FieldCaption(classZPL::sPWidthTitle()));
    lblPageHeight->setText(ThermalSettingsUi::FieldCaption(classZPL::sPHeightTitle()));
    txtPrinterResH->setText(QString::number(m_oZPL.lPrinterResH()));
    txtMaxCopies->setText(QString::number(m_oZPL.lMaxCopies()));
    txtPageWidth->setText(BoxText(toUnits(m_oZPL.fStockWidth())));
    txtPageHeight->setText(BoxText(toUnits(m_oZPL.fStockHeight())));
    // A stored mode other than 2 or 3 shows the default, so that OK always has one.
    Globals1::fnbFillTextModeCbo(cboNWP_Opt, m_oZPL.nNWP_Opt() == 3 ? int16_t(3) : int16_t(2));
    txtUSS->setText(m_oZPL.sUSS());
    optLandscape->setChecked(m_oZPL.nOrient() == 2);
    optPortrait->setChecked(m_oZPL.nOrient() != 2);
    txtFile->setText(m_oZPL.sNWP_File());
    optNWP_Dest_Click(ThermalSettingsUi::ShowDestinations(optNWP_Dest, m_oZPL.sPorteName(), m_oZPL.nNWP_Dest()));
    Label6->setText(unitsText());
    Label7->setText(unitsText());
}

void frmZPLSettings::optNWP_Dest_Click(int index)
{
    guard(QStringLiteral("optNWP_Dest_Click()"), [&] {
        ThermalSettingsUi::EnableForDestination(index, m_oZPL.sPorteName(), txtFile, cmdFile, cmdComSettings);
    });
}

bool frmZPLSettings::ValidateAndPersist()
{
    ZplSettingsCheck::Values v;
    v.sResH = txtPrinterResH->text();
    v.sMaxCopies = txtMaxCopies->text();
    v.sWidth = txtPageWidth->text();
    v.sHeight = txtPageHeight->text();
    v.sFile = txtFile->text();
    v.sUSS = txtUSS->text();
    for (int i = 0; i < 3 && v.nDest == 0; ++i)
        if (optNWP_Dest[size_t(i)]->isChecked())
            v.nDest = int16_t(i + 1);
    v.bLandscape = optLandscape->isChecked();
    v.nOpt = cboNWP_Opt->currentIndex() >= 0 ? int16_t(cboNWP_Opt->currentData().toInt()) : int16_t(0);
    const ZplSettingsCheck::Result r = ZplSettingsCheck::Check(v);
    if (r.box != ZplSettingsCheck::kNone) {
        DialogService::Current().MsgBox(r.sMessage, Vb::vbOKOnly, AppInfo::ProgramTitle());
        QWidget* focus = nullptr;
        switch (r.box) {
        case ZplSettingsCheck::kResH: focus = txtPrinterResH; break;
        case ZplSettingsCheck::kMaxCopies: focus = txtMaxCopies; break;
        case ZplSettingsCheck::kWidth: focus = txtPageWidth; break;
        case ZplSettingsCheck::kHeight: focus = txtPageHeight; break;
        case ZplSettingsCheck::kMode: focus = cboNWP_Opt; break;
        default: focus = optNWP_Dest[2]; break;
        }
        focus->setFocus();
        return false;
    }
    ZplSettingsCheck::Persist(m_oZPL, v);
    return true;
}

void frmZPLSettings::cmdOK_Click()
{
    guard(QStringLiteral("cmdOK_Click()"), [this] {
        if (ValidateAndPersist()) {
            m_bAccepted = true;
            hide();
            done(QDialog::Accepted);
        }
    });
}

void frmZPLSettings::restore()
{
    if (m_bAccepted || !m_saved)
        return;
    m_oZPL.NLO_EquateMeTo(m_saved->label);
    if (m_oZPL.sNWP_ComSettings() != m_saved->sComSettings)
        m_oZPL.SetNWP_ComSettings(m_saved->sComSettings);
    if (m_oZPL.nNWP_ComFlow() != m_saved->nComFlow)
        m_oZPL.SetNWP_ComFlow(m_saved->nComFlow);
}

void frmZPLSettings::cmdCancel_Click()
{
    guard(QStringLiteral("cmdCancel_Click()"), [this] {
        restore();
        hide();
        done(QDialog::Rejected);
    });
}

void frmZPLSettings::reject()
{
    // Esc and the close box cancel.
    guard(QStringLiteral("cmdCancel_Click()"), [this] { restore(); });
    QDialog::reject();
}

void frmZPLSettings::cmdHelp_Click()
{
    guard(QStringLiteral("cmdHelp_Click()"), [] { Globals2::ShowHelpDlgID(kHelpContext); });
}

void frmZPLSettings::cmdComSettings_Click()
{
    guard(QStringLiteral("cmdComSettings_Click()"), [this] {
        QString settings = m_oZPL.sNWP_ComSettings();
        int16_t flow = m_oZPL.nNWP_ComFlow();
        if (ThermalSettingsUi::EditPortSettings(m_oZPL.sPreenterName(), m_oZPL.sPorteName(), settings, flow)) {
            m_oZPL.SetNWP_ComSettings(settings);
            m_oZPL.SetNWP_ComFlow(flow);
        }
    });
}

void frmZPLSettings::cmdFile_Click()
{
    guard(QStringLiteral("cmdFile_Click()"), [this] {
        ThermalSettingsUi::BrowseOutputFile(txtFile, g_objPtResource.ID_EXTRA_String84());
    });
}

void frmZPLSettings::cmdReset_Click()
{
    guard(QStringLiteral("cmdReset_Click()"), [this] {
        // The defaults through the settings' own lets, so the label counts as changed.
        m_oZPL.SetUSS(classZPL::DefaultUSS());
        m_oZPL.SetNWP_Opt(2);
        m_oZPL.SetOrient(1);
        InitControls();
    });
}

void frmZPLSettings::cmdAbout_Click()
{
    guard(QStringLiteral("cmdAbout_Click()"), [this] { m_oZPL.ShowAbout(); });
}

bool frmZPLSettings::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* t = qobject_cast<QLineEdit*>(watched)) {
            const QString handler = t->objectName() + QStringLiteral("_GotFocus()");
            guard(handler, [t] { CommonForm::SelectAllText(t); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmZPLSettings::Install()
{
    classZPL::SetSetupScreen([](classZPL& zpl) {
        frmZPLSettings dlg(zpl, QApplication::activeWindow());
        dlg.exec();
    });
}

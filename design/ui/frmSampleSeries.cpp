#include "design/ui/frmSampleSeries.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "design/SampleSeries.h"
#include "model/classAtom.h"
#include "platform/DialogService.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
const classPtResource& R = g_objPtResource;

void guarded(const char* sProc, const std::function<void()>& f)
{
    classTrace::Guarded(QStringLiteral("frmSampleSeries::") + QString::fromLatin1(sProc), f);
}
}

frmSampleSeries::frmSampleSeries(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSampleSeries"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* g = new QGridLayout(this);
    auto name = [](QWidget* w, const char* n) { w->setObjectName(QString::fromLatin1(n)); };
    lblTitle = new QLabel(this);
    name(lblTitle, "lblTitle");
    lstSeries = new QListWidget(this);
    name(lstSeries, "lstSeries");
    Label1 = new QLabel(this);
    name(Label1, "Label1");
    txtMax = new QLineEdit(this);
    name(txtMax, "txtMax");
    cmdRefresh = new QPushButton(this);
    name(cmdRefresh, "cmdRefresh");
    fraCharFmt = new QGroupBox(this);
    name(fraCharFmt, "fraCharFmt");
    auto* f = new QGridLayout(fraCharFmt);
    lblCharFmt1 = new QLabel(fraCharFmt);
    name(lblCharFmt1, "lblCharFmt1");
    lblCharFmtSetting = new QLabel(fraCharFmt);
    name(lblCharFmtSetting, "lblCharFmtSetting");
    chkCharFmt = new QCheckBox(fraCharFmt);
    name(chkCharFmt, "chkCharFmt");
    f->addWidget(lblCharFmt1, 0, 0);
    f->addWidget(lblCharFmtSetting, 0, 1);
    f->addWidget(chkCharFmt, 1, 0, 1, 2);
    cmdCancel = new QPushButton(this);
    name(cmdCancel, "cmdCancel");
    cmdCancel->setDefault(true);
    cmdRefresh->setAutoDefault(false);
    Label1->setBuddy(txtMax);
    CommonForm::SelectAllOnFocus(txtMax);
    // "Label n" and the value line up in columns of a fixed-pitch font.
    lstSeries->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    g->addWidget(lblTitle, 0, 0, 1, 3);
    g->addWidget(lstSeries, 1, 0, 1, 3);
    g->addWidget(Label1, 2, 0);
    g->addWidget(txtMax, 2, 1);
    g->addWidget(cmdRefresh, 2, 2);
    g->addWidget(fraCharFmt, 3, 0, 1, 3);
    g->addWidget(cmdCancel, 4, 2);

    connect(cmdRefresh, &QPushButton::clicked, this, [this] { guarded("cmdRefresh_Click()", [this] { MySeriesInit(); }); });
    connect(chkCharFmt, &QCheckBox::clicked, this, [this] { guarded("chkCharFmt_Click()", [this] { chkCharFmt_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { guarded("cmdCancel_Click()", [this] { accept(); }); });
}

void frmSampleSeries::LoadMyResStrings()
{
    lblTitle->setText(R.ID_FRM_SERIES_SERIAL_SAMPLE_SHOWN_BELOW());
    Label1->setText(R.ID_frmSampleSeries_Label1());
    cmdRefresh->setText(R.ID_BTN_REFRESH());
    fraCharFmt->setTitle(R.ID_frmSampleSeries_fraCharFmt());
    lblCharFmt1->setText(R.ID_frmSampleSeries_lblCharFmt1());
    lblCharFmtSetting->clear();
    chkCharFmt->setText(R.ID_frmSampleSeries_chkCharFmt());
    cmdCancel->setText(R.ID_BTN_CLOSE());
}

void frmSampleSeries::Form_Load()
{
    guarded("Form_Load()", [this] {
        LoadMyResStrings();
        CommonForm::SetHelpContext(this, 38);
        txtMax->setText(QStringLiteral("100"));
        m_bApplyCharFmt = false;
        if (!m_atom)
            return;
        setWindowTitle(R.ID_FRM_SERIES_SERIALIZATION() + QStringLiteral(" - '") + m_atom->GetName() + u'\'');
        const QString sFmt = m_atom->GetSFormat();
        lblCharFmtSetting->setText(sFmt);
        m_bApplyCharFmt = !sFmt.isEmpty();
        chkCharFmt->setChecked(m_bApplyCharFmt);
        fraCharFmt->setVisible(m_bApplyCharFmt);
        adjustSize();
        CommonForm::CenterForm(this);
        MySeriesInit();
    });
}

void frmSampleSeries::chkCharFmt_Click()
{
    m_bApplyCharFmt = chkCharFmt->isChecked();
    MySeriesInit();
}

void frmSampleSeries::MySeriesInit()
{
    lstSeries->clear();
    if (!m_atom)
        return;
    if (m_atom->GetType() != AtomKind::Text && m_atom->GetType() != AtomKind::Devezor) {
        classTrace::Current().LogicErr(QStringLiteral("frmSampleSeries::"), QStringLiteral("MySeriesInit()"),
                                       QStringLiteral("m_atom.GetType is illegal."));
        return;
    }
    if (m_atom->GetSVType() != AtomSource::SerialNumeric && m_atom->GetSVType() != AtomSource::SerialAlpha) {
        classTrace::Current().LogicErr(QStringLiteral("frmSampleSeries::"), QStringLiteral("MySeriesInit()"),
                                       QStringLiteral("m_atom.GetSVType is illegal"));
        return;
    }
    bool bOut = false;
    const double dCount = SampleSeries::SampleCount(txtMax->text(), bOut);
    if (bOut) {
        txtMax->setText(QStringLiteral("100"));
        DialogService::Current().MsgBox(R.ID_FRM_SERIES_NUM_SAMPLES_OUT_OF_RANGE(), Vb::vbOKOnly,
                                        AppInfo::ProgramTitle());
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const SampleSeries::Result r = SampleSeries::Lines(*m_atom, m_blnSerialNumeric, dCount, m_bApplyCharFmt);
    lstSeries->addItems(r.lines);
    QApplication::restoreOverrideCursor();
    if (r.bOverflow)
        DialogService::Current().MsgBox(R.ID_CLS_ATOM_OVERFLOW_DURING_INC_DEC(), Vb::vbCritical, AppInfo::ProgramTitle());
}

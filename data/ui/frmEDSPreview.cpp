#include "data/ui/frmEDSPreview.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "data/classEDS.h"
#include "data/ui/classEDSPreview.h"
#include "model/AtomColRecords.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "platform/source/SourceDb.h"
#include "print/modVeltraneCommon_sts.h"
#include "text/PtText.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {
constexpr int kMaxRows = 200;
constexpr int kRowRole = Qt::UserRole + 1;
int Px(double twips) { return qRound(ScreenMetrics::TwipsToPixelsX(twips)); }
int Py(double twips) { return qRound(ScreenMetrics::TwipsToPixelsY(twips)); }
// Where the window keeps its place and size.
CommonForm::PlacementKeys placementKeys()
{
    return {AppInfo::ProductName(), QStringLiteral("frmEDSPreview"), QStringLiteral("Left"), QStringLiteral("Top"),
            QStringLiteral("Width"), QStringLiteral("Height")};
}
void Report(const char* proc)
{
    classTrace::Current().SysError(QStringLiteral("frmEDSPreview::") + QString::fromLatin1(proc),
                                   TraceErr::FromCurrentException());
}
}

frmEDSPreview::frmEDSPreview(classEDSPreview& owner, QWidget* parent) : QDialog(parent), m_owner(owner)
{
    setObjectName(QStringLiteral("frmEDSPreview"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(false);
    lblInstruction = new QLabel(this);
    lblInstruction->setObjectName(QStringLiteral("lblInstruction"));
    lblInstruction->move(Px(60), 0);
    lvwMain = new QTreeWidget(this);
    lvwMain->setObjectName(QStringLiteral("lvwMain"));
    lvwMain->setRootIsDecorated(false);
    lvwMain->setAllColumnsShowFocus(true);
    lblAllRecsNotShown = new QLabel(this);
    lblAllRecsNotShown->setObjectName(QStringLiteral("lblAllRecsNotShown"));
    lblAllRecsNotShown->setWordWrap(true);
    lblAllRecsNotShown->hide();
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    cmdClose->resize(Px(1075), Py(315));
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(lvwMain, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { lvwMain_ItemClick(item); });
}

frmEDSPreview::~frmEDSPreview() = default;

void frmEDSPreview::LoadMyResStrings()
{
    const classLabel* label = m_owner.GetDocument().label;
    setWindowTitle(modVeltraneCommon::ModalDlgTitle(PtText("ID_FRM_EDS_PREVIEW_TITLE"), label ? label->LabFN : QString()));
    lblInstruction->setText(PtText("ID_FRM_EDS_PREVIEW_INSTRUCTION"));
    lblInstruction->adjustSize();
    cmdClose->setText(PtText("ID_BTN_CLOSE"));
    lblAllRecsNotShown->setText(PtText("ID_FRM_PRNTCOPIESEDS_ALL_RECS_NOT_SHOWN"));
}

void frmEDSPreview::Form_Load()
{
    try {
        setGeometry(CommonForm::PixelRect(CommonForm::LoadPlacement(placementKeys(), {400, 400, 7260, 4350})));
        LoadMyResStrings();
        PopulateDataGrid();
        ChangePreviewData(0);
        CommonForm::SetHelpContext(this, 20);
        m_bLoaded = true;
    } catch (...) {
        Report("Form_Load");
    }
}

void frmEDSPreview::GetRefsToRsAndFields()
{
    classEDS* eds = m_owner.GetDocument().eds;
    if (!eds)
        return;
    QString filterName, sortName;
    const std::optional<classEDS::Statement> st = eds->BuildStatement(filterName, sortName, false, 0);
    if (!st || st->sql.isEmpty()) {
        // The record set and the list keep what they held.
        if (g_bTraceOn)
            classTrace::Current().LogicErr(QStringLiteral("frmEDSPreview"), QStringLiteral("GetRefsToRsAndFields()"),
                                           QStringLiteral("Unable to retrieve record set from clsEDS"));
        return;
    }
    if (std::shared_ptr<source::Recordset> rs = eds->Get_RS_BySQL(st->sql, st->params))
        m_oRS = rs;
}

void frmEDSPreview::InitColumns()
{
    const classEDS* eds = m_owner.GetDocument().eds;
    lvwMain->clear();
    QStringList headers;
    for (int i = 0; i < m_oRS->FieldCount(); ++i)
        if (m_oRS->ColumnAt(i).type != 11)
            headers << (eds ? eds->GetTableAndFieldNameFromAlias(m_oRS->ColumnAt(i).name) : QString());
    lvwMain->setColumnCount(std::max<int>(1, int(headers.size())));
    lvwMain->setHeaderLabels(headers.isEmpty() ? QStringList{QString()} : headers);
    for (int i = 0; i < headers.size(); ++i)
        lvwMain->setColumnWidth(i, Px(1500));
}

void frmEDSPreview::PopulateDataGrid()
{
    try {
        GetRefsToRsAndFields();
        if (!m_oRS)
            return;
        InitColumns();
        lvwMain->hide();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        lvwMain->clear();
        int n = 0;
        if (m_oRS->RecordCount() == 0) {
            DialogService::Current().MsgBox(PtText("ID_FRM_PREVIEW_NO_RECORDS_RETURNED"), Vb::vbInformation,
                                            AppInfo::ProgramTitle());
            lblAllRecsNotShown->hide();
            lvwMain->show();
            return;
        }
        for (m_oRS->MoveFirst(); !m_oRS->Eof() && n < kMaxRows; m_oRS->MoveNext(), ++n) {
            QStringList cells;
            for (int i = 0; i < m_oRS->FieldCount(); ++i)
                if (m_oRS->ColumnAt(i).type != 11) {
                    const QVariant& v = m_oRS->Value(i);
                    cells << (v.isNull() ? QString() : v.toString());
                }
            auto* row = new QTreeWidgetItem(lvwMain, cells);
            row->setData(0, kRowRole, n);
        }
        lblAllRecsNotShown->setVisible(!m_oRS->Eof());
        lvwMain->show();
    } catch (...) {
        Report("PopulateDataGrid");
        lvwMain->show();
    }
}

void frmEDSPreview::ChangePreviewData(int32_t lngRow)
{
    if (!m_oRS)
        return;
    try {
        // A record that is no longer there leaves the objects as they are.
        if (lngRow < 0 || lngRow >= m_oRS->RecordCount())
            return;
        m_oRS->MoveFirst();
        for (int32_t i = 0; i < lngRow; ++i)
            m_oRS->MoveNext();
        RepopulateAtomsWithPreviewData();
        if (classAtomCol* bucket = m_owner.GetDocument().bucket)
            bucket->ReDrawAll();
    } catch (...) {
        Report("ChangePreviewData");
    }
}

void frmEDSPreview::RepopulateAtomsWithPreviewData()
{
    const classEDSPreview::Document& doc = m_owner.GetDocument();
    if (!m_oRS || !doc.bucket || !doc.eds || m_oRS->Eof())
        return;
    // Each data-bound object takes the value of its column in the current record, as printed.
    AtomColRecords::PopulateEDF_Atoms(*doc.bucket, *m_oRS, doc.eds->DisplayNamesOf(*m_oRS));
}

void frmEDSPreview::OnTop()
{
    if (isVisible())
        raise();
}

void frmEDSPreview::lvwMain_ItemClick(QTreeWidgetItem* item)
{
    if (item)
        ChangePreviewData(item->data(0, kRowRole).toInt());
}

void frmEDSPreview::cmdClose_Click() { m_owner.UnInitClass(); }

void frmEDSPreview::reject() { cmdClose_Click(); }

void frmEDSPreview::saveSettings()
{
    if (isMinimized() || !m_bLoaded)
        return;
    CommonForm::SavePlacement(this, placementKeys());
}

void frmEDSPreview::closeEvent(QCloseEvent* e)
{
    saveSettings();
    QDialog::closeEvent(e);
    m_owner.UnInitClass();
}

bool frmEDSPreview::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmEDSPreview::Form_Activate"));
    return QDialog::event(e);
}

void frmEDSPreview::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (isMinimized())
        return;
    if (width() < Px(4000) || height() < Py(1900)) {
        resize(std::max(width(), Px(4000)), std::max(height(), Py(1900)));
        return;
    }
    lblInstruction->setFixedWidth(std::max(0, width() - Px(170)));
    cmdClose->move(width() - cmdClose->width() - Px(60), height() - cmdClose->height() - Py(30));
    // The note keeps its width and is as high as its wrapped text.
    lblAllRecsNotShown->setGeometry(Px(90), cmdClose->y(), Px(5805), lblAllRecsNotShown->heightForWidth(Px(5805)));
    lvwMain->setGeometry(Px(60), Py(300), width() - Px(120), std::max(0, cmdClose->y() - Py(30) - Py(300)));
}

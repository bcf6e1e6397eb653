#include "app/frmChild.h"

#include "app/frmMain.h"
#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "design/classGrid.h"
#include "design/classZoom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/DeviceContext.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "text/classPtResource.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QPainter>

namespace {
frmChild::FileReader s_reader;
frmChild::FileSaver s_saver;
frmChild::ObjectPainter s_painter;
constexpr float kRulerWidth = 0.3f;   // inches on screen at every zoom
}

// The ruler area: rulers along the top and left, the white label area inside them.
class frmChild::Surface : public QWidget {
public:
    explicit Surface(frmChild* owner) : QWidget(owner), m_owner(owner) { setObjectName(QStringLiteral("picRuler")); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_owner->paintSurface(p, size());
    }

private:
    frmChild* m_owner;
};

void frmChild::SetFileReader(FileReader reader) { s_reader = std::move(reader); }
void frmChild::SetFileSaver(FileSaver saver) { s_saver = std::move(saver); }
void frmChild::SetObjectPainter(ObjectPainter painter) { s_painter = std::move(painter); }

frmChild::frmChild(QWidget* parent) : QMdiSubWindow(parent)
{
    setObjectName(QStringLiteral("frmChild"));
    setAttribute(Qt::WA_DeleteOnClose);
    picRuler = new Surface(this);
    setWidget(picRuler);
    ChildSetTitle(true, g_objPtResource.Text(QStringLiteral("ID_FRM_MDICHILD_LOADING")) + QStringLiteral("..."));
    resize(640, 480);
}

frmChild::~frmChild()
{
    if (!m_bClosed && CurrentDocument::ID() == m_nInternalID && m_nInternalID > 0)
        SetGlobalToStag();
}

int16_t frmChild::zoomPct() const
{
    auto* z = static_cast<classZoom*>(m_local.Get(QStringLiteral("g_Zoom")).get());
    return z ? z->ZoomPct() : 100;
}

int16_t frmChild::units() const
{
    auto* u = static_cast<classUnits*>(m_local.Get(QStringLiteral("g_Units")).get());
    return u ? u->GetUnits() : 1;
}

classLabel* frmChild::LabelLocal() const { return static_cast<classLabel*>(m_local.Get(QStringLiteral("g_Label")).get()); }

classAtomCol* frmChild::BucketLocal() const
{
    return static_cast<classAtomCol*>(m_local.Get(QStringLiteral("g_Bucket")).get());
}

QString frmChild::LabFN() const
{
    const classLabel* label = LabelLocal();
    return label ? label->LabFN : m_sLabFN;
}

void frmChild::SetIgnoreDirty(bool b)
{
    m_bIgnoreDirty = b;
    if (classLabel* label = LabelLocal())
        label->bIgnoreDirty = b;
}

bool frmChild::PostLoadInit(int16_t nTask, int16_t nEvent, const QString& sFName, bool bAddToMRUList)
{
    m_nInternalID = nTask;
    m_local = DocumentObjects::NewForDocument(nTask);
    m_sLabFN = sFName;
    classLabel* label = LabelLocal();
    classAtomCol* bucket = BucketLocal();
    if (label) {
        label->LabFN = sFName;
        label->Owners().Set(LabelTableSlot::Objects, bucket);
    }
    if (bucket)
        bucket->NewData();   // a new document starts unchanged
    ChildSetTitle(true, m_sLabFN + u' ' + g_objPtResource.Text(QStringLiteral("ID_FRM_MDICHILD_LOADING")) +
                            QStringLiteral("..."));
    SetGlobalToLocal();
    if (nEvent == 1) {
        int16_t status = -1;
        if (s_reader) {
            status = s_reader(*this, sFName, bAddToMRUList);
        } else {
            frmMain::NotAvailableYet(QStringLiteral("opening label documents (") + sFName + u')');
        }
        if (status != 0) {
            SetGlobalToStag();
            m_bIgnoreDirty = true;
            close();
            return false;
        }
    }
    ChildSetTitle(false, QString());
    fnbDoEverything();
    return true;
}

void frmChild::ChildSetTitle(bool bGiven, const QString& sGivenTitle)
{
    if (bGiven) {
        setWindowTitle(sGivenTitle);
        return;
    }
    const QString name = LabFN();
    setWindowTitle(isMinimized() ? QFileInfo(name).fileName() : name);
}

void frmChild::changeEvent(QEvent* e)
{
    QMdiSubWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && m_nInternalID > 0 && !m_bClosed)
        ChildSetTitle(false, QString());
}

bool frmChild::AmIDirty() const
{
    if (m_bIgnoreDirty)
        return false;
    if (const classLabel* label = LabelLocal(); label && label->Dirty())
        return true;
    if (const classAtomCol* bucket = BucketLocal(); bucket && bucket->IsDirty())
        return true;
    auto* u = static_cast<classUnits*>(m_local.Get(QStringLiteral("g_Units")).get());
    if (u && u->IsDirty())
        return true;
    auto* g = static_cast<classGrid*>(m_local.Get(QStringLiteral("g_Grid")).get());
    return g && g->IsDirty();
}

bool frmChild::SetGlobalToLocal()
{
    if (m_nInternalID == CurrentDocument::ID())
        return false;
    CurrentDocument::PointAt(m_local);
    return true;
}

void frmChild::SetGlobalToStag() { CurrentDocument::PointAtStandAlone(); }

bool frmChild::ZapMePlease()
{
    const bool switched = SetGlobalToLocal();
    if (switched) {
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("frmChild::ZapMePlease() InternalID=") + QString::number(m_nInternalID));
        fnbDoEverything();
    }
    return switched;
}

void frmChild::Form_Activate() { ZapMePlease(); }

void frmChild::Form_Deactivate()
{
    if (CurrentDocument::ID() == m_nInternalID)
        SetGlobalToStag();
}

void frmChild::fnbDoEverything()
{
    const int16_t zoom = zoomPct();
    m_RulerLocal.SetSkip(true);
    const float scale = zoom / 100.0f;
    const float dpi = static_cast<float>(ScreenMetrics::DpiX());
    m_RulerLocal.classRuler_Init2(0, 0, kRulerWidth * 100.0f / zoom, picRuler->width() / (dpi * scale),
                                  picRuler->height() / (dpi * scale));
    m_RulerLocal.SetUnits(units());
    m_RulerLocal.SetZoom(zoom);
    m_RulerLocal.SetVisibility(true);
    m_RulerLocal.SetScaleTopLeft(0, 0);
    m_RulerLocal.SetSkip(false);
    picRuler->update();
}

void frmChild::paintSurface(QPainter& p, const QSize& size)
{
    p.fillRect(QRect(QPoint(0, 0), size), palette().button());
    const float scale = zoomPct() / 100.0f * static_cast<float>(ScreenMetrics::DpiX());
    p.save();
    p.scale(scale, scale);
    const float w = m_RulerLocal.Width();
    // The label area starts where the rulers end.
    p.fillRect(QRectF(w, w, m_fVirtualBorderWidth, m_fVirtualBorderHeight), Qt::white);
    p.save();
    p.translate(w, w);
    if (s_painter)
        s_painter(*this, p);
    p.restore();
    m_RulerLocal.Draw(p);
    p.restore();
}

QImage frmChild::RenderSurface()
{
    QImage img(picRuler->size(), QImage::Format_RGB32);
    QPainter p(&img);
    paintSurface(p, img.size());
    return img;
}

bool frmChild::Save(bool bSaveAs)
{
    if (!s_saver) {
        frmMain::NotAvailableYet(QStringLiteral("saving label documents"));
        return false;
    }
    const bool ok = s_saver(*this, bSaveAs);
    ChildSetTitle(false, QString());   // Save As may have named another file
    return ok;
}

void frmChild::closeEvent(QCloseEvent* e)
{
    if (AmIDirty()) {
        const QString text = g_objPtResource.Text(QStringLiteral("ID_FRM_MDICHILD_LAB_FILE_NEEDS_TO_BE_SAVED")) +
                             QStringLiteral(" (") + LabFN() + QStringLiteral(")\r\n\r\n") +
                             g_objPtResource.Text(QStringLiteral("ID_FRM_MDICHILD_WANT_TO_SAVE_LAB_FILE"));
        const int answer = DialogService::Current().MsgBox(text, Vb::vbYesNoCancel, AppInfo::ProgramTitle());
        if (answer == Vb::vbCancel) {
            e->ignore();
            return;
        }
        if (answer == Vb::vbYes) {
            // The window closes only when its document was saved.
            if (!Save(false)) {
                e->ignore();
                return;
            }
        }
    }
    if (CurrentDocument::ID() == m_nInternalID)
        SetGlobalToStag();
    m_local = DocumentObjects();
    m_bClosed = true;
    emit closedDocument(m_nInternalID);
    QMdiSubWindow::closeEvent(e);
}

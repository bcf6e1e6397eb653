/*
 * Controls the floating preview window of one document. InitClass opens the data source and
 * creates the window, Hide and Show toggle it, and UnInitClass closes it and redraws the objects.
 * Show does nothing until InitClass has made a window. The position is kept here in twips, so it
 * survives the window itself.
 */
#include "data/ui/classEDSPreview.h"

#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "data/classEDS.h"
#include "data/ui/EDSWizard.h"
#include "data/ui/frmEDSPreview.h"
#include "model/classAtomCol.h"
#include "platform/ScreenMetrics.h"

#include <QPointer>

classEDSPreview::classEDSPreview() = default;

classEDSPreview::~classEDSPreview()
{
    // The document's objects may be gone already: the window closes without reaching them,
    // and goes at once, as it refers back to this controller.
    m_doc = {};
    // UnInitClass empties m_frmPreview and only schedules the deletion, so a second guarded
    // pointer is taken first for the delete below.
    const QPointer<frmEDSPreview> w = m_frmPreview;
    try {
        UnInitClass();
    } catch (...) {
        // Destroying the controller ends the preview whatever happens on the way.
    }
    delete w.data();
}

void classEDSPreview::InitClass()
{
    classEDS* eds = m_doc.eds;
    if (!eds)
        return;
    // Reset before opening, so that the test afterwards sees only a cancel from this attempt. A
    // cancel leaves the preview as it was.
    eds->bPasswordCanceled = false;
    eds->OpenDB(QString(eds->Get_sDataSource()));
    if (eds->bPasswordCanceled)
        return;
    const bool bFresh = !m_bInited || !m_frmPreview;
    if (bFresh)
        m_frmPreview = new frmEDSPreview(*this, EDSWizard::Owner());
    // Set before Form_Load, so code called from there already finds the preview initialized.
    m_bInited = true;
    if (bFresh)
        m_frmPreview->Form_Load();
    SetFormLocation();
    m_frmPreview->show();
}

void classEDSPreview::UnInitClass()
{
    // Closing the window can lead back here; the flag makes such a nested call return at once.
    if (m_bUnIniting)
        return;
    m_bUnIniting = true;
    Hide();
    if (frmEDSPreview* w = m_frmPreview.data()) {
        // Cleared before close, so calls back into this controller find no window.
        m_frmPreview.clear();
        w->close();
        w->deleteLater();
    }
    m_bInited = false;
    m_bUnIniting = false;
    // Redrawn last: m_bInited is false by now, so IsPreviewDataModeEnabled answers false while the
    // objects draw.
    if (m_doc.bucket)
        m_doc.bucket->ReDrawAll();
}

bool classEDSPreview::IsPreviewDataModeEnabled() const
{
    if (!m_bInited || !m_doc.bucket || !m_doc.bucket->AnyAreEDF())
        return false;
    return m_doc.eds && m_doc.eds->IfGoodToGo();
}

void classEDSPreview::Hide()
{
    frmEDSPreview* w = m_frmPreview.data();
    if (!w)
        return;
    // At 15 twips per pixel, x = 100 is stored as 1500, and SetFormLocation turns it back into
    // 100.
    m_fLeft = float(w->x() * ScreenMetrics::TwipsPerPixelX());
    m_fTop = float(w->y() * ScreenMetrics::TwipsPerPixelY());
    w->hide();
}

void classEDSPreview::SetFormLocation()
{
    frmEDSPreview* w = m_frmPreview.data();
    if (!w)
        return;
    // 0 stands for no stored position, and the two axes are treated separately.
    if (m_fLeft != 0)
        w->move(qRound(ScreenMetrics::TwipsToPixelsX(m_fLeft)), w->y());
    if (m_fTop != 0)
        w->move(w->x(), qRound(ScreenMetrics::TwipsToPixelsY(m_fTop)));
}

void classEDSPreview::Show()
{
    frmEDSPreview* w = m_frmPreview.data();
    if (!w)
        return;
    ReloadData();
    w->show();
    SetFormLocation();
    w->OnTop();
}

bool classEDSPreview::IsVisible() const { return m_frmPreview && m_frmPreview->isVisible(); }

void classEDSPreview::ReloadData()
{
    if (frmEDSPreview* w = m_frmPreview.data()) {
        w->PopulateDataGrid();
        w->ChangePreviewData(0);
    }
}

void classEDSPreview::ContextSwitchRefresh()
{
    if (IsVisible())
        m_frmPreview->PopulateDataGrid();
}

// Only hides, never shows: the preview goes when no object uses external data or the description
// is not ready.
void classEDSPreview::EnsureThatIShouldBeVisible()
{
    if (!IsVisible())
        return;
    if (!m_doc.bucket || !m_doc.bucket->AnyAreEDF() || !m_doc.eds || !m_doc.eds->IfGoodToGo())
        Hide();
}

void classEDSPreview::EnsureCurrentShouldBeVisible()
{
    if (classEDSPreview* preview = CurrentDocument::EDSPreview())
        preview->EnsureThatIShouldBeVisible();
}

void classEDSPreview::RepopulateAtomsWithPreviewData()
{
    if (IsVisible())
        m_frmPreview->RepopulateAtomsWithPreviewData();
}

frmEDSPreview* classEDSPreview::Window() const { return m_frmPreview.data(); }

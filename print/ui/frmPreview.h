#pragma once
// The print preview window: the pages of the current document's job one at a
// time, at a chosen zoom, with page navigation by buttons, list, typed number
// and Page Up/Down; Print prints the job with the options already chosen.

#include "print/IProgressPrinting.h"
#include "print/PrintPreview.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class classAtomCol;
class classRSStuff;

// As the progress of its own drawing, the window shows the page as far as it is drawn and fills
// pnlProg with the share of the page's labels drawn; the rest of the progress calls do nothing.
class frmPreview : public QDialog, public IProgressPrinting {
    Q_OBJECT
public:
    explicit frmPreview(classAtomCol& bucket, QWidget* parent = nullptr);

    QPushButton* cmdFirst;
    QPushButton* cmdPrevious;
    QLabel* lblPage;
    QComboBox* cboPageNumber;
    QPushButton* cmdNext;
    QPushButton* cmdLast;
    QLabel* lblZoom;
    QComboBox* cboZoom;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;
    QScrollArea* pnlWork;
    QLabel* picPreview;
    QLabel* pnlStatus;
    QLabel* lblProg;
    QProgressBar* pnlProg;
    QPushButton* cmdCancel;
    QCheckBox* chkPrintWasSelected;
    QTimer* tmrInitialLoad;
    QTimer* tmrPgNumKeyUp;
    // The records of a data-source job's run, set before the window is shown (null: none).
    classRSStuff* m_oRSS = nullptr;

    void InitialLoad();
    void ShowCurrentPage();
    void GoToPage(int32_t nPageZB);
    void GoNextPage();
    void GoPreviousPage();
    void ZoomTo(int16_t nPercent);
    // The largest zoom at which the whole page fits the viewport (at most 100), and the zoom
    // list built from it: best fit, 100 %, 150 %, 200 %.
    void fnb_BestFit();
    int16_t BestFit() const { return m_nBestFit; }
    int16_t Zoom() const { return m_nZoom; }
    // The best fit for a viewport and a page at 100 % (pixels).
    static int16_t BestFitFor(QSize viewport, QSizeF page100);
    int32_t CurrentPageZB() const { return m_nPageZB; }
    int32_t LastPageZB() const { return m_job.nLastPageZB; }
    const QImage& PageImage() const { return m_page; }
    bool PrintWasSelected() const;

    // The File > Print Preview command: the Print dialog in preview mode, the window, and the
    // job when the user prints from it, reporting to progress (null: the print progress window).
    static void FilePrintPreview(IProgressPrinting* progress = nullptr);
    // The preview of the current document's job: the Print dialog in preview mode, then the
    // window. A data-source job shows the records given (unchanged), or every record fetched
    // afresh. True when the user chose Print in the window.
    static bool PrintPrevLL(classRSStuff* records = nullptr);

    void State(bool, int16_t) override {}
    void CancelMe() override;
    void Percent(float fN, float fM) override;
    bool CheckForCancel() override;
    void LabPercent() override;
    void PageZB(int32_t) override {}
    void Title(const QString&) override {}
    void CancelButton(bool) override {}
    void TotalRecs(int32_t) override {}

    // Esc and the close box: while a page is drawn they stop the drawing, else they close.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void IamDrawing(bool b);
    // cmdFirst, cmdPrevious and cmdNext off while a page is drawn.
    void DisableNavButtons();
    // The hourglass over the window (True) or its own pointer again.
    void SetBusyPointer(bool bBusy);
    bool promptMode() const { return m_job.nMode == PrintPreview::kModePrompt; }
    QSizeF pageAt100() const;
    void SyncPageNumberBox();
    void typedPage();
    // A choice in the page list (also cmdFirst, cmdLast and a typed page): the page and cmdLast.
    void pageListChoice(int32_t nPageZB);

    classAtomCol& m_bucket;
    PrintPreview::Job m_job;
    int32_t m_nPageZB = 0;
    int16_t m_nZoom = 100;
    int16_t m_nBestFit = 100;
    Qt::MouseButton m_lastButton = Qt::LeftButton;
    mutable bool m_bPaperReported = false;
    QImage m_page;
    bool m_bLoaded = false;
    // A page or zoom asked for while a page is drawn: that drawing stops and this one follows.
    bool m_bRedrawPending = false;
};

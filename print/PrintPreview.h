#pragma once
// Print preview's pages: the job's page count and one page drawn into an
// image. A page is drawn by replaying the job's own label loop (the same
// order, beginning label, copies and label numbers as printing) against a
// preview target that draws only the labels of the requested page, each
// object through its preview drawing, with the label outlines in dark grey.

#include <QImage>
#include <QSizeF>
#include <cstdint>

class IProgressPrinting;
class classAtomCol;
class classRSStuff;

namespace PrintPreview {

// Preview modes: plain job, prompt at print time, external data source.
inline constexpr int16_t kModePlain = 91;
inline constexpr int16_t kModePrompt = 92;
inline constexpr int16_t kModeEDS = 93;
int16_t ModeOf(const classAtomCol& bucket);

struct Job {
    int16_t nMode = kModePlain;
    int32_t nJobTotal = 0;        // labels with copies, before the beginning label not included
    int16_t nSkipOn1stPage = 0;   // positions before the beginning label
    int32_t nLastPageZB = 0;
};
// The current document's job as preview sees it; a data-source job counts the records of
// its run (records, null: none).
Job CurrentJob(const classAtomCol& bucket, const classRSStuff* records = nullptr);
// The job total of a data-source job from its records: 0, or the number of the error reported.
int16_t GetEdsReferences(const classRSStuff& records, int32_t& nJobTotal);

// Draws page nPageZB (zero-based) of the current document's job: an image of the page (as it
// lies) at dpi dots per inch, which carries any zoom: the objects draw unmagnified. A data-source job
// replays the record loop over the run's records. 0, or the status that stopped the drawing.
// A rendering asked for while one runs is refused (status 1). The window's progress (shown, null:
// none) hears LabPercent after every object drawn and Percent(labels drawn on the page, labels
// per page) after every label drawn.
int16_t RenderPage(classAtomCol& bucket, int32_t nPageZB, double dpi, QImage& out, classRSStuff* records = nullptr,
                   IProgressPrinting* shown = nullptr);
// The current document's paper as it lies (inches): the printer's page, turned on its side
// for landscape.
QSizeF PaperSize();
bool IsDrawing();
bool CancelRequested();
// Stops the rendering in progress after its current label.
void Cancel();
}

#pragma once
// A current document for printing tests: label, layout and units made current, restored after.

#include "core/ProgramObjects.h"
#include "core/classUnits.h"
#include "model/classLabel.h"
#include "print/IPrintJob.h"
#include "print/PrintModelServices.h"
#include "print/classLayout.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <memory>

namespace printtest {

struct CurrentDoc {
    std::shared_ptr<classLabel> label = std::make_shared<classLabel>();
    std::shared_ptr<classLayout> layout = std::make_shared<classLayout>();
    std::shared_ptr<classUnits> units = std::make_shared<classUnits>();
    DocumentObjects previous = CurrentDocument::Current();

    CurrentDoc()
    {
        DocumentObjects d;
        d.g_Label = label;
        d.g_Layout = layout;
        d.g_Units = units;
        CurrentDocument::PointAt(d);
        PrintModelServices::Install();
    }
    ~CurrentDoc() { CurrentDocument::PointAt(previous); }
    // A sheet of across x down labels of 2 x 1 in, half an inch from the page's corner.
    void Sheet(int16_t across, int16_t down)
    {
        layout->SetNumAcross(across);
        layout->SetNumDown(down);
        layout->SetLabelWidth(2.0f);
        layout->SetLabelHeight(1.0f);
        layout->SetMarginLeft(0.5f);
        layout->SetMarginTop(0.5f);
    }
    template <class T>
    void Add(std::shared_ptr<T> DocumentReferences::*ref, std::shared_ptr<T> p)
    {
        DocumentObjects d = CurrentDocument::Current();
        d.*ref = std::move(p);
        CurrentDocument::PointAt(d);
    }
};

// "row,column" of the label whose top left corner is at (left, top) on the layout's sheet.
inline QString SheetPlace(const classLayout& l, float left, float top)
{
    const int col = int(std::lround((left - l.GetMarginLeft()) / (l.GetLabelWidth() + l.GetSpaceHorz())));
    const int row = int(std::lround((top - l.GetMarginTop()) / (l.GetLabelHeight() + l.GetSpaceVert())));
    return QStringLiteral("%1,%2").arg(row).arg(col);
}

// A printer that records the print loop's calls in order (each test's job writes the steps it
// watches); the label being drawn is where the last origin put it on the layout's sheet.
class RecordingSheetJob : public IPrintJob {
public:
    QStringList calls;
    const classLayout* layout = nullptr;
    float left = 0, top = 0;
    QString name = QStringLiteral("PDF");

    void Kill_Doc() override { calls << "kill"; }
    void SetLabelOrigin(float l, float t) override { left = l; top = t; }
    QString sPrinterName() const override { return name; }
    bool IsValidFont(const QString&) const override { return true; }
    // "row,column" of the label being drawn.
    QString Place() const { return SheetPlace(*layout, left, top); }
};

}

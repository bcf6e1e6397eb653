#pragma once
// A current document for printing tests: label, layout and units made current, restored after.

#include "core/ProgramObjects.h"
#include "core/classUnits.h"
#include "model/classLabel.h"
#include "print/classLayout.h"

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
    }
    ~CurrentDoc() { CurrentDocument::PointAt(previous); }
    template <class T>
    void Add(std::shared_ptr<T> DocumentReferences::*ref, std::shared_ptr<T> p)
    {
        DocumentObjects d = CurrentDocument::Current();
        d.*ref = std::move(p);
        CurrentDocument::PointAt(d);
    }
};

}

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
        d.Set(QStringLiteral("g_Label"), label);
        d.Set(QStringLiteral("g_Layout"), layout);
        d.Set(QStringLiteral("g_Units"), units);
        CurrentDocument::PointAt(d);
    }
    ~CurrentDoc() { CurrentDocument::PointAt(previous); }
    void Add(const QString& name, std::shared_ptr<void> p)
    {
        DocumentObjects d = CurrentDocument::Current();
        d.Set(name, std::move(p));
        CurrentDocument::PointAt(d);
    }
};

}

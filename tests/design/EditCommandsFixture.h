#pragma once
// A current document for the editing commands: a real object list (registered under its
// identifier), its undo history (depth 5), a 4 x 2 inch label, a label object, a working
// palette and the object clipboard; message boxes are scripted.

#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/classZoom.h"
#include "design/DesignObjects.h"
#include "design/classClippy.h"
#include "design/DesignModelServices.h"
#include "design/classUndo.h"
#include "model/IAtomDocument.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/DialogService.h"
#include "platform/ScriptedDialogService.h"
#include "print/PrintModelServices.h"
#include "print/classLayout.h"

#include <gtest/gtest.h>
#include <memory>

struct EditCommandsTest : ::testing::Test {
    static constexpr int16_t kDocID = 9;
    ScriptedDialogService dlg;
    ScopedDialogService scope{&dlg};
    std::shared_ptr<classAtomCol> bucket = std::make_shared<classAtomCol>();
    std::shared_ptr<classUndo> undo = std::make_shared<classUndo>();
    std::shared_ptr<classLayout> layout = std::make_shared<classLayout>();
    std::shared_ptr<classLabel> label = std::make_shared<classLabel>();
    std::shared_ptr<classWorkingPalette> palette = std::make_shared<classWorkingPalette>();

    void SetUp() override
    {
        bucket->InternalID(kDocID);
        AtomDocuments::Register(kDocID, bucket.get());
        layout->SetLabelWidth(4);
        layout->SetLabelHeight(2);
        DocumentObjects set;
        set.g_Bucket = bucket;
        set.g_UndoStack = undo;
        set.g_Layout = layout;
        set.g_Label = label;
        set.g_WorkPalette = palette;
        CurrentDocument::PointAt(set);
        DesignModelServices::Install();
        PrintModelServices::Install();
        undo->SetMax(5);
        ProgramObjects::All().g_Clippy.object = std::make_shared<classClippy>();
    }

    classClippy& Clippy() { return *ProgramObjects::Clippy(); }

    // An object of a kind from (x1, y1) to (x2, y2), named as the insert tool names it.
    classAtom* Add(int16_t nKind, float x1, float y1, float x2, float y2, bool bSelected = false)
    {
        auto a = std::make_shared<classAtom>();
        a->InternalID(kDocID);
        a->AtomSetUp(nKind, x1, y1, x2, y2, true);
        EXPECT_TRUE(bucket->AddAtom(a));
        if (bSelected)
            a->SelectMe(true, 2);
        return a.get();
    }
    classAtom* Named(const QString& sName) const
    {
        for (classAtom* a : bucket->AtomList())
            if (a->GetName() == sName)
                return a;
        return nullptr;
    }
    QStringList Names() const
    {
        QStringList n;
        for (classAtom* a : bucket->AtomList())
            n << a->GetName();
        return n;
    }
};

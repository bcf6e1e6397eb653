/*
 * Lets label objects run without a real document, window or picture store. AtomTest installs the
 * fakes, a scripted dialog service and a trace in a temporary folder before each test, and takes
 * them away afterwards. Objects reach the document through its registered id; what they report
 * back lands in public vectors that a test reads directly.
 */
#pragma once
// A fake document (object list, grid, selection cache, prompt order) and a
// fake picture pool for label-object tests.

#include "core/classTrace.h"
#include "model/IAtomDocument.h"
#include "model/ModelServices.h"
#include "model/classAtom.h"
#include "platform/ScriptedDialogService.h"
#include "platform/Vb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

class FakeAtomDocument : public IAtomDocument {
public:
    QList<classAtom*> AtomList() const override { return m_atoms; }
    // A name also counts as taken when it exists with a zero suffix: asking for Group1 finds
    // Group1.00.
    bool ItemExists(const QString& sName) const override
    {
        for (const classAtom* p : m_atoms) {
            const QString n = p->GetName();
            if (n == sName || n == sName + ".0" || n == sName + ".00" || n == sName + ".000")
                return true;
        }
        return false;
    }
    float SlamValue(float f) const override
    {
        if (m_nDivisions <= 0)
            return f;
        // With 8 divisions, 0.3 becomes 2.4, rounds to 2 and returns 0.25. Ties go to the even
        // step, so 0.3125 (2.5 steps) also gives 0.25.
        return float(Vb::RoundHalfEven(double(f) * m_nDivisions) / m_nDivisions);
    }
    void CacheSC_Value(float a, float b, int16_t nCode) override { m_reports.push_back({a, b, nCode}); }
    // One above the highest order in use, so gaps are not filled: 1 and 4 give 5, and no prompted
    // object gives 1.
    int16_t GetNextIndexPrompt() const override
    {
        int16_t n = 0;
        for (const classAtom* p : m_atoms)
            if (p->GetSVType() == 2 && p->GetSVIndexPrompt() > n)
                n = p->GetSVIndexPrompt();
        return int16_t(n + 1);
    }
    void AdjustIndexPrompts(const QString& sName, int16_t n) override { m_adjusted.push_back({sName, n}); }
    // Records what the selection cache takes from the object.
    void AtomSelectionChanged(classAtom& a, bool bSelected) override
    {
        const bool bLine = a.GetType() == AtomKind::Line;
        // Stores the object's own flag beside the announced one, so a test can see whether the
        // call came before or after the flag changed. Lines give their two ends, other kinds their
        // outer bounds.
        m_selections.push_back({a.IsSelected(), bSelected, a.GetName(), a.GetAtomID(), a.GetType(), a.GetRotation(),
                                bLine ? a.GetX1() : a.MyWest(), bLine ? a.GetX2() : a.MyEast(),
                                bLine ? a.GetY1() : a.MyNorth(), bLine ? a.GetY2() : a.MySouth()});
    }

    // Creates, names and appends an object of a kind, as the insert tool does.
    classAtom* Add(int16_t nType, float x1 = 0, float y1 = 0, float x2 = 1, float y2 = 1)
    {
        auto atom = std::make_unique<classAtom>();
        // The id comes first so that the object can find this document during its set-up. It joins
        // the list only afterwards, so ItemExists() does not meet the half-made object while a
        // name is chosen.
        atom->InternalID(m_nID);
        atom->AtomSetUp(nType, x1, y1, x2, y2, false);
        m_atoms.push_back(atom.get());
        m_owned.push_back(std::move(atom));
        return m_atoms.back();
    }
    // Appends an object made elsewhere (kept alive by the document).
    classAtom* Adopt(std::unique_ptr<classAtom> atom)
    {
        // Replaces the id the object came with; its name and other members stay as they are.
        atom->InternalID(m_nID);
        m_atoms.push_back(atom.get());
        m_owned.push_back(std::move(atom));
        return m_atoms.back();
    }

    struct Report {
        float first, second;
        int16_t code;
    };
    // SetUp() registers the document under this value, so changing it later in a test leaves the
    // registration behind.
    int16_t m_nID = 7;
    int m_nDivisions = 0;   // grid snapping off
    QList<classAtom*> m_atoms;
    // Owns what m_atoms points to; add to and clear both together.
    std::vector<std::unique_ptr<classAtom>> m_owned;
    std::vector<Report> m_reports;
    std::vector<std::pair<QString, int16_t>> m_adjusted;
    struct SelectionReport {
        bool bFlagWhenTold, bNewSelectFlag;
        QString sAtom;
        int16_t nAtomID, nAtomType, nSelRotation;
        float fWest, fEast, fNorth, fSouth;
    };
    std::vector<SelectionReport> m_selections;
};

class FakePicturePool : public IAtomPicturePool {
public:
    void RegisterMe(int16_t nAtomID, const QString& sFile) override { m_registered.push_back({nAtomID, sFile}); }
    int16_t ByeBye(int16_t nAtomID) override
    {
        m_released.push_back(nAtomID);
        return -1;
    }
    std::vector<std::pair<int16_t, QString>> m_registered;
    std::vector<int16_t> m_released;
};

class AtomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_guard = std::make_unique<ScopedDialogService>(&m_dialogs);
        m_trace = std::make_unique<classTrace>(m_dir.path(), false);
        // A fatal error must not end the test process, so the action does nothing.
        m_trace->SetEndProgramAction([] {});
        g_Trace = m_trace.get();
        AtomDocuments::Register(m_doc.m_nID, &m_doc);
        AtomDocuments::CurrentSlot().Install(&m_doc);
        m_poolInstalled.emplace(ModelServices::PicturePool(), &m_pool);
    }
    // Objects go first, while the trace, dialogs and picture pool they may call are still in
    // place.
    void TearDown() override
    {
        m_doc.m_atoms.clear();
        m_doc.m_owned.clear();
        m_trace.reset();
        m_guard.reset();
        m_poolInstalled.reset();
    }

    int Asked() const { return int(m_dialogs.Questions().size()); }
    const DialogQuestion& Last() const { return m_dialogs.LastQuestion(); }

    QTemporaryDir m_dir;
    ScriptedDialogService m_dialogs;
    std::unique_ptr<ScopedDialogService> m_guard;
    std::unique_ptr<classTrace> m_trace;
    FakeAtomDocument m_doc;
    FakePicturePool m_pool;
    // Optional because building it installs the pool, which should happen in SetUp() and not with
    // the fixture.
    std::optional<ServiceSlot<IAtomPicturePool>::Scoped> m_poolInstalled;
};

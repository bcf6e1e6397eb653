/*
 * Gives label-object tests a current document plus fake windows that record what they are told.
 * Set-up runs the base fixture first, fills the document set with units, palette and a 4 by 2
 * layout, and then puts the two fakes into their service slots. Code under test reaches all of
 * these through the global services, while a test reads the results from the fixture's members.
 * Tear-down goes back to the stand-alone document before the base fixture ends.
 */
#pragma once
// Label-object tests that need the current document's units, working palette
// and label size, the status bar and the properties window.

#include "AtomTestFixture.h"

#include "core/ProgramObjects.h"
#include "core/WindowServices.h"
#include "core/classUnits.h"
#include "core/classZoom.h"
#include "print/PrintModelServices.h"
#include "print/classLayout.h"

class FakeStatusBar : public IStatusBar {
public:
    // Counts a write even if the panel already shows the same text, so a test can tell repeated
    // writes apart.
    void SetStatusText(int nPanel, const QString& sText) override { m_panels[nPanel] = sText, ++m_nWrites; }
    QString StatusText(int nPanel) const override { return m_panels.value(nPanel); }
    QHash<int, QString> m_panels;
    int m_nWrites = 0;
};

class FakePropertiesWindow : public IPropertiesWindow {
public:
    bool IsLoaded() const override { return true; }
    void RefreshProperties() override { ++m_nRefreshes; }
    // Keeps the argument of each call in call order.
    void HideBtns(bool bHideOnly) override { m_hideBtns.push_back(bHideOnly); }
    std::vector<bool> m_hideBtns;
    int m_nRefreshes = 0;
};

class AtomInteractionTest : public AtomTest {
protected:
    void SetUp() override
    {
        AtomTest::SetUp();
        m_units = std::make_shared<classUnits>();
        m_palette = std::make_shared<classWorkingPalette>();
        m_layout = std::make_shared<classLayout>();
        m_layout->SetLabelWidth(4);
        m_layout->SetLabelHeight(2);
        DocumentObjects set;
        set.g_Units = m_units;
        set.g_WorkPalette = m_palette;
        set.g_Layout = m_layout;
        CurrentDocument::PointAt(set);
        PrintModelServices::Install();
        WindowServices::StatusBarSlot().Install(&m_status);
        WindowServices::PropertiesWindowSlot().Install(&m_props);
    }
    void TearDown() override
    {
        CurrentDocument::PointAtStandAlone();
        AtomTest::TearDown();
    }
    // The size panel's text.
    QString SizePanel() const { return m_status.StatusText(3); }

    std::shared_ptr<classUnits> m_units;
    std::shared_ptr<classWorkingPalette> m_palette;
    std::shared_ptr<classLayout> m_layout;
    FakeStatusBar m_status;
    FakePropertiesWindow m_props;
};

/*
 * Lets the design classes run without a real window, by putting recording fakes and real document
 * objects where those classes look them up. Drawing goes to two in-memory images, and the redraw
 * flag decides which of them receives it. Calls on the fakes end up in public counters, logs and
 * fields that a test reads afterwards. The fixture's SetUp fills the global slots and the current
 * document, so a derived fixture with its own SetUp must call this one before using them.
 */
#pragma once
// A document window for the design classes: a drawing surface over two images (the persistent
// picture and the temporary layer of rubber bands), the active document window that hands it
// out, a status bar and a properties window; a real object list with the document's units,
// designer and undo history as the current document, and the program's toolbox.

#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/WindowServices.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "app/AppObjects.h"
#include "design/DesignObjects.h"
#include "design/classDesigner.h"
#include "design/classMickey.h"
#include "design/classToolBox.h"
#include "design/classUndo.h"
#include "core/classZoom.h"
#include "model/IAtomDocument.h"
#include "model/IDesignSurface.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/DeviceContext.h"
#include "platform/ScriptedDialogService.h"
#include "print/classLayout.h"

#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

class FakeSurface : public IDesignSurface {
public:
    FakeSurface()
        : m_picture(kW, kH, QImage::Format_RGB32), m_layer(kW, kH, QImage::Format_RGB32)
    {
        m_picture.fill(Qt::white);
        m_layer.fill(Qt::white);
        // The contexts keep pointers to the images. The images are declared before the contexts,
        // so they are destroyed after them; keep that member order.
        m_pictureDC = std::make_unique<DeviceContext>(&m_picture, 96, 96);
        m_layerDC = std::make_unique<DeviceContext>(&m_layer, 96, 96);
        // Both contexts take inches, so the same coordinates mean the same place whichever image
        // is being drawn on. At 96 dpi, x = 1 is pixel 96.
        for (DeviceContext* dc : {m_pictureDC.get(), m_layerDC.get()})
            dc->SetScaleMode(Gdi::vbInches);
    }
    // Must equal DesignTest::kDocID and the number FakeDesignWindow returns, or the surface and
    // the registered object list would belong to different documents.
    int16_t SurfaceDocumentID() const override { return 7; }
    // Chosen anew at each call: a reference kept across SetAutoRedraw goes on drawing to the
    // earlier image.
    DeviceContext& hdc() override { return m_bAutoRedraw ? *m_pictureDC : *m_layerDC; }
    bool AutoRedraw() const override { return m_bAutoRedraw; }
    void SetAutoRedraw(bool b) override
    {
        m_bAutoRedraw = b;
        m_autoRedrawLog.push_back(b);
        // The flag and the log are updated first, so a callback that calls hdc() already gets the
        // new target.
        if (onAutoRedraw)
            onAutoRedraw(b);
    }
    // Wipes just the image that is currently selected; the other keeps its drawing.
    void Cls() override
    {
        (m_bAutoRedraw ? m_picture : m_layer).fill(Qt::white);
        ++m_nCls;
    }
    void Refresh() override {}
    void SetMousePointer(int16_t n) override
    {
        m_nPointer = n;
        m_pointerLog.push_back(n);
    }
    int16_t MousePointer() const override { return m_nPointer; }
    bool SetMouseIcon(const QString& sFile) override
    {
        // A file that doesn't load as an image is refused and the previous icon name stays.
        if (QImage(sFile).isNull())
            return false;
        m_sIcon = sFile;
        return true;
    }
    void SetToolTipText(const QString& s) override { m_sToolTip = s; }
    SurfaceSettings Settings() const override { return m_settings; }
    void SetSettings(const SurfaceSettings& s) override
    {
        m_settings = s;
        // The count shows that a call was made even when the new settings equal the old ones.
        ++m_nSetSettings;
    }
    void SetErrorBCCaption(const QString&) override {}
    void DrawVirtualDesignBorder() override {}

    // Pixels of the temporary layer that are not white.
    int LayerInk() const
    {
        // The mask drops the alpha byte: a white pixel reads FFFFFFFF, becomes FFFFFF and adds 0,
        // while a black one becomes 000000 and adds 1.
        int n = 0;
        for (int y = 0; y < m_layer.height(); ++y)
            for (int x = 0; x < m_layer.width(); ++x)
                n += (m_layer.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }

    static constexpr int kW = 480, kH = 288;   // 5 x 3 inches at 96 dpi
    QImage m_picture, m_layer;
    std::unique_ptr<DeviceContext> m_pictureDC, m_layerDC;
    bool m_bAutoRedraw = true;
    std::vector<bool> m_autoRedrawLog;
    std::function<void(bool)> onAutoRedraw;
    int m_nCls = 0;
    int16_t m_nPointer = 0;
    std::vector<int16_t> m_pointerLog;
    QString m_sIcon, m_sToolTip;
    SurfaceSettings m_settings;
    int m_nSetSettings = 0;
};

class FakeDesignWindow : public ICurrentDocumentWindow {
public:
    // A null surface stands for "no active document": the number becomes 0 and ActiveSurface
    // returns null together, so a test switches both with one assignment.
    int16_t ActiveDocumentID() const override { return m_surface ? 7 : 0; }
    void RefreshActiveDocument() override { ++m_nRefreshes; }
    bool CloseActiveDocument() override { return true; }
    IDesignSurface* ActiveSurface() override { return m_surface; }
    IDesignSurface* m_surface = nullptr;
    int m_nRefreshes = 0;
};

class FakeDesignStatusBar : public IStatusBar {
public:
    void SetStatusText(int nPanel, const QString& s) override { m_panels[nPanel] = s; }
    // A panel that was never set reads as an empty string, without being added to the table.
    QString StatusText(int nPanel) const override { return m_panels.value(nPanel); }
    QHash<int, QString> m_panels;
};

class FakeDesignProps : public IPropertiesWindow {
public:
    bool IsLoaded() const override { return true; }
    void RefreshProperties() override {}
    void SetPropChangeType(int16_t n) override { m_changeTypes.push_back(n); }
    std::vector<int16_t> m_changeTypes;
};

class DesignTest : public ::testing::Test {
protected:
    static constexpr int16_t kDocID = 7;

    void SetUp() override
    {
        m_guard = std::make_unique<ScopedDialogService>(&m_dialogs);
        m_trace = std::make_unique<classTrace>(m_dir.path(), false);
        // The empty end-program action set on the trace next keeps such a request from doing
        // anything in the test run.
        m_trace->SetEndProgramAction([] {});
        g_Trace = m_trace.get();
        g_bMainLoaded = true;

        m_list = std::make_shared<classAtomCol>();
        // The list carries the same number it is registered under, and it is numbered before
        // anyone can find it by that number.
        m_list->InternalID(kDocID);
        AtomDocuments::Register(kDocID, m_list.get());
        AtomDocuments::CurrentSlot().Install(m_list.get());
        m_units = std::make_shared<classUnits>();
        m_designer = std::make_shared<classDesigner>();
        m_undo = std::make_shared<classUndo>();
        m_undo->SetMax(5);
        m_zoom = std::make_shared<classZoom>();
        m_palette = std::make_shared<classWorkingPalette>();
        m_layout = std::make_shared<classLayout>();
        m_layout->SetLabelWidth(4);
        m_layout->SetLabelHeight(2);
        // The set shares ownership with the fixture's members, so a change made through m_list or
        // m_undo is seen by code that goes through the current document.
        DocumentObjects set;
        set.g_Bucket = m_list;
        set.g_Units = m_units;
        set.g_Designer = m_designer;
        set.g_UndoStack = m_undo;
        set.g_Zoom = m_zoom;
        set.g_WorkPalette = m_palette;
        set.g_Layout = m_layout;
        CurrentDocument::PointAt(set);

        // The factories have to be registered before CreateOne can make the toolbox. If that
        // fails, the ASSERT leaves SetUp before the window slots are filled.
        ProgramObjects::RegisterStandardFactories();
        ASSERT_TRUE(ProgramObjects::CreateOne(ProgramObjects::All().g_ToolBox));

        m_window.m_surface = &m_surface;
        WindowServices::CurrentDocumentWindowSlot().Install(&m_window);
        WindowServices::StatusBarSlot().Install(&m_status);
        WindowServices::PropertiesWindowSlot().Install(&m_props);
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the scripted dialogs are still installed while the trace is
        // destroyed.
        m_trace.reset();
        m_guard.reset();
    }

    classToolBox& ToolBox() { return *ProgramObjects::ToolBox(); }
    // An object of a kind in the rectangle, named and numbered by the list.
    classAtom* Add(int16_t nKind, float x1, float y1, float x2, float y2)
    {
        return m_list->AddNewAtom_InitPlacement(nKind, x1, y1, x2, y2);
    }
    QString Panel(int n) const { return m_status.StatusText(n); }
    // Names come in the list's order, not in the order in which the objects were selected.
    QStringList Selected() const
    {
        QStringList names;
        for (classAtom* a : m_list->AtomList())
            if (a->IsSelected())
                names << a->GetName();
        return names;
    }

    QTemporaryDir m_dir;
    ScriptedDialogService m_dialogs;
    std::unique_ptr<ScopedDialogService> m_guard;
    std::unique_ptr<classTrace> m_trace;
    std::shared_ptr<classAtomCol> m_list;
    std::shared_ptr<classUnits> m_units;
    std::shared_ptr<classDesigner> m_designer;
    std::shared_ptr<classUndo> m_undo;
    std::shared_ptr<classZoom> m_zoom;
    std::shared_ptr<classWorkingPalette> m_palette;
    std::shared_ptr<classLayout> m_layout;
    FakeSurface m_surface;
    FakeDesignWindow m_window;
    FakeDesignStatusBar m_status;
    FakeDesignProps m_props;
};

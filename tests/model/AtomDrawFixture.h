#pragma once
// Drawing label objects onto image targets: surfaces at a resolution and a
// magnification, ink boxes and colour counts of the result, the draw-error
// dialog answered from a script, and a document window with its error line.

#include "AtomTestFixture.h"

#include "core/DrawErrorDialog.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/WindowServices.h"
#include "core/classZoom.h"
#include "model/AtomDrawContext.h"
#include "model/AtomValueContext.h"
#include "platform/DeviceContext.h"
#include "tests/common/BarcodeSamples.h"
#include "tests/common/ImageInk.h"
#include "tests/core/ScriptedCoreDialogs.h"

#include <QImage>
#include <deque>
#include <memory>
#include <vector>

// A white image target of w x h inches at a resolution, its scale in inches
// zoomed by the magnification, as the callers of DrawMe prepare it.
struct DrawSurface {
    DrawSurface(int dpi, double wInches, double hInches, int magnification = 100)
        : image(int(wInches * dpi * magnification / 100.0 + 0.5), int(hInches * dpi * magnification / 100.0 + 0.5),
                QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        dc = std::make_unique<DeviceContext>(&image, dpi, dpi);
        dc->SetScaleMode(Gdi::vbInches);
        dc->SetScaleZoom(magnification / 100.0);
    }
    QImage image;
    std::unique_ptr<DeviceContext> dc;
};

// Inches to device pixels as the surface rounds them.
inline int Px(double inches, int dpi = 96, int mag = 100) { return int(std::floor(inches * dpi * mag / 100.0 + 0.5)); }


inline int CountColor(const QImage& img, QRgb rgb, const QRect& within = {})
{
    const QRect area = within.isNull() ? img.rect() : within.intersected(img.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
    return n;
}

// The active document window, as far as drawing uses it.
class FakeDocumentWindow : public ICurrentDocumentWindow {
public:
    int16_t ActiveDocumentID() const override { return 7; }
    void RefreshActiveDocument() override {}
    bool CloseActiveDocument() override { return true; }
    QString ErrorLineCaption() const override { return caption; }
    void SetErrorLine(const QString& c, const QString& t) override
    {
        caption = c;
        toolTip = t;
    }
    void SetErrorLineVisible(bool b) override { visible = b; }
    void DoResize() override { ++resized; }

    QString caption, toolTip;
    bool visible = false;
    int resized = 0;
};

class AtomDrawTest : public AtomTest {
protected:
    void SetUp() override
    {
        AtomTest::SetUp();
        WindowServices::CurrentDocumentWindowSlot().Install(&m_window);
        m_coreDialogs.drawError = [this](const DrawErrorRequest& r) {
            m_requests.push_back(r);
            if (m_answers.empty())
                return int16_t(DrawErrorDialog::kIgnore);
            const int16_t a = m_answers.front();
            m_answers.pop_front();
            return a;
        };
    }

    // The document's working palette with the label's place on the page.
    void SetMargins(float left, float top)
    {
        auto pal = std::make_shared<classWorkingPalette>();
        pal->SetMargins(left, top);
        DocumentObjects set;
        set.g_WorkPalette = pal;
        CurrentDocument::PointAt(set);
    }

    static void Set(classAtom& a, const char* member, const QString& value)
    {
        const AtomMemberInfo* m = classAtom::FindMember(member);
        ASSERT_NE(m, nullptr) << member;
        a.StoreMemberText(*m, value);
    }

    // A shape of the document at (x, y), w x h inches.
    classAtom* Shape(int16_t nType, float x, float y, float w, float h)
    {
        return m_doc.Add(nType, x, y, x + w, y + h);
    }

    // Draws one object; the pass's ignore-all flag starts False.
    int16_t Draw(classAtom& a, DrawSurface& s, int16_t nTarget, int16_t nMag = 100)
    {
        bool bIgnoreAll = false;
        return a.DrawMe(*s.dc, nTarget, 96, int16_t(s.dc->DpiX()), nMag, bIgnoreAll);
    }

    // A barcode object of the program's symbology number at (x, y), 1.5 x 0.5 inches.
    classAtom* Barcode(int16_t nSym, const QString& value, float x = 0.25f, float y = 0.25f)
    {
        classAtom* a = Shape(AtomKind::Devezor, x, y, 1.5f, 0.5f);
        Set(*a, "m_nBcSym", QString::number(nSym));
        Set(*a, "m_sSValue", value);
        Set(*a, "m_sFontName", QStringLiteral("Arial"));
        return a;
    }

    FakeDocumentWindow m_window;
    std::deque<int16_t> m_answers;
    std::vector<DrawErrorRequest> m_requests;
    ScriptedCoreDialogs m_coreDialogs;
};


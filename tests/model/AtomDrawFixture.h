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
#include "tests/common/ImageInk.h"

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
        Globals1::ResetDrawErrorMemory();
        AtomDrawContext::Reset();
        AtomValueContext::Reset();
        WindowServices::SetCurrentDocumentWindow(&m_window);
        DrawErrorDialog::SetHandler([this](const DrawErrorRequest& r) {
            m_requests.push_back(r);
            if (m_answers.empty())
                return int16_t(DrawErrorDialog::kIgnore);
            const int16_t a = m_answers.front();
            m_answers.pop_front();
            return a;
        });
    }
    void TearDown() override
    {
        DrawErrorDialog::SetHandler({});
        WindowServices::SetCurrentDocumentWindow(nullptr);
        AtomDrawContext::Reset();
        AtomValueContext::Reset();
        CurrentDocument::PointAt(DocumentObjects());
        Globals1::ResetDrawErrorMemory();
        AtomTest::TearDown();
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
};

// One value of every one-dimensional symbology (the program's numbering) and
// what a reader gives for it.
struct LinearSample {
    int16_t sym;
    const char* value;
    const char* read;   // null: no reader here takes the symbology (MSI, PostNet, RSS Limited and the
                        // stacked RSS, compared with zint by the library's own tests)
};

inline const std::vector<LinearSample>& LinearSamples()
{
    static const std::vector<LinearSample> samples = {
        {0, "CODE39", "CODE39"},
        {1, "12345678", "12345678"},
        {2, "12345", "12345"},   // the value gains its start and stop characters
        {3, "1234567", nullptr},
        {4, "CODE 93", "CODE 93"},
        {5, "12345", nullptr},
        {6, "Hello 128", "Hello 128"},
        {7, "03600029145", "036000291452"},
        {8, "425261", "04252614"},
        {9, "9638507", "96385074"},
        {10, "590123412345", "5901234123457"},
        {11, "CODE 39", "CODE 39"},
        {15, "2001234567890", "20012345678909"},
        {16, "2001234567890", "20012345678909"},
        {17, "1501234567890", nullptr},
        {18, "01988987654321063103012345", "(01)98898765432106(3103)012345"},
        {20, "2001234567890", nullptr},
        {21, "2001234567890", nullptr},
        {22, "CODE 128A", "CODE 128A"},
        {23, "Code 128b", "Code 128b"},
        {24, "12345678", "12345678"},
        {25, "0112345678901231", "0112345678901231"},
        {26, "1234567890123", "12345678901231"},
        {27, "0306406152", "9780306406157"},
    };
    return samples;
}

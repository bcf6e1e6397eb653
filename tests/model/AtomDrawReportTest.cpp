// One report per drawing failure, shaped by the target: the Ignore / Ignore
// To All / Abort dialog on the printer and in the preview, a notice on the
// clipboard, the document window's error line on the design screen.

#include "AtomDrawFixture.h"

#include "core/AppInfo.h"
#include "core/drawing.h"
#include "platform/Clock.h"
#include "platform/VbError.h"

namespace {

const QString kPrompt = QStringLiteral("Would you like to ignore this error and continue?");

class AtomDrawReport : public AtomDrawTest {
protected:
    // A text object whose auto size no text service accepts (error 30008).
    classAtom* BadText()
    {
        classAtom* a = Shape(AtomKind::Text, 0.25f, 0.25f, 1, 0.5f);
        Set(*a, "m_sName", QStringLiteral("Label7"));
        Set(*a, "m_sSValue", QStringLiteral("abc"));
        Set(*a, "m_nTxtAutoSize", QStringLiteral("2"));
        return a;
    }
    static QString Body(const QString& sPlace)
    {
        return QStringLiteral("Error encountered while drawing object named:Label7.") + sPlace + QStringLiteral("\r\n\r\n")
            + AppInfo::ProgramTitle()
            + QStringLiteral(" Error 30008 : Invalid 'Autosize' property specified  [Text Value 'abc']");
    }
    void OnPageAndLabel(int32_t page, int32_t label)
    {
        AtomDrawContext::Providers p;
        p.currentPageNumZB = [page] { return page; };
        AtomDrawContext::Set(p);
        AtomValueContext::Providers v;
        v.currentLabelNumZB = [label] { return label; };
        AtomValueContext::Set(v);
    }
};

TEST_F(AtomDrawReport, PrinterAndPreviewAskWhatToDo)
{
    const struct {
        int16_t target;
        const char* title;
        int16_t answer;
        int16_t result;
        bool ignoreAll;
    } rows[] = {
        {AtomTarget::Printer, "Print Drawing Error", DrawErrorDialog::kIgnore, 0, false},
        {AtomTarget::Printer, "Print Drawing Error", DrawErrorDialog::kIgnoreToAll, 0, true},
        {AtomTarget::Printer, "Print Drawing Error", DrawErrorDialog::kAbort, 30008, false},
        {AtomTarget::Preview, "Print Preview Drawing Error", DrawErrorDialog::kIgnore, 0, false},
        {AtomTarget::Preview, "Print Preview Drawing Error", DrawErrorDialog::kAbort, 30008, false},
    };
    OnPageAndLabel(1, 2);   // the second page, the third label
    classAtom* a = BadText();
    for (const auto& r : rows) {
        Globals1::ResetDrawErrorMemory();
        m_requests.clear();
        m_answers = {r.answer};
        DrawSurface s(96, 2, 1);
        bool bIgnoreAll = false;
        EXPECT_EQ(a->DrawMe(*s.dc, r.target, 96, 96, 100, bIgnoreAll), r.result) << r.title << " " << r.answer;
        EXPECT_EQ(bIgnoreAll, r.ignoreAll);
        ASSERT_EQ(m_requests.size(), 1u);
        const DrawErrorRequest& q = m_requests[0];
        EXPECT_EQ(q.sCaption, AppInfo::ProgramTitle() + QLatin1Char(' ') + QString::fromUtf8(r.title));
        EXPECT_EQ(q.sMsg, Body(QStringLiteral("  The error occurred on (page number, label number) 2, 3."))
                              + QStringLiteral("\r\n\r\n\r\n") + kPrompt);
        EXPECT_EQ(q.nError, 30008);
        EXPECT_EQ(q.nButtonType, 1);
        EXPECT_FALSE(q.bIncludeDontShow);
        // The printer gets no error note; the preview gets it in red.
        const int red = CountColor(s.image, 0xFF0000);
        if (r.target == AtomTarget::Printer) {
            EXPECT_TRUE(InkBox(s.image).isNull());
        } else {
            EXPECT_GT(red, 0);
        }
    }
}

TEST_F(AtomDrawReport, ClipboardShowsANoticeAndGoesOn)
{
    classAtom* a = BadText();
    m_answers = {DrawErrorDialog::kAbort};
    DrawSurface s(96, 2, 1);
    bool bIgnoreAll = false;
    EXPECT_EQ(a->DrawMe(*s.dc, AtomTarget::Clipboard, 0, 0, 100, bIgnoreAll), 0);
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].sCaption, AppInfo::ProgramTitle() + QStringLiteral(" Clipboard Drawing Error"));
    EXPECT_EQ(m_requests[0].sMsg, Body(QString()));
    EXPECT_EQ(m_requests[0].nButtonType, 2);
    // The note keeps the clipboard's text colour (black).
    EXPECT_GT(CountColor(s.image, 0x000000), 0);
    EXPECT_EQ(CountColor(s.image, 0xFF0000), 0);
}

TEST_F(AtomDrawReport, DesignScreenShowsTheErrorLine)
{
    classAtom* a = BadText();
    DrawSurface s(96, 2, 1);
    bool bIgnoreAll = false;
    EXPECT_EQ(a->DrawMe(*s.dc, AtomTarget::Screen, 0, 0, 100, bIgnoreAll), 0);
    EXPECT_TRUE(m_requests.empty());
    EXPECT_EQ(m_window.caption, QStringLiteral("30008: Invalid 'Autosize' property specified"));
    EXPECT_EQ(m_window.toolTip, QStringLiteral("30008: ") + Body(QString()));
    EXPECT_TRUE(m_window.visible);
    EXPECT_EQ(m_window.resized, 1);
    EXPECT_EQ(a->m_sErrorMessageBC, Body(QString()));
    EXPECT_EQ(a->m_nErrorMessageBC, 30008);
    // The note on the surface names the object: 'Label7' : Error=30008, in red.
    const QRect red = InkBox(s.image, [](QRgb p) { return (p & 0xFFFFFF) == 0xFF0000; });
    ASSERT_FALSE(red.isNull());
    EXPECT_NEAR(red.left(), 24, 3);
    EXPECT_NEAR(red.top(), 24, 6);
}

TEST_F(AtomDrawReport, DesignScreenLeavesTheLineAloneWhileTheSourceDialogIsOpen)
{
    AtomDrawContext::Providers p;
    p.sourceDialogOpen = [] { return true; };
    AtomDrawContext::Set(p);
    classAtom* a = BadText();
    DrawSurface s(96, 2, 1);
    bool bIgnoreAll = false;
    EXPECT_EQ(a->DrawMe(*s.dc, AtomTarget::Screen, 0, 0, 100, bIgnoreAll), 0);
    EXPECT_TRUE(m_window.caption.isEmpty());
    EXPECT_FALSE(m_window.visible);
    EXPECT_TRUE(a->m_sErrorMessageBC.isEmpty());
}

TEST_F(AtomDrawReport, NothingIsReportedOnceThePassIgnoresAll)
{
    classAtom* a = BadText();
    DrawSurface s(96, 2, 1);
    bool bIgnoreAll = true;
    EXPECT_EQ(a->DrawMe(*s.dc, AtomTarget::Printer, 96, 600, 100, bIgnoreAll), 0);
    EXPECT_TRUE(m_requests.empty());
    EXPECT_TRUE(bIgnoreAll);
}

// Copies of one label give the same message; shown again within 2 seconds
// it is not shown, and the answer given to it holds (never a silent stop
// after the user chose to go on).
TEST_F(AtomDrawReport, RepeatWithinTwoSecondsTakesTheEarlierAnswer)
{
    Clock::ScopedFix fix(QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
    classAtom* a = BadText();
    for (int16_t answer : {DrawErrorDialog::kIgnore, DrawErrorDialog::kAbort}) {
        Globals1::ResetDrawErrorMemory();
        Clock::Advance(10000);
        m_requests.clear();
        m_answers = {answer};
        const int16_t want = answer == DrawErrorDialog::kAbort ? 30008 : 0;
        DrawSurface s(96, 2, 1);
        bool bIgnoreAll = false;
        EXPECT_EQ(a->DrawMe(*s.dc, AtomTarget::Printer, 96, 96, 100, bIgnoreAll), want);
        Clock::Advance(1500);
        EXPECT_EQ(a->DrawMe(*s.dc, AtomTarget::Printer, 96, 96, 100, bIgnoreAll), want) << answer;
        EXPECT_EQ(m_requests.size(), 1u);
        // Later than 2 seconds the dialog asks again.
        Clock::Advance(2500);
        m_answers = {DrawErrorDialog::kIgnore};
        EXPECT_EQ(a->DrawMe(*s.dc, AtomTarget::Printer, 96, 96, 100, bIgnoreAll), 0);
        EXPECT_EQ(m_requests.size(), 2u);
    }
}

// A step that throws is reported with the exception's number and text.
TEST_F(AtomDrawReport, AFailingStepIsReportedNotThrown)
{
    AtomValueContext::Providers v;
    v.currentLabelNumZB = []() -> int32_t { throw VbError(6, QStringLiteral("Overflow")); };
    AtomValueContext::Set(v);
    classAtom* a = Shape(AtomKind::Text, 0.25f, 0.25f, 1, 0.5f);
    Set(*a, "m_sName", QStringLiteral("Label7"));
    for (int16_t answer : {DrawErrorDialog::kIgnore, DrawErrorDialog::kAbort, DrawErrorDialog::kIgnoreToAll}) {
        Globals1::ResetDrawErrorMemory();
        m_requests.clear();
        m_answers = {answer};
        DrawSurface s(96, 2, 1);
        bool bIgnoreAll = false;
        const int16_t want = answer == DrawErrorDialog::kAbort ? 6 : 0;
        EXPECT_EQ(a->DrawMe(*s.dc, AtomTarget::Preview, 96, 96, 100, bIgnoreAll), want);
        EXPECT_EQ(bIgnoreAll, answer == DrawErrorDialog::kIgnoreToAll);
        ASSERT_EQ(m_requests.size(), 1u);
        EXPECT_EQ(m_requests[0].sMsg,
                  QStringLiteral("Error encountered while drawing object named:Label7.  The error occurred on (page "
                                 "number, label number) 1, 1.\r\n\r\nError 6 : Overflow\r\n\r\n\r\n")
                      + kPrompt);
    }
    // On the design screen: the error line shows number 0 and no text.
    DrawSurface s(96, 2, 1);
    bool bIgnoreAll = false;
    EXPECT_EQ(a->DrawMe(*s.dc, AtomTarget::Screen, 96, 96, 100, bIgnoreAll), 0);
    EXPECT_EQ(m_window.caption, QStringLiteral("0: "));
    EXPECT_TRUE(m_window.toolTip.startsWith(QStringLiteral("6: Error encountered")));
}

TEST_F(AtomDrawReport, UnknownTargetIsALogicError)
{
    classAtom* a = BadText();
    DrawSurface s(96, 2, 1);
    bool bIgnoreAll = false;
    EXPECT_EQ(a->DrawMe(*s.dc, 9, 96, 96, 100, bIgnoreAll), 0);
    EXPECT_TRUE(m_requests.empty());
    ASSERT_GE(Asked(), 1);
    EXPECT_TRUE(Last().text.contains(QStringLiteral("nWorkPallete unknown")));
}

// A barcode that cannot be drawn is crossed out on the design screen, and
// its error line names the engine's text.
TEST_F(AtomDrawReport, FailedBarcodeIsCrossedOutOnTheDesignScreen)
{
    classAtom* a = Shape(AtomKind::Devezor, 0.25f, 0.25f, 1.5f, 0.75f);
    Set(*a, "m_sName", QStringLiteral("DevEzor1"));
    Set(*a, "m_nBcSym", QStringLiteral("7"));         // UPC-A
    Set(*a, "m_sSValue", QStringLiteral("12345"));     // too short
    m_window.caption = QStringLiteral("stale");
    DrawSurface s(96, 2, 1.5);
    bool bIgnoreAll = false;
    EXPECT_EQ(a->DrawMe(*s.dc, AtomTarget::Screen, 96, 96, 100, bIgnoreAll), 0);
    const int16_t n = a->m_nErrorMessageBC;
    EXPECT_GE(n, 32500);
    EXPECT_LE(n, 32560);
    EXPECT_EQ(m_window.caption, QString::number(n) + QStringLiteral(": ") + drawing::GetEngineErrorText(n).trimmed());
    EXPECT_TRUE(a->m_sErrorMessageBC.contains(QStringLiteral("[DevEzor Value '")));
    // The outline in black, the diagonals in red.
    const QRect box(QPoint(24, 24), QPoint(Px(1.75), Px(1.0)));
    EXPECT_EQ(s.image.pixel(box.center().x(), box.top()) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(s.image.pixel(box.left(), box.center().y()) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(s.image.pixel(box.center()) & 0xFFFFFF, 0xFF0000u);
    EXPECT_GT(CountColor(s.image, 0xFF0000), 100);
}

// Drawn well on the next pass, the barcode clears its stored error and hides
// an error line without a caption.
TEST_F(AtomDrawReport, GoodBarcodeClearsItsStoredError)
{
    classAtom* a = Shape(AtomKind::Devezor, 0.25f, 0.25f, 1.5f, 0.75f);
    Set(*a, "m_nBcSym", QStringLiteral("6"));
    Set(*a, "m_sSValue", QStringLiteral("ABC123"));
    a->m_sErrorMessageBC = QStringLiteral("old");
    a->m_nErrorMessageBC = 32500;
    m_window.visible = true;
    DrawSurface s(96, 3, 1.5);
    bool bIgnoreAll = false;
    EXPECT_EQ(a->DrawMe(*s.dc, AtomTarget::Screen, 96, 96, 100, bIgnoreAll), 0);
    EXPECT_TRUE(a->m_sErrorMessageBC.isEmpty());
    EXPECT_EQ(a->m_nErrorMessageBC, 0);
    EXPECT_FALSE(m_window.visible);
    EXPECT_FALSE(InkBox(s.image).isNull());
}

}

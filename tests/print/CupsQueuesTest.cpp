// The office printer layer without a scheduler: names, numbers, the PDF queue.
#include "PrintTestSupport.h"

#include "platform/CupsQueues.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

TEST(CupsQueues, DeviceUriLosesItsUserInformation)
{
    const std::pair<const char*, const char*> rows[] = {
        {"ipp://bob:secret@printhost/printers/x", "ipp://printhost/printers/x"},
        {"smb://DOMAIN;bob:pw@server/share", "smb://server/share"},
        {"socket://192.168.1.5:9100", "socket://192.168.1.5:9100"},
        {"lpd://alice@host/queue", "lpd://host/queue"},
        {"usb://Maker/Model?serial=1@2", "usb://Maker/Model?serial=1@2"},   // "@" after the path is not user info
        {"file:/dev/null", "file:/dev/null"},
    };
    for (auto [in, out] : rows)
        EXPECT_EQ(CupsQueues::SanitizeDeviceUri(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(CupsQueues, BinNumbersFromInputSlotKeywords)
{
    const std::tuple<const char*, int, int> rows[] = {
        {"auto", 0, 7},   {"Manual", 1, 4},         {"envelope", 0, 5}, {"large-capacity", 0, 11},
        {"LargeCapacity", 0, 11}, {"tractor", 0, 8}, {"Upper", 0, 1},   {"top", 0, 1},
        {"Lower", 0, 2},  {"bottom", 0, 2},         {"middle", 0, 3},   {"Cassette", 0, 14},
        {"main", 0, 14},  {"tray-9", 3, 259},       {"by-pass-tray", 0, 256},
    };
    for (auto [k, index, number] : rows)
        EXPECT_EQ(CupsQueues::BinForKeyword(QString::fromLatin1(k), index), number) << k;
}

TEST(CupsQueues, WindowsPaperCodesFromSizes)
{
    // Windows paper codes: DMPAPER_LETTER 1, LEGAL 5, A4 9, A5 11, ENV_10 20.
    const std::tuple<double, double, int> rows[] = {
        {215.9, 279.4, 1}, {215.9, 355.6, 5}, {210, 297, 9}, {148, 210, 11}, {104.8, 241.3, 20}, {123, 45, 0},
    };
    for (auto [w, h, code] : rows)
        EXPECT_EQ(CupsQueues::WindowsPaperForSize(w, h), code) << w << "x" << h;
}

TEST(CupsQueues, PaperNamesAPersonReads)
{
    const std::tuple<const char*, const char*, double, double, const char*> rows[] = {
        {"US Letter", "na_letter_8.5x11in", 215.9, 279.4, "US Letter"},          // the driver's text stays
        {"4 x 6 in", "na_index-4x6_4x6in", 101.6, 152.4, "4 x 6 in"},
        {"A4", "iso_a4_210x297mm", 210, 297, "A4"},
        {"iso_a4_210x297mm", "iso_a4_210x297mm", 210, 297, "A4"},
        {"om_juuro-ku-kai_198x275mm", "om_juuro-ku-kai_198x275mm", 198, 275, "Juuro Ku Kai 198 x 275 mm"},
        {"iso-ra4", "iso_ra4_215x305mm", 215, 305, "RA4 215 x 305 mm"},      // not the fan-fold paper of nearly its size
        {"", "na_foolscap_8.5x13in", 0, 0, "Foolscap"},
        {"roc16k", "roc_16k_7.75x10.75in", 196.85, 273.05, "ROC 16K 7.75 x 10.75 in"},
        {"", "jis_b10_32x45mm", 32, 45, "JIS B10"},                                // a standard size: no size beside it
        {"", "custom_label-stock_101.6x50.8mm", 101.6, 50.8, "Label Stock 101.6 x 50.8 mm"},
    };
    for (auto [text, keyword, w, h, want] : rows)
        EXPECT_EQ(CupsQueues::ReadablePaperName(QString::fromLatin1(text), QString::fromLatin1(keyword), w, h),
                  QString::fromLatin1(want))
            << keyword;
}

TEST(CupsQueues, PapersSortedAndListedOnce)
{
    const auto paper = [](const char* name, float w, float h, float edge) {
        CupsQueues::Paper p;
        p.sName = QString::fromLatin1(name);
        p.fWidth = w;
        p.fHeight = h;
        p.fLeft = p.fTop = p.fRight = p.fBottom = edge;
        return p;
    };
    QList<CupsQueues::Paper> papers = {
        paper("Letter", 8.5f, 11, 0.25f), paper("A10", 1.02f, 1.46f, 0.1f), paper("A4", 8.27f, 11.69f, 0.25f),
        paper("Letter", 8.5f, 11, 0.25f),        // the same paper again
        paper("A4", 8.27f, 11.69f, 0),           // the same size without edges
        paper("Photo", 4, 6, 0.1f), paper("Photo", 5, 7, 0.1f), paper("a5", 5.83f, 8.27f, 0.2f),
    };
    CupsQueues::TidyPapers(papers);
    QStringList names;
    for (const CupsQueues::Paper& p : papers)
        names << p.sName;
    EXPECT_EQ(names, QStringList({"A4", "A4 (Borderless)", "a5", "A10", "Letter", "Photo (101.6 x 152.4 mm)",
                                  "Photo (127 x 177.8 mm)"}));
}

TEST(CupsQueues, PdfQueueIsListedWithoutAScheduler)
{
    CupsQueues::SetServer(QStringLiteral("127.0.0.1:1"));   // nothing listens there
    const QList<CupsQueues::Queue> all = CupsQueues::List();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].name, QStringLiteral("PDF"));
    EXPECT_EQ(all[0].port, QStringLiteral("PDF:"));
    EXPECT_TRUE(CupsQueues::Default().isPdf);
    const std::optional<CupsQueues::Capabilities> caps = CupsQueues::Query(QStringLiteral("PDF"));
    ASSERT_TRUE(caps);
    EXPECT_TRUE(caps->FindPaper(1));
    EXPECT_TRUE(caps->FindPaper(9));
    EXPECT_EQ(caps->nDefaultPaper, 1) << "en_US measures in inches";
    EXPECT_EQ(caps->lResH, CupsQueues::kPdfResolution);
    EXPECT_FALSE(CupsQueues::Query(QStringLiteral("NoSuchQueue")));
}

}

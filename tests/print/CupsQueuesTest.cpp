// The office printer layer without a scheduler: names, numbers, the PDF queue.
#include "PrintTestSupport.h"

#include "platform/CupsQueues.h"

#include <gtest/gtest.h>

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

// The picture pool: slots shared by file, the one uncached slot, release,
// pictures that cannot be decoded, and colour reduction for the display.

#include "model/classLTMgr.h"

#include "platform/VbError.h"
#include "text/classPtResource.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drives a picture pool that decodes image files into numbered slots and hands out a working copy
// of the requested one. A request ties an object number to a file; cached requests for one file
// share a slot, while uncached requests for new files reuse a single slot. Releasing an object
// drops its file's entry even if another object still uses it. The load counter shows whether a
// request decoded or reused a picture. The fixture gives each test a new pool and folder, so slot
// numbers start again at 0.
class LTMgrTest : public ::testing::Test {
protected:
    // A small PNG in the test folder, its colour set by n.
    QString Picture(const QString& name, int n = 0)
    {
        QImage img(8, 6, QImage::Format_RGB32);
        // Red rises and green falls with n, so n = 3 gives (30, 225, 128). PNG keeps colours
        // exactly, which lets tests compare pixels for equality. Keep n within 0 to 25 so that
        // both channels stay in range.
        img.fill(qRgb(10 * n, 255 - 10 * n, 128));
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }
    QString Damaged(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The leading bytes are the PNG signature, so the file looks like a PNG but has no valid
        // data after it. The file is closed when f goes out of scope, before the caller uses the
        // path.
        f.write("\x89PNG\r\n\x1a\n this is not the rest of a picture");
        return path;
    }

    QTemporaryDir m_dir;
    classLTMgr m_pool;
};

TEST_F(LTMgrTest, SlotsAreSharedByFileAndReleasedWithAnyOfTheirObjects)
{
    const QString a = Picture("a.png", 1), b = Picture("b.png", 2), c = Picture("c.png", 3),
                  d = Picture("d.png", 4), e = Picture("e.png", 5);
    struct Step {
        const char* what;
        char op;             // 'g' GetReady, 'x' ByeBye
        int16_t atom;
        QString file;
        int16_t target;      // 1 screen, 2 printer
        bool cache;
        int16_t result;      // slot index (GetReady) or released index (ByeBye)
        int loads;           // decodes by this step
        int files;           // file entries afterwards
    };
    // The rows run in order on one pool, so moving or inserting one changes what later rows must
    // expect. For example, b sits in slot 1 until object 3 is released; by then the uncached slot
    // 3 is the highest, so object 2 gets slot 4 on its next request.
    const Step steps[] = {
        {"first request: slot 0", 'g', 1, a, 1, true, 0, 1, 1},
        {"second file: slot 1", 'g', 2, b, 1, true, 1, 1, 2},
        {"same file, other object: shared, nothing decoded", 'g', 3, b, 1, true, 1, 0, 2},
        {"same object drawn again", 'g', 2, b, 1, true, 1, 0, 2},
        {"printed: decoded once more for the printer", 'g', 2, b, 2, true, 1, 1, 2},
        {"third file: slot 2", 'g', 4, c, 1, true, 2, 1, 3},
        {"uncached request: the Reusable slot 3", 'g', 5, d, 1, false, 3, 1, 4},
        {"uncached, other file: same slot, decoded", 'g', 6, e, 1, false, 3, 1, 4},
        {"uncached, same file again: decoded again", 'g', 6, e, 1, false, 3, 1, 4},
        {"uncached request of a cached file uses its slot and decodes", 'g', 7, a, 1, false, 0, 1, 4},
        {"releasing one sharer drops the entry", 'x', 3, {}, 0, false, 1, 0, 3},
        {"the other sharer gets a new slot above the highest", 'g', 2, b, 1, true, 4, 1, 4},
        {"unknown object: nothing released", 'x', 99, {}, 0, false, -1, 0, 4},
        {"the uncached entry is found by its file", 'x', 6, {}, 0, false, 3, 0, 3},
        {"slot 0 is emptied, not destroyed", 'x', 1, {}, 0, false, 0, 0, 2},
    };
    for (const Step& s : steps) {
        // The load counter only adds up over the pool's life, so each step is judged by the
        // difference.
        const int before = m_pool.LoadCount();
        int16_t got = 0;
        if (s.op == 'g')
            got = m_pool.GetReady(nullptr, s.target, s.cache, s.atom, s.file);
        else
            got = m_pool.ByeBye(s.atom);
        EXPECT_EQ(got, s.result) << s.what;
        EXPECT_EQ(m_pool.LoadCount() - before, s.loads) << s.what;
        EXPECT_EQ(m_pool.colIDFile_Count(), s.files) << s.what;
        if (s.op == 'g') {
            EXPECT_FALSE(m_pool.leadWork().IsNull()) << s.what;
            EXPECT_TRUE(m_pool.SlotExists(got)) << s.what;
        }
    }
    // Two file entries remain, c in slot 2 and b in slot 4. Slot 0 still exists although its entry
    // is gone.
    EXPECT_TRUE(m_pool.SlotExists(0));
    EXPECT_FALSE(m_pool.SlotExists(1)) << "released slots above 0 are destroyed";
    EXPECT_FALSE(m_pool.SlotExists(3));
    ASSERT_NE(m_pool.FileEntry(b), nullptr);
    EXPECT_EQ(m_pool.FileEntry(b)->Get_n2LTIndex(), 4);
}

TEST_F(LTMgrTest, AFreedIndexBelowTheHighestStaysFree)
{
    const QString f0 = Picture("0.png"), f1 = Picture("1.png"), f2 = Picture("2.png"), f3 = Picture("3.png");
    EXPECT_EQ(m_pool.GetReady(nullptr, 1, true, 10, f0), 0);
    EXPECT_EQ(m_pool.GetReady(nullptr, 1, true, 11, f1), 1);
    EXPECT_EQ(m_pool.GetReady(nullptr, 1, true, 12, f2), 2);
    EXPECT_EQ(m_pool.ByeBye(11), 1);
    // Slots 0 and 2 are in use here. The new index is one above the highest, 2 + 1 = 3, and the
    // gap at 1 is not filled.
    EXPECT_EQ(m_pool.GetReady(nullptr, 1, true, 13, f3), 3);
}

TEST_F(LTMgrTest, TheWorkingPictureIsACopyOfTheSlot)
{
    const QString a = Picture("a.png", 3);
    m_pool.GetReady(nullptr, 1, true, 1, a);
    // Paints over the handed-out copy only. The next request must copy from the slot again; a
    // black pixel afterwards would mean that both share their pixels.
    m_pool.leadWork().image.fill(Qt::black);
    m_pool.GetReady(nullptr, 1, true, 1, a);
    EXPECT_EQ(m_pool.leadWork().image.pixel(0, 0), qRgb(30, 225, 128)) << "the slot's picture is untouched";
}

TEST_F(LTMgrTest, RegistrationKeepsTheFirstFile)
{
    EXPECT_EQ(m_pool.colIDLT_Count(), 0);
    m_pool.RegisterMe(5, "first");
    m_pool.RegisterMe(5, "second");
    EXPECT_EQ(m_pool.colIDLT_Count(), 1);
    EXPECT_EQ(m_pool.AtomFile(5), "first");
    // Registered without a drawn file: release frees no slot.
    EXPECT_EQ(m_pool.ByeBye(5), -1);
    // The -1 above means only that no slot was freed; the object's registration is removed all the
    // same.
    EXPECT_EQ(m_pool.colIDLT_Count(), 0);
}

TEST_F(LTMgrTest, FileNamesCompareExactly)
{
    // The two names differ only in case, so the test needs a file system that tells them apart;
    // otherwise the second save would overwrite the first picture.
    const QString lower = Picture("pic.png", 1);
    const QString upper = Picture("PIC.png", 2);
    EXPECT_EQ(m_pool.GetReady(nullptr, 1, true, 1, lower), 0);
    EXPECT_EQ(m_pool.GetReady(nullptr, 1, true, 2, upper), 1) << "another file, another slot, no error";
    EXPECT_EQ(m_pool.leadWork().image.pixel(0, 0), qRgb(20, 235, 128));
}

TEST_F(LTMgrTest, APictureThatCannotBeDecodedIsReportedOnEveryRequest)
{
    const QString bad = Damaged("bad.png");
    // Only the first round decodes. The later rounds must raise the same error from the cached
    // entry, so the failure has to be remembered with it.
    for (int round = 0; round < 3; ++round) {
        try {
            m_pool.GetReady(nullptr, 1, true, 1, bad);
            FAIL() << "round " << round << ": no error";
        } catch (const VbError& e) {
            EXPECT_GE(e.Number(), 20000);
            EXPECT_LE(e.Number(), 20100);
            EXPECT_EQ(e.Description(), g_objPtResource.ID_CLS_LTMGR_UNSUPPORTED_PIC_FORMAT());
        }
        // The working picture is the grey placeholder.
        ASSERT_FALSE(m_pool.leadWork().IsNull());
        // The placeholder is in place even though the request threw, so a caller that catches the
        // error still has a picture to draw.
        EXPECT_EQ(m_pool.leadWork().image.pixel(1, 1), qRgb(192, 192, 192));
    }
    EXPECT_EQ(m_pool.LoadCount(), 1) << "a cached file is not decoded again";
    // An uncached request tries again every time.
    for (int round = 0; round < 2; ++round)
        EXPECT_THROW(m_pool.GetReady(nullptr, 1, false, 2, Damaged("bad2.png")), VbError);
    // A failed decode counts as a load: 1 for the cached file plus 2 uncached tries makes 3, and
    // the request after the release makes 4.
    EXPECT_EQ(m_pool.LoadCount(), 3);
    // A released entry is decoded afresh (and still fails).
    m_pool.ByeBye(1);
    EXPECT_THROW(m_pool.GetReady(nullptr, 1, true, 1, bad), VbError);
    EXPECT_EQ(m_pool.LoadCount(), 4);
}

TEST_F(LTMgrTest, ThePlaceholderSaysWhy)
{
    const QImage img = classLTMgr::InvalidPicturePlaceholder();
    ASSERT_FALSE(img.isNull());
    int dark = 0;
    // Counts pixels darker than 96. The grey background is 192, so the text alone can reach the
    // count.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            dark += qGray(img.pixel(x, y)) < 96;
    EXPECT_GT(dark, 20) << "two lines of text on grey";
    EXPECT_GT(img.width(), img.height());
}

TEST_F(LTMgrTest, ScreenCopiesAreReducedToTheDisplayDepthPrinterCopiesNever)
{
    // A true-colour picture (24 bits per pixel once decoded).
    QImage img(16, 16, QImage::Format_RGB32);
    // Steps of 16 in red and green give 16 * 16 = 256 different colours, one per pixel.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            img.setPixel(x, y, qRgb(x * 16, y * 16, 77));
    const QString path = m_dir.filePath("true.png");
    ASSERT_TRUE(img.save(path, "PNG"));
    struct Row {
        int16_t display;
        int16_t target;
        int maxBits;
        bool reduced;
    };
    // A limit of 24 with reduced false pins the depth to exactly 24 bits. For the reduced rows
    // maxBits is only an upper limit.
    const Row rows[] = {
        {32, 1, 24, false}, {24, 1, 24, false}, {16, 1, 16, true}, {8, 1, 8, true},
        {2, 1, 4, true},    // fewer than 4 bits are raised to 4
        {8, 2, 24, false},  // the printer copy keeps its depth
    };
    int16_t atom = 1;
    for (const Row& r : rows) {
        // A new pool for each row keeps a copy cached at one display depth from being served to
        // the next row, since all rows request the same file.
        classLTMgr pool;
        pool.SetScreenBits(r.display);
        pool.GetReady(nullptr, r.target, true, atom++, path);
        EXPECT_LE(pool.leadWork().bits, r.maxBits) << r.display << " on " << r.target;
        EXPECT_EQ(pool.leadWork().bits < 24, r.reduced) << r.display << " on " << r.target;
    }
}

}

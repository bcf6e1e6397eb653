/*
 * Checks the grid's snapping, change flag, zoom density, table storage and drawing. Objects start
 * from the creation values, 16 divisions with show and snap off, and the tests change them through
 * setters or OpenData. The storage test uses a new object for each load, so that values read
 * cannot be confused with values left over.
 */
#include "core/classGrid.h"
#include "platform/DeviceContext.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {
TEST(Grid, SnapsToTheNearestDivisionHalvesToEven)
{
    // With 16 divisions the step is 0.0625. The ties are exact in binary: 0.09375 is 1.5 steps and
    // goes up to 2, 0.15625 is 2.5 steps and goes down to 2, so both give 0.125.
    const std::pair<float, float> cases[] = {{0.03f, 0.0f},      {0.04f, 0.0625f}, {0.09375f, 0.125f},
                                             {0.15625f, 0.125f}, {-0.04f, -0.0625f}, {1.0f, 1.0f}};
    classGrid g;
    EXPECT_FLOAT_EQ(g.SlamValue(0.04f), 0.04f);   // snapping off
    g.SetSnap(true);
    for (const auto& [in, want] : cases)
        EXPECT_FLOAT_EQ(g.SlamValue(in), want) << in;
}

TEST(Grid, SettersReturnThePreviousValueAndMarkChanges)
{
    classGrid g;
    EXPECT_FALSE(g.IsDirty());
    EXPECT_FALSE(g.SetShow(false));
    EXPECT_FALSE(g.IsDirty());
    EXPECT_EQ(g.SetDivisions(16.0f), 16);
    EXPECT_FALSE(g.IsDirty());
    // The setter returns the old count, not the one it stores. 10.5 is held as 10, and a count of
    // 0 is raised to 1 below.
    EXPECT_EQ(g.SetDivisions(10.5f), 16);
    EXPECT_TRUE(g.IsDirty());
    EXPECT_EQ(g.GetDivisions(), 10);
    g.SetDivisions(0.0f);
    EXPECT_EQ(g.GetDivisions(), 1);
    g.NewData();
    EXPECT_EQ(g.GetDivisions(), 16);
    EXPECT_FALSE(g.IsDirty());
    EXPECT_EQ(g.GetSummary(), QStringLiteral("Grid - Show : False    Snap : False\r\n"));
    // A count that rounds to the one held still marks the grid changed.
    EXPECT_EQ(g.SetDivisions(16.4f), 16);
    EXPECT_TRUE(g.IsDirty());
    EXPECT_EQ(g.GetDivisions(), 16);
    g.SetShow(true);
    EXPECT_EQ(g.GetSummary(), QStringLiteral("Grid - Show : True    Snap : False\r\n"));
}

TEST(Grid, PointsPerScreenInch)
{
    // The result is divisions * 100 / zoom as a whole number: 16 at 75 % is 21.33, giving 21, and
    // 10 at 400 % is 2.5, giving 2.
    const std::tuple<int16_t, int16_t, int16_t> cases[] = {{16, 100, 16}, {16, 75, 21}, {16, 50, 32}, {16, 25, 64}, {16, 200, 8}, {10, 400, 2}};
    for (const auto& [div, zoom, want] : cases)
        EXPECT_EQ(classGrid::PointsPerScreenInch(div, zoom), want) << div << " " << zoom;
}

TEST(Grid, TableRoundTripAndMissingParts)
{
    jet::Database db = jet::Database::OpenMemory();
    classGrid g;
    g.OpenData(db);   // no table: creation values, not dirty
    EXPECT_EQ(g.GetDivisions(), 16);
    EXPECT_FALSE(g.IsDirty());
    g.SetShow(true);
    g.SetSnap(true);
    g.SetDivisions(8);
    // Saving creates the table, which did not exist yet, and clears the change flag.
    g.SaveData(db);
    EXPECT_FALSE(g.IsDirty());
    classGrid h;
    h.OpenData(db);
    EXPECT_TRUE(h.GetShow());
    EXPECT_TRUE(h.GetSnap());
    EXPECT_EQ(h.GetDivisions(), 8);

    // Without the Snap column: Show and Divisions read, Snap stays off.
    db.DropTable(QStringLiteral("Grid"));
    jet::FieldDef show, div;
    show.name = QStringLiteral("Show");
    show.type = jet::DataType::Boolean;
    div.name = QStringLiteral("Divisions");
    div.type = jet::DataType::Integer;
    db.CreateTable(QStringLiteral("Grid"), {show, div});
    classGrid e;
    e.OpenData(db);   // empty table: dirty, values unchanged
    EXPECT_TRUE(e.IsDirty());
    EXPECT_EQ(e.GetDivisions(), 16);
    {
        // The inner scope closes the recordset before the next grid reads the table.
        jet::Recordset rs = db.OpenRecordset(QStringLiteral("Grid"), jet::RecordsetType::Dynaset);
        rs.AddNew();
        // Jet stores True as -1.
        rs.Fields(QStringLiteral("Show")).SetValue(int16_t(-1));
        rs.Fields(QStringLiteral("Divisions")).SetValue(int16_t(4));
        rs.Update();
    }
    classGrid k;
    k.OpenData(db);
    EXPECT_TRUE(k.GetShow());
    EXPECT_FALSE(k.GetSnap());
    EXPECT_EQ(k.GetDivisions(), 4);
    EXPECT_FALSE(k.IsDirty());
}

TEST(Grid, DrawsDotsOnlyWhenShownAndNotTooDense)
{
    auto blackDots = [](const classGrid& g, int16_t zoom) {
        QImage img(96, 96, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            // The device context ends before the pixels are counted, so the drawing is complete by
            // then.
            DeviceContext dc(&img, 96, 96);
            g.Draw(dc, zoom);
        }
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixel(x, y) == QColor(Qt::black).rgb();
        return n;
    };
    classGrid g;
    EXPECT_EQ(blackDots(g, 100), 0);
    g.SetShow(true);
    // 16 by 16 is 256 dots; the bound of 200 leaves room for dots lost at the edges.
    EXPECT_GT(blackDots(g, 100), 200);      // 16 per inch across and down one inch
    EXPECT_EQ(blackDots(g, 25), 0);         // 64 per screen inch: denser than Max (32)
    EXPECT_LT(blackDots(g, 200), blackDots(g, 100));
    for (const int16_t zoom : {50, 75, 150})   // 32 per screen inch at 50 % is still drawn
        EXPECT_GT(blackDots(g, zoom), 0) << zoom;
    // 33 per screen inch at 100 % is just past the limit. Together with the 50 % case, which lands
    // on exactly 32 and is drawn, this fixes the limit as inclusive.
    g.SetDivisions(33);
    EXPECT_EQ(blackDots(g, 100), 0);
}
}

// Units, number texts, language schemes, text and path helpers, geometry.
#include "core/COMutils.h"
#include "core/CommonApp.h"
#include "core/Globals1.h"
#include "core/WindowServices.h"
#include "core/classUnits.h"
#include "core/com_file.h"
#include "core/mod_Chars.h"
#include "core/mod_Localization.h"
#include "tests/core/CoreTestFixture.h"

#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>

TEST(ConvertUnits, Table)
{
    struct Row { float v; int16_t from, to; float expected; };
    const Row rows[] = {
        {1.0f, 5, 6, 25.4f},  {1.0f, 5, 7, 2.54f},  {1.0f, 5, 5, 1.0f},
        {25.4f, 6, 5, 1.0f},  {10.0f, 6, 7, 1.0f},  {3.0f, 6, 6, 3.0f},
        {2.54f, 7, 5, 1.0f},  {1.0f, 7, 6, 10.0f},  {4.0f, 7, 7, 4.0f},
        {2.54f, 7, 0, 1.0f},  {25.4f, 6, 1, 1.0f},  // to an unknown code: as to inches
        {2.0f, 0, 6, 2.0f},   {2.0f, 0, 7, 2.0f},   {2.0f, 5, 0, 2.0f}, {2.0f, 1, 3, 2.0f},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(COMutils::ConvertUnitsValue(r.v, r.from, r.to), r.expected, 1e-5)
            << r.v << " " << r.from << "->" << r.to;
}

TEST_F(CoreTest, UnitsOfADocument)
{
    struct Row { int16_t units; const char* word; float inch; };
    const Row rows[] = {{5, "inches", 1.0f}, {6, "mm", 25.4f}, {7, "cm", 2.54f}, {0, "inches", 1.0f}};
    for (const Row& r : rows) {
        classUnits u;
        u.SetUnits(r.units);
        EXPECT_EQ(u.GetUnitsText(), QString::fromLatin1(r.word));
        EXPECT_EQ(u.GetSummary(), "Units: " + QString::fromLatin1(r.word) + "\r\n");
        EXPECT_NEAR(u.fConvertUnits(1.0f), r.inch, 1e-5);
        EXPECT_NEAR(u.fConvert2Inches(r.inch), 1.0f, 1e-5);
    }
}

TEST(Units, SetUnitsNotifiesAndMarks)
{
    classUnits u;
    struct Count final : IUnitsRefresher {
        int n = 0;
        void RefreshUnits() override { ++n; }
    } refresher;
    const ServiceSlot<IUnitsRefresher>::Scoped installed(WindowServices::UnitsRefresherSlot(), &refresher);
    const int& notified = refresher.n;
    EXPECT_FALSE(u.IsDirty());
    EXPECT_EQ(u.SetUnits(6, false), 5);
    EXPECT_TRUE(u.IsDirty());
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(u.SetUnits(7, true), 6);
    EXPECT_EQ(notified, 1);
}

TEST(Units, DefaultForLanguage)
{
    struct Row { int32_t def; int16_t units; };
    const Row rows[] = {{1, 5}, {2, 6}, {3, 7}, {0, 5}, {9, 5}};
    for (const Row& r : rows) {
        g_nDefaultUnits = r.def;
        classUnits u;
        u.InitDefaultUnitsForCurrentLanguage();
        EXPECT_EQ(u.GetUnits(), r.units);
        EXPECT_TRUE(u.IsDirty());
    }
}

TEST(Localization, SchemeFromAbbreviation)
{
    struct Row { const char* abbrev; const char* scheme; int32_t units; };
    const Row rows[] = {{"ENU", "enUS", 1}, {"ENG", "enUK", 3}, {"ENC", "enCA", 3}, {"DEU", "enDE", 3},
                        {"FRA", "enFR", 3}, {"ITA", "enIT", 3}, {"ESN", "enSP", 3}, {"PTG", "enSP", 3},
                        {"", "enUS", 1},    {"enu", "enUS", 1}, {"NLD", "enUS", 1}, {"ESP", "enUS", 1},
                        {"FRC", "enUS", 1}};
    for (const Row& r : rows) {
        const auto s = mod_Localization::SchemeForAbbrev(QString::fromLatin1(r.abbrev));
        EXPECT_EQ(s.sScheme, QString::fromLatin1(r.scheme)) << r.abbrev;
        EXPECT_EQ(s.nDefaultUnits, r.units) << r.abbrev;
    }
}

TEST(Localization, SchemeFromLocale)
{
    struct Row { QLocale::Language lang; QLocale::Territory terr; int32_t lcid; const char* abbrev; const char* scheme; };
    const Row rows[] = {
        {QLocale::English, QLocale::UnitedStates, 1033, "ENU", "enUS"},
        {QLocale::English, QLocale::UnitedKingdom, 2057, "ENG", "enUK"},
        {QLocale::English, QLocale::Canada, 4105, "ENC", "enCA"},
        {QLocale::English, QLocale::Australia, 3081, "ENA", "enUS"},
        {QLocale::German, QLocale::Germany, 1031, "DEU", "enDE"},
        {QLocale::German, QLocale::Austria, 3079, "DEA", "enUS"},
        {QLocale::French, QLocale::France, 1036, "FRA", "enFR"},
        {QLocale::French, QLocale::Canada, 3084, "FRC", "enUS"},
        {QLocale::Italian, QLocale::Italy, 1040, "ITA", "enIT"},
        {QLocale::Spanish, QLocale::Spain, 3082, "ESN", "enSP"},
        {QLocale::Portuguese, QLocale::Portugal, 3082, "ESN", "enSP"}, // 2070 is treated as 3082
        {QLocale::Portuguese, QLocale::Brazil, 1046, "PTB", "enUS"},
        {QLocale::Japanese, QLocale::Japan, 0, "JPN", "enUS"},
    };
    for (const Row& r : rows) {
        const auto s = mod_Localization::DeriveLanguageScheme(QLocale(r.lang, r.terr));
        EXPECT_EQ(s.lLCID, r.lcid) << r.abbrev;
        EXPECT_EQ(s.sLangAbbrev, QString::fromLatin1(r.abbrev));
        EXPECT_EQ(s.sScheme, QString::fromLatin1(r.scheme)) << r.abbrev;
    }
}

TEST(Localization, NumberTexts)
{
    struct Row { int16_t dir; const char* in; const char* scheme; const char* out; };
    const Row rows[] = {
        {2, "1.25", "enDE", "1,25"}, {2, ".5", "enFR", "0,5"},  {2, " 3.0 ", "enFR", "3,0"},
        {1, "1,25", "enDE", "1.25"}, {1, ",5", "enFR", ".5"},   {0, "2,5", "enDE", "2.5"},
        {2, "1.25", "enUS", "1.25"}, {1, "1,25", "enUK", "1,25"}, {2, " 7.5 ", "enIT", "7.5"},
        {2, "1.2.3", "enDE", "1,2,3"}, {2, "", "enDE", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(mod_Localization::TargetLanguage_NumStrConvert(r.dir, QString::fromLatin1(r.in),
                                                                 QString::fromLatin1(r.scheme)),
                  QString::fromLatin1(r.out))
            << r.in << " " << r.scheme;
}

TEST(Localization, SchemeChecks)
{
    struct Row { const char* scheme; bool qb; const char* colon; };
    const Row rows[] = {{"enUS", true, ":"},  {"enCA", true, ":"},  {"enUK", false, ":"}, {"enDE", false, ":"},
                        {"enFR", false, " :"}, {"enIT", false, ":"}, {"enSP", false, ":"}, {"", false, ":"},
                        {"enus", false, ":"}};
    for (const Row& r : rows) {
        EXPECT_EQ(mod_Localization::IsQuickBooksAllowedForTargetLanguage(r.scheme), r.qb) << r.scheme;
        EXPECT_EQ(mod_Chars::LocalizedColon(r.scheme), QString::fromLatin1(r.colon)) << r.scheme;
    }
    g_LangSchemeName = "enFR";
    EXPECT_EQ(mod_Chars::LocalizedColon(), " :");
}

TEST(COMutilsText, Checks)
{
    struct Row { const char* s; bool digits; bool alnum; };
    const Row rows[] = {{"", false, false},  {"0123", true, true},  {"12a", false, true}, {"AZaz09", false, true},
                        {"1 2", false, false}, {"-1", false, false}, {"1.5", false, false}, {"\xc3\xa9", false, false}};
    for (const Row& r : rows) {
        EXPECT_EQ(COMutils::IsAllDigits(QString::fromUtf8(r.s)), r.digits) << r.s;
        EXPECT_EQ(COMutils::IsAlphaNumeric(QString::fromUtf8(r.s)), r.alnum) << r.s;
    }
}

TEST(COMutilsText, Transforms)
{
    EXPECT_EQ(COMutils::CrLfToCr("a\r\nb\nc\r\r\nd\n\r"), "a\rb\nc\r\rd\n\r");
    EXPECT_EQ(COMutils::StripLeadingChars("00 0x0", '0', ' '), "x0");
    EXPECT_EQ(COMutils::StripLeadingChars("000", '0', '0'), "");
    EXPECT_EQ(COMutils::RemoveChar("a,b,,c", ','), "abc");
    EXPECT_EQ(COMutils::AllowedChars("a1-b2", "0123456789-"), "1-2");
    EXPECT_EQ(COMutils::NumericOnly("-12-a3"), "-123");
    EXPECT_EQ(COMutils::NumericOnly("4-5"), "45");
    EXPECT_EQ(Globals1::fnbNumericCharsOnly("200 %"), "200");
    EXPECT_EQ(COMutils::BoolToCheck(true), 1);
    EXPECT_EQ(COMutils::BoolToCheck(false), 0);
    EXPECT_TRUE(COMutils::CheckToBool(1));
    EXPECT_FALSE(COMutils::CheckToBool(2));
    EXPECT_FALSE(COMutils::CheckToBool(0));
}

TEST(COMutilsNumbers, RoundAndMinMax)
{
    struct Row { float x, rounded; };
    const Row rows[] = {{0.4f, 0.0f}, {0.5f, 1.0f}, {1.5f, 2.0f}, {2.5f, 3.0f}, {2.49f, 2.0f}, {-0.4f, 0.0f}};
    for (const Row& r : rows)
        EXPECT_EQ(COMutils::RoundSingle(r.x), r.rounded) << r.x;
    EXPECT_EQ(Globals1::fnbMinSng(1, 2), 1);
    EXPECT_EQ(Globals1::fnbMinSng(3, 2), 2);
    EXPECT_EQ(Globals1::fnbMaxSng(1, 2), 2);
    EXPECT_EQ(Globals1::fnbMaxSng(3, 2), 3);
}

TEST(COMutilsGeometry, PointNearLine)
{
    struct Row { float x, y, x1, y1, x2, y2; bool near; };
    const float t = 0.0625f;
    const Row rows[] = {
        {1.0f, 1.5f, 1, 1, 1, 2, true},       {1.0625f, 2.0f, 1, 1, 1, 2, true},   // vertical, inclusive
        {1.07f, 1.5f, 1, 1, 1, 2, false},     {1.0f, 2.01f, 1, 1, 1, 2, false},    // no tolerance along it
        {1.5f, 3.0f, 1, 3, 2, 3, true},       {1.5f, 3.07f, 1, 3, 2, 3, false},    // horizontal
        {1.5f, 1.5f, 1, 1, 2, 2, true},       {1.5f, 1.55f, 1, 1, 2, 2, true},     // diagonal
        {1.5f, 1.6f, 1, 1, 2, 2, false},      {2.05f, 2.05f, 1, 1, 2, 2, false},   // outside the box
        {1.5f, 1.5f, 2, 2, 1, 1, true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(COMutils::PointNearLine(r.x, r.y, r.x1, r.y1, r.x2, r.y2, t), r.near) << r.x << "," << r.y;
}

TEST(COMutilsGeometry, LineCrossesRect)
{
    struct Row { float l, t, r, b, x1, y1, x2, y2; bool crosses; };
    const Row rows[] = {
        {0, 0, 1, 1, 0.5f, -1, 0.5f, 2, true},     // vertical through
        {0, 0, 1, 1, 1.5f, -1, 1.5f, 2, false},    // vertical beside
        {0, 0, 1, 1, -1, 0.5f, 3, 0.5f, true},     // horizontal through
        {0, 0, 1, 1, -1, 1.5f, 3, 1.5f, false},
        {0, 0, 1, 1, -1, -1, 2, 2, true},          // diagonal
        {0, 0, 1, 1, 2, 0, 3, 1, false},
        {0, 0, 1, 1, 1, -1, 1, 0, true},           // touching corner, inclusive
        {0, 0, 1, 1, 0.5f, 1.03f, 0.5f, 2, false}, // starts beyond the edge
    };
    for (const Row& r : rows)
        EXPECT_EQ(COMutils::LineCrossesRect(r.l, r.t, r.r, r.b, r.x1, r.y1, r.x2, r.y2, 0.0625f), r.crosses)
            << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2;
    // A step that does not advance ends after the first sample.
    EXPECT_TRUE(COMutils::LineCrossesRect(0, 0, 1, 1, 0.5f, 0.5f, 0.5f, 5, 0.0f));
    EXPECT_FALSE(COMutils::LineCrossesRect(0, 0, 1, 1, 0.5f, -5, 0.5f, 5, -1.0f));
}

TEST(COMutilsGeometry, RangesOverlap)
{
    struct Row { float a1, a2, b1, b2; bool overlap; };
    const Row rows[] = {{0, 1, 0.5f, 2, true}, {0.5f, 2, 0, 1, true}, {0, 1, 1, 2, true}, {0, 1, 1.01f, 2, false},
                        {0, 3, 1, 2, true},    {1, 2, 0, 3, true}};
    for (const Row& r : rows)
        EXPECT_EQ(COMutils::RangesOverlap(r.a1, r.a2, r.b1, r.b2), r.overlap);
}

TEST(COMutilsPaths, Names)
{
    struct Row { const char* path; const char* file; const char* folder; };
    const Row rows[] = {{"C:\\a\\b.lab", "b.lab", "C:\\a\\"}, {"/home/u/x.lab", "x.lab", "/home/u/"},
                        {"x.lab", "x.lab", ""},               {"/home/u/", "", "/home/u/"},
                        {"", "", ""}};
    for (const Row& r : rows) {
        EXPECT_EQ(COMutils::FileNameFromPath(r.path), QString::fromLatin1(r.file));
        EXPECT_EQ(Globals1::fnGetFilePart(r.path), QString::fromLatin1(r.file));
        EXPECT_EQ(Globals1::fnGetPathPart(r.path), QString::fromLatin1(r.folder));
    }
}

TEST(COMutilsPaths, Abbreviate)
{
    struct Row { const char* in; const char* out; };
    const Row rows[] = {
        {"C:\\Program Files\\Pellucor\\Labels\\a.lab", "C:\\...\\a.lab"},
        {"C:\\abc\\Labels\\x\\a.lab", "C:\\abc\\...\\x\\a.lab"},
        {"/home/user/labels/a.lab", "/home/.../a.lab"},
        {"a.lab", "a.lab"},
        {"C:\\a.lab", "C:\\a.lab"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(COMutils::AbbreviatePath(r.in), QString::fromLatin1(r.out)) << r.in;
}

TEST(COMutilsPaths, FitToWidth)
{
    auto len = [](const QString& s) { return int(s.size()); };
    EXPECT_EQ(COMutils::FitPathToWidth("C:\\a.lab", 100, len), "C:\\a.lab");
    EXPECT_EQ(COMutils::FitPathToWidth("C:\\Program Files\\Labels\\a.lab", 15, len), "C:\\...\\a.lab");
    EXPECT_EQ(COMutils::FitPathToWidth("C:\\Program Files\\Labels\\a.lab", 25, len), "C:\\...\\Labels\\a.lab");
    EXPECT_EQ(COMutils::FitPathToWidth("abcdef", 4, len), "abc");
    EXPECT_EQ(COMutils::FitPathToWidth("abc", 0, len), "");
}

TEST(ComFile, Names)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/x.lab";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(com_file::FileExists(file));
    EXPECT_FALSE(com_file::FileExists(dir.path()));
    EXPECT_FALSE(com_file::FileExists(""));
    EXPECT_FALSE(com_file::FileExists(dir.path() + "/y.lab"));

    struct Row { const char* path; bool qualified; };
    const Row rows[] = {{"C:\\x", true}, {"c:", true}, {"\\\\srv\\share", true}, {"/tmp/x", true},
                        {"x.lab", false}, {"sub\\x", false}, {"", false}, {"1:x", false}};
    for (const Row& r : rows)
        EXPECT_EQ(com_file::IsFullyQualFName(r.path), r.qualified) << r.path;

    EXPECT_EQ(com_file::ResolveFullyQualFName("/abs/x.lab", "/folder/"), "/abs/x.lab");
    EXPECT_EQ(com_file::ResolveFullyQualFName("x.lab", "/folder/"), "/folder/x.lab");
    EXPECT_EQ(com_file::ResolveFullyQualFName("x.lab", "/folder"), "/folderx.lab");
}

TEST(CommonAppNames, BaseName)
{
    struct Row { const char* exe; const char* base; };
    const Row rows[] = {{"vtrn32", "vtrn"}, {"vtrn32.exe", "vtrn"}, {"tool16", "tool"}, {"32", "32"},
                        {"a32", "a"},       {"veltrane", "veltrane"}, {"x.y32.bin", "x.y"}};
    for (const Row& r : rows)
        EXPECT_EQ(CommonApp::AppBaseName(r.exe), QString::fromLatin1(r.base)) << r.exe;
    EXPECT_TRUE(CommonApp::GetAppPath(true).endsWith('/'));
    EXPECT_FALSE(CommonApp::GetAppPath(false).endsWith('/'));
}

TEST(Globals1Ports, DirectPort)
{
    struct Row { const char* port; bool direct; };
    const Row rows[] = {{"COM1", true}, {"lpt2", true}, {"com", true}, {"CO", false}, {"/dev/usb/lp0", false},
                        {"FILE:", false}, {"", false}};
    for (const Row& r : rows)
        EXPECT_EQ(Globals1::fnbIsDirectPort(r.port), r.direct) << r.port;
}

#include "platform/jet/Database.h"

TEST_F(CoreTest, UnitsTableRoundTrip)
{
    const QString path = m_dir.path() + "/u.lab";
    {
        jet::Database db = jet::Database::Create(path);
        classUnits u;
        u.SetUnits(6);
        EXPECT_EQ(u.OpenData(db), 0); // no table: the unit stays and counts as changed
        EXPECT_EQ(u.GetUnits(), 6);
        EXPECT_TRUE(u.IsDirty());
        EXPECT_EQ(u.SaveData(db), 0);
        EXPECT_FALSE(u.IsDirty());
        u.SetUnits(7);
        EXPECT_EQ(u.SaveData(db), 0); // one row, replaced
        jet::Recordset rs = db.OpenRecordset("Units");
        EXPECT_EQ(rs.RecordCount(), 1);
    }
    jet::Database db = jet::Database::Open(path);
    classUnits u;
    EXPECT_EQ(u.OpenData(db), 0);
    EXPECT_EQ(u.GetUnits(), 7);
    EXPECT_FALSE(u.IsDirty());
    EXPECT_EQ(Asked(), 0);
}

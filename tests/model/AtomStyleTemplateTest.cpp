// Object style templates: saving the selected objects' styles, new objects
// taking their kind's style, and the templates surviving the defaults file.

#include "LabelFileFixture.h"
#include "model/AtomDefaultsBas.h"

using namespace labtest;
using namespace AtomDefaultsBas;

namespace {

// The tests look for these as fragments with contains(), so wording before or after them in a
// dialog does not matter.
const char* const kSaved = "have been saved as a template";
const char* const kSelectOne = "Please select an Object in order to save the Object Style.";
const char* const kTooMany = "Too many Objects of the same Object type are currently selected.";

// Returns -1 for a missing file, which keeps "not written" apart from a written table with 0 rows.
// The file is opened read-only, so counting does not change what a test checks next.
int TemplateRows(const QString& file)
{
    if (!QFileInfo::exists(file))
        return -1;
    jet::Database db = jet::Database::Open(file, {.readOnly = true});
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("AtomTmplate"), jet::RecordsetType::Snapshot);
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext())
        ++n;
    return n;
}

// Each test gets its own temporary folder, so it starts with no template file. scope is declared
// after dlg and is therefore destroyed first, while the dialog service it points to still exists.
struct StyleFixture : ::testing::Test {
    QTemporaryDir dir;
    ScriptedDialogService dlg;
    std::unique_ptr<ScopedDialogService> scope;
    QString file;
    classAtomCol doc;

    void SetUp() override
    {
        scope = std::make_unique<ScopedDialogService>(&dlg);
        file = dir.filePath(QStringLiteral("Default.lat"));
        // The path has to be set before AtomDef_Setup(), which reads the templates from it. The
        // list behind clsAtomDef() is reached without an owner and is shared by the tests, so this
        // set-up against a missing file gives each one an empty start.
        SetFileNameForTests(file);
        AtomDef_Setup();
        doc.InternalID(3);
    }
    // The returned pointer is borrowed: doc keeps the object alive after the local handle goes out
    // of scope. Do not use it after doc.DeleteAll().
    classAtom* Add(int16_t kind, const QString& name, bool selected, int fontSize = 10)
    {
        auto a = MakeAtom(name, 0.25, kind);
        a->SetFontSize(int16_t(fontSize));
        a->SelectMe(selected, 0);
        doc.AddAtom(a);
        return a.get();
    }
    QStringList Texts() const
    {
        QStringList t;
        for (const DialogQuestion& q : dlg.Questions())
            t << q.text;
        return t;
    }
};

// One row of the table. An empty templates list also means that the save must return false and
// that no file may appear.
struct SelectionCase {
    // Becomes the suffix of the test's name, so gtest needs it unique and made of letters, digits
    // and underscores.
    const char* name;
    std::vector<std::pair<int16_t, bool>> objects;   // kind, selected
    std::vector<const char*> messages;               // in order (start of each text)
    std::vector<int16_t> templates;                  // kinds stored, in list order
};

class SaveSelected : public StyleFixture, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SaveSelected, StoresOneStylePerKind)
{
    const SelectionCase& c = GetParam();
    int i = 0;
    // The counter names the objects O1, O2 and so on, so two objects of one kind still differ in
    // name.
    for (const auto& [kind, selected] : c.objects)
        Add(kind, QStringLiteral("O%1").arg(++i), selected);
    const bool stored = !c.templates.empty();
    EXPECT_EQ(AtomDef_SaveSelected(doc), stored);

    const QStringList texts = Texts();
    // ASSERT rather than EXPECT: the loop below indexes texts by message number and would run past
    // the end if a dialog were missing.
    ASSERT_EQ(texts.size(), int(c.messages.size())) << texts.join(QStringLiteral(" | ")).toStdString();
    for (size_t k = 0; k < c.messages.size(); ++k)
        EXPECT_TRUE(texts[int(k)].contains(QString::fromUtf8(c.messages[k]))) << texts[int(k)].toStdString();

    // Stops here on a wrong count, because AtomAt() below is dereferenced. Its positions start at
    // 1, hence k + 1.
    ASSERT_EQ(clsAtomDef().Count(), int(c.templates.size()));
    for (size_t k = 0; k < c.templates.size(); ++k)
        EXPECT_EQ(clsAtomDef().AtomAt(int(k) + 1)->GetType(), c.templates[k]);
    EXPECT_EQ(TemplateRows(file), stored ? int(c.templates.size()) : -1) << "the file is written only when styles were stored";
    // The source objects were selected when saved; the stored templates must not carry that flag
    // along.
    for (int k = 1; k <= clsAtomDef().Count(); ++k)
        EXPECT_FALSE(clsAtomDef().AtomAt(k)->IsSelected());
}

using K = std::pair<int16_t, bool>;
// Kinds are judged one by one. In two_texts_one_barcode, kind 5 is selected twice and refused with
// kTooMany, while the single 6 is still stored, so both messages appear. Kind 3 takes no template:
// only_circles gives kSelectOne although two are selected, and every_kind stores six styles from
// seven objects, in the order of the objects and not of the kind numbers.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveSelected,
    ::testing::Values(
        SelectionCase{"text_and_barcode", {K{5, true}, K{6, true}, K{1, false}}, {kSaved}, {5, 6}},
        SelectionCase{"two_texts_one_barcode", {K{5, true}, K{6, true}, K{5, true}}, {kTooMany, kSaved}, {6}},
        SelectionCase{"only_circles", {K{3, true}, K{3, true}, K{5, false}}, {kSelectOne}, {}},
        SelectionCase{"nothing_selected", {K{5, false}, K{2, false}}, {kSelectOne}, {}},
        SelectionCase{"two_of_each", {K{1, true}, K{1, true}, K{2, true}, K{2, true}}, {kTooMany}, {}},
        SelectionCase{"every_kind", {K{7, true}, K{4, true}, K{3, true}, K{2, true}, K{1, true}, K{6, true}, K{5, true}},
                      {kSaved}, {7, 4, 2, 1, 6, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StyleFixture, SavingAgainReplacesOnlyThatKind)
{
    Add(5, QStringLiteral("T1"), true, 14);
    Add(6, QStringLiteral("B1"), true, 9);
    ASSERT_TRUE(AtomDef_SaveSelected(doc));
    // Without this T1 would still be selected beside T2, and two selected texts are refused as too
    // many of one kind.
    doc.DeleteAll();
    Add(5, QStringLiteral("T2"), true, 22);
    ASSERT_TRUE(AtomDef_SaveSelected(doc));

    AtomDef_Setup();   // as read from the file at the next start
    // Two and not three: the second text style took the place of the first instead of being
    // appended.
    ASSERT_EQ(clsAtomDef().Count(), 2);
    EXPECT_EQ(TemplateFor(5)->GetFontSize(), 22);
    EXPECT_EQ(TemplateFor(5)->GetName(), QStringLiteral("T2"));
    // The barcode was not in the second selection, so its size 9 from the first save has to
    // survive the rewrite of the file.
    EXPECT_EQ(TemplateFor(6)->GetFontSize(), 9);
}

TEST_F(StyleFixture, NewObjectTakesStyleButKeepsPlaceAndName)
{
    classAtom* t = Add(5, QStringLiteral("Styled"), true, 18);
    t->SetFontName(QStringLiteral("Courier New"), false);
    t->SetFontBold(true);
    t->SetForeColor(255);
    t->SetSValue(QStringLiteral("Fixed text"), false, false);
    t->SetSVType(AtomSource::Prompt);
    ASSERT_TRUE(AtomDef_SaveSelected(doc));
    // Rereading the file makes the checks below cover the stored columns too, not just the copy in
    // memory.
    AtomDef_Setup();

    classAtomCol other;
    // An id other than the fixture's 3, so an id copied along with the style would show up.
    other.InternalID(9);
    // The arguments are two corners, not a size: 3.5 - 2 gives the width 1.5 and 1.75 - 1 the
    // height 0.75 expected below.
    classAtom* a = other.AddNewAtom_InitPlacement(AtomKind::Text, 2.0f, 1.0f, 3.5f, 1.75f);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetFontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(a->GetFontSize(), 18);
    EXPECT_TRUE(a->GetFontBold());
    EXPECT_EQ(a->GetForeColor(), 255);
    EXPECT_EQ(a->GetSValue(), QStringLiteral("Fixed text"));
    EXPECT_EQ(a->GetSVType(), AtomSource::Static) << "the value source is not part of the style";
    EXPECT_FLOAT_EQ(a->GetLeft(), 2.0f);
    EXPECT_FLOAT_EQ(a->GetTop(), 1.0f);
    EXPECT_FLOAT_EQ(a->GetWidth(), 1.5f);
    EXPECT_FLOAT_EQ(a->GetHeight(), 0.75f);
    EXPECT_NE(a->GetName(), QStringLiteral("Styled"));
    EXPECT_EQ(a->InternalID(), 9);
    EXPECT_TRUE(a->bFirstPlacement());
    EXPECT_TRUE(other.IsDirty());

    // A kind without a template keeps its built-in defaults.
    classAtom* r = other.AddNewAtom_InitPlacement(AtomKind::Rectangle, 0, 0, 1, 1);
    EXPECT_EQ(r->GetFontSize(), 10);
    // The text above, which took a template, had this flag set.
    EXPECT_FALSE(r->bFirstPlacement());
}

// Templates are rows of the current format: reading them back at start-up
// never converts them as rows of an old label file.
TEST_F(StyleFixture, LineTemplateKeepsItsEndsAcrossStarts)
{
    auto line = MakeAtom(QStringLiteral("L"), 0, AtomKind::Line);
    line->SetLeft(1);
    line->SetTop(2);
    // For a line, width and height hold the second end itself, not a distance: X2 is expected as
    // 4, not 1 + 4 = 5, and Y2 as 2.5, not 4.5.
    line->SetWidth(4);
    line->SetHeight(2.5f);
    line->SetLineSlope(true);
    line->SetDrawWidth(3);
    // Puts the style into the list without a selection or a dialog; AtomDef_CreateFile() then
    // writes the list out.
    AtomDef_StoreTemplate(AtomKind::Line, *line);
    ASSERT_TRUE(AtomDef_CreateFile());
    // Several starts in a row, so a shift that only shows or grows on a later read is caught as
    // well.
    for (int start = 0; start < 3; ++start) {
        AtomDef_Setup();
        const classAtom* t = TemplateFor(AtomKind::Line);
        ASSERT_TRUE(t);
        EXPECT_FLOAT_EQ(t->GetX1(), 1);
        EXPECT_FLOAT_EQ(t->GetY1(), 2);
        EXPECT_FLOAT_EQ(t->GetX2(), 4);
        EXPECT_FLOAT_EQ(t->GetY2(), 2.5f);
        EXPECT_EQ(t->GetDrawWidth(), 3);
    }
}

TEST_F(StyleFixture, PictureTemplateKeepsItsBytes)
{
    auto pic = MakeAtom(QStringLiteral("P"), 0, AtomKind::Picture);
    // The length is given because the data ends in zero bytes; without it QByteArray would stop at
    // the first one and keep 8 of the 10.
    pic->SetPictureData(QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    pic->SelectMe(true, 0);
    doc.AddAtom(pic);
    ASSERT_TRUE(AtomDef_SaveSelected(doc));
    AtomDef_Setup();
    ASSERT_TRUE(TemplateFor(AtomKind::Picture));
    EXPECT_EQ(TemplateFor(AtomKind::Picture)->GetPictureData(), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    // A new picture takes the style, not the picture.
    classAtom* a = doc.AddNewAtom_InitPlacement(AtomKind::Picture, 0, 0, 1, 1);
    EXPECT_TRUE(a->GetPictureData().isEmpty());
}

TEST_F(StyleFixture, FailedWriteKeepsTemplatesAndSaysNoSaved)
{
    // A folder in place of the file: the write cannot succeed.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Default.lat")));
    Add(5, QStringLiteral("T1"), true);
    EXPECT_FALSE(AtomDef_SaveSelected(doc));
    // The false result speaks for the file alone: the style is still held in memory as a template.
    EXPECT_EQ(clsAtomDef().Count(), 1);
    for (const QString& t : Texts())
        EXPECT_FALSE(t.contains(QString::fromUtf8(kSaved))) << t.toStdString();
    EXPECT_TRUE(AnyQuestionContains(dlg, QStringLiteral("Error creating file: '")));
}

}

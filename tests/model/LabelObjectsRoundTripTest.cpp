// Label objects through a whole label file: a label holding objects of every
// kind, each stored member away from its initial value, is saved and opened
// again; every stored member of every object comes back equal, in list order.
// Also the schema version of the file reaching the rows, and picture bytes.

#include "LabelFileFixture.h"

#include "model/AtomTable.h"

using namespace labtest;

namespace {

// A value away from the initial one for every stored member, distinct per
// column and per object (seed).
void SetAwayFromInitial(classAtom& a, const AtomMemberInfo& m, int seed)
{
    const int n = m.column.no;
    QString s;
    switch (m.type()) {
    case AtomMemberInfo::Type::Integer:
    case AtomMemberInfo::Type::Long:
        s = QString::number(1000 + n + seed);
        break;
    case AtomMemberInfo::Type::Single:
        s = QString::number(n + seed + 0.25);
        break;
    case AtomMemberInfo::Type::Double:
        s = QString::number(n + seed + 0.125);
        break;
    case AtomMemberInfo::Type::Boolean:
        s = QString::fromLatin1(qstrcmp(m.initial, "True") == 0 ? "False" : "True");
        break;
    case AtomMemberInfo::Type::String:
        s = QStringLiteral("v%1-%2").arg(n).arg(seed);
        break;
    }
    a.StoreMemberText(m, s);
}

struct KindCase {
    const char* name;
    int16_t kind;
    const char* value;        // the object's value text
    QByteArray picture;       // embedded picture bytes
    bool linked = false;      // a linked picture stores no bytes
};

std::shared_ptr<classAtom> MakeFull(const KindCase& c, int seed)
{
    auto a = std::make_shared<classAtom>();
    for (const AtomMemberInfo& m : classAtom::MemberTable())
        if (m.stored())
            SetAwayFromInitial(*a, m, seed);
    a->StoreMemberText(*classAtom::FindMember("m_nType"), QString::number(c.kind));
    a->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("%1_%2").arg(QString::fromLatin1(c.name)).arg(seed));
    // An alphabetic series only increments: another direction reads back as 0.
    a->StoreMemberText(*classAtom::FindMember("m_nSerialAlphaDirection"), QStringLiteral("0"));
    // A text or barcode is the parent of its group: a member whose group has no parent is read
    // as an object of its own.
    if (c.kind == AtomKind::Text || c.kind == AtomKind::Devezor)
        a->StoreMemberText(*classAtom::FindMember("m_nSubSMode"), QStringLiteral("0"));
    a->StoreMemberText(*classAtom::FindMember("m_sSValue"), QString::fromUtf8(c.value));
    a->StoreMemberText(*classAtom::FindMember("m_bPicLinkFile"), QString::fromLatin1(c.linked ? "True" : "False"));
    a->SetPictureData(c.picture);
    return a;
}

QByteArray Bytes(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 131 + 7) & 0xFF);
    return b;
}

const KindCase kKinds[] = {
    {"line", AtomKind::Line, "", {}},
    {"rectangle", AtomKind::Rectangle, "", {}},
    {"circle", AtomKind::Circle, "", {}},
    {"ellipse", AtomKind::Ellipse, "", {}},
    {"text", AtomKind::Text, "Größe 10 \xe2\x82\xac \"quoted\" 'single'\r\nsecond line", {}},
    {"text_long_value", AtomKind::Text, "", {}},   // filled below: past the short column
    {"barcode", AtomKind::Devezor, "0123456789", {}},
    {"picture_embedded", AtomKind::Picture, "", Bytes(40000)},   // several chunks' worth, zero bytes included
    {"picture_linked", AtomKind::Picture, "/home/user/pictures/logo.png", {}, true},
    {"maxicode_field", AtomKind::Proton, "840", {}},
};

class LabelObjectsRoundTrip : public ::testing::TestWithParam<KindCase> {
protected:
    QTemporaryDir dir;
    ScriptedDialogService dlg;
    ScopedDialogService scope{&dlg};
};

TEST_P(LabelObjectsRoundTrip, EveryStoredMemberComesBack)
{
    KindCase c = GetParam();
    const QByteArray longValue = QString(700, QLatin1Char('L')).append(QStringLiteral("end")).toUtf8();
    if (qstrcmp(c.name, "text_long_value") == 0)
        c.value = longValue.constData();

    const QString path = dir.filePath(QStringLiteral("Kinds.lab"));
    Doc doc;
    // Two of the kind with a plain text object between them: order and
    // independence of rows.
    doc.objects.AddAtom(MakeFull(c, 1));
    doc.objects.AddAtom(MakeAtom(QStringLiteral("Between"), 0.5));
    doc.objects.AddAtom(MakeFull(c, 2));
    doc.label.LabFN = path;
    dlg.Push(ScriptedDialogService::File(path));
    ASSERT_TRUE(doc.label.SaveTheFile(false));

    Doc back;
    back.label.LabFN = path;
    ASSERT_EQ(back.label.OpenFile(false, false), 0);
    ASSERT_EQ(back.objects.Count(), 3);
    for (int i = 1; i <= 3; ++i) {
        classAtom& a = AsAtom(doc.objects.Item(i));
        classAtom& b = AsAtom(back.objects.Item(i));
        EXPECT_TRUE(SameStored(a, b)) << "object " << i;
        EXPECT_FALSE(b.IsDirty());
        EXPECT_FALSE(b.IsBroken());
        EXPECT_NE(a.GetAtomID(), b.GetAtomID()) << "read objects take fresh numbers";
    }
    EXPECT_FALSE(back.objects.IsDirty());
    EXPECT_EQ(AsAtom(back.objects.Item(1)).GetSValue(), QString::fromUtf8(c.value));

    // The picture column holds exactly the embedded bytes, Null otherwise.
    jet::Database db = jet::Database::Open(path, {.readOnly = true});
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("AtomBucket"), jet::RecordsetType::Snapshot);
    const QVariant pic = rs.Fields(QString::fromLatin1(AtomTable::kPictureData)).Value();
    if (c.picture.isEmpty())
        EXPECT_TRUE(pic.isNull());
    else
        EXPECT_EQ(pic.toByteArray(), c.picture);
    rs.Close();
    db.Close();
}

INSTANTIATE_TEST_SUITE_P(Kinds, LabelObjectsRoundTrip, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LabelObjectsRoundTrip, LinkedPictureStoresNoBytes)
{
    KindCase c{"linked", AtomKind::Picture, "", Bytes(100), true};
    auto a = MakeFull(c, 1);
    jet::Database db = jet::Database::OpenMemory();
    classAtomCol list;
    list.AddAtom(a);
    list.SaveData(db, kAtomTblBucket);
    classAtomCol back;
    back.OpenData(db, kAtomTblBucket);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_TRUE(AsAtom(back.Item(1)).GetPictureData().isEmpty());
}

// The rows are read with the schema version of the file that holds them: a
// version-1 file's lines are converted from box and slope, a current one's
// are taken as they are.
TEST(LabelObjectsRoundTrip, FileSchemaVersionReachesTheRows)
{
    struct Row {
        int schema;
        float x1, y1, x2, y2;
    };
    const Row rows[] = {
        {1, 1, 2, 4, 2.5f},      // left 1, top 2, width 3, height 0.5, no slope
        {2, 1, 2, 3, 0.5f},
        {3, 1, 2, 3, 0.5f},
    };
    for (const Row& r : rows) {
        QTemporaryDir dir;
        ScriptedDialogService dlg;
        ScopedDialogService scope(&dlg);
        const QString path = dir.filePath(QStringLiteral("Old.lab"));
        {
            Doc doc;
            auto line = MakeAtom(QStringLiteral("Line1"), 0, AtomKind::Line);
            line->SetLeft(1);
            line->SetTop(2);
            line->SetWidth(3);
            line->SetHeight(0.5f);
            line->SetLineSlope(false);
            doc.objects.AddAtom(line);
            doc.label.LabFN = path;
            dlg.Push(ScriptedDialogService::File(path));
            ASSERT_TRUE(doc.label.SaveTheFile(false));
        }
        Stamp(path, 6, 0, 0, r.schema);
        Doc back;
        back.label.LabFN = path;
        dlg.Push(ScriptedDialogService::Result(Vb::vbOK));   // the older-file notice
        ASSERT_EQ(back.label.OpenFile(false, false), 0) << r.schema;
        ASSERT_EQ(back.objects.Count(), 1);
        const classAtom& b = AsAtom(back.objects.Item(1));
        EXPECT_FLOAT_EQ(b.GetX1(), r.x1) << r.schema;
        EXPECT_FLOAT_EQ(b.GetY1(), r.y1) << r.schema;
        EXPECT_FLOAT_EQ(b.GetX2(), r.x2) << r.schema;
        EXPECT_FLOAT_EQ(b.GetY2(), r.y2) << r.schema;
    }
}

}

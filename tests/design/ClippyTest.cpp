// The object clipboard: the paste offsets and names, the counter's wrap, cut, delete and
// substring groups, the system clipboard's own format (every stored property and the picture
// bytes come back), a foreign or damaged clipboard, and the bitmap.

#include "EditCommandsFixture.h"

#include "model/AtomTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

void setGroup(classAtom* a, const QString& sParent, int16_t nMode)
{
    a->SetParent(sParent);
    a->SetSubSMode(nMode, false);
}

} // namespace

TEST_F(EditCommandsTest, CopyPasteThreeTimesStepsASixthOfAnInchAndNamesTheCopies)
{
    classAtom* t = Add(AtomKind::Text, 0.5f, 0.25f, 1.5f, 0.5f, true);
    ASSERT_EQ(t->GetName(), QStringLiteral("Text1"));
    bucket->EditAction(2, 1);
    EXPECT_EQ(Clippy().ClippyCount(2), 1);
    EXPECT_TRUE(Clippy().CanPaste());
    for (int i = 1; i <= 3; ++i)
        bucket->EditAction(3, 1);
    ASSERT_EQ(Names(), (QStringList{"Text1", "Text2", "Text3", "Text4"}));
    for (int i = 1; i <= 3; ++i) {
        const classAtom* c = bucket->AtomAt(i + 1);
        EXPECT_NEAR(c->GetLeft(), 0.5f + i / 6.0f, 1e-5) << i;
        EXPECT_NEAR(c->GetTop(), 0.25f + i / 6.0f, 1e-5) << i;
        EXPECT_EQ(c->GetSValue(), t->GetSValue());
    }
    // Only the last paste is selected; each paste is one undo step of kind 5.
    EXPECT_FALSE(bucket->AtomAt(2)->IsSelected());
    EXPECT_TRUE(bucket->AtomAt(4)->IsSelected());
    EXPECT_EQ(undo->UndoCount(), 3);
    EXPECT_EQ(undo->NextUndoType(), 5);
    undo->UndoAction(true);
    EXPECT_EQ(Names(), (QStringList{"Text1", "Text2", "Text3"}));
    EXPECT_TRUE(bucket->IsDirty());
}

TEST_F(EditCommandsTest, PasteCounterWrapsByTheLabelsSmallerSide)
{
    const struct {
        float w, h;
        QList<int> counters;   // the counter before each paste
    } cases[] = {{4, 2, {1, 2, 3, 4, 5, 6, 7, 8, 1, 2}},
                 {1, 1, {1, 2, 1, 2}},
                 {0.9f, 3, {1, 1, 1}}};
    for (const auto& c : cases) {
        bucket->DeleteAll();
        layout->SetLabelWidth(c.w);
        layout->SetLabelHeight(c.h);
        Add(AtomKind::Rectangle, 0, 0, 0.25f, 0.25f, true);
        bucket->EditAction(2, 1);
        for (int i = 0; i < c.counters.size(); ++i) {
            EXPECT_EQ(Clippy().PasteCounter(), c.counters[i]) << c.w << "x" << c.h << " paste " << i;
            bucket->EditAction(3, 1);
        }
    }
}

TEST_F(EditCommandsTest, CutThenPasteKeepsTheNamesAndDeleteFillsTheClipboardInDeleteMode)
{
    classAtom* box = Add(AtomKind::Rectangle, 1, 1, 2, 1.5f, true);
    Add(AtomKind::Ellipse, 0, 0, 0.5f, 0.5f);
    const QString name = box->GetName();
    bucket->EditAction(1, 1);
    EXPECT_EQ(bucket->Count(), 1);
    EXPECT_EQ(Clippy().ClippyCount(1), 1);
    EXPECT_EQ(undo->NextUndoType(), 4);
    bucket->EditAction(3, 1);
    ASSERT_EQ(bucket->Count(), 2);
    EXPECT_EQ(bucket->AtomAt(2)->GetName(), name);
    EXPECT_NEAR(bucket->AtomAt(2)->GetLeft(), 1 + 1 / 6.0f, 1e-5);

    // Delete fills the clipboard in delete mode: nothing is left to paste.
    const QString deleted = bucket->AtomAt(1)->GetName();
    bucket->AtomAt(1)->SelectMe(true, 2);
    bucket->AtomAt(2)->SelectMe(false, 2);
    bucket->EditAction(4, 1);
    EXPECT_EQ(bucket->Count(), 1);
    EXPECT_EQ(Clippy().ClippyCount(1), 0);
    EXPECT_EQ(Clippy().ClippyCount(3), 1);
    EXPECT_EQ(Clippy().Entries().first()->GetName(), deleted);

    // Copy with nothing selected changes nothing.
    bucket->UnSelectAll(false, 2);
    bucket->EditAction(2, 1);
    EXPECT_EQ(Clippy().ClippyCount(3), 1);
}

TEST_F(EditCommandsTest, PasteUnbindsDataColumnsAndTakesTheNextPromptNumbers)
{
    classAtom* t = Add(AtomKind::Text, 0, 0, 1, 0.25f, true);
    t->SetDbTableDotField(QStringLiteral("[Parts].[Code]"));
    bucket->EditAction(2, 1);
    bucket->EditAction(3, 1);
    ASSERT_EQ(bucket->Count(), 2);
    EXPECT_TRUE(bucket->AtomAt(2)->GetDbTableDotField().isEmpty());
    EXPECT_EQ(t->GetDbTableDotField(), QStringLiteral("[Parts].[Code]"));
}

// A text object split into substrings: copied by its parent, pasted into the same label, the
// group is renamed together after the parent's new name.
TEST_F(EditCommandsTest, SubstringGroupsAreRenamedTogether)
{
    classAtom* parent = Add(AtomKind::Text, 0, 0, 1, 0.25f);
    classAtom* kid1 = Add(AtomKind::Text, 0, 0, 1, 0.25f);
    classAtom* kid2 = Add(AtomKind::Text, 0, 0, 1, 0.25f);
    setGroup(parent, QStringLiteral("Text1"), 0);
    setGroup(kid1, QStringLiteral("Text1"), 1);
    setGroup(kid2, QStringLiteral("Text1"), 2);
    parent->SelectMe(true, 2);
    ASSERT_EQ(Names(), (QStringList{"Text1.000", "Text1.001", "Text1.002"}));
    bucket->EditAction(2, 1);
    EXPECT_EQ(Clippy().ClippyCount(2), 3);
    bucket->EditAction(3, 1);
    EXPECT_EQ(Names(), (QStringList{"Text1.000", "Text1.001", "Text1.002", "Text2.001", "Text2.002", "Text2.000"}));
    for (int i = 4; i <= 6; ++i)
        EXPECT_EQ(bucket->AtomAt(i)->GetParent(), QStringLiteral("Text2")) << i;
    // Pasted again: the next free name.
    bucket->EditAction(3, 1);
    EXPECT_TRUE(Names().contains(QStringLiteral("Text3.000")));
    EXPECT_TRUE(Names().contains(QStringLiteral("Text3.002")));
    const QStringList names = Names();
    const QSet<QString> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
}

// The clipboard's own format carries every stored property a copy keeps, and the picture bytes.
TEST_F(EditCommandsTest, ClipboardFormatKeepsEveryStoredProperty)
{
    QList<std::shared_ptr<classAtom>> atoms;
    const int16_t kinds[] = {AtomKind::Line, AtomKind::Rectangle, AtomKind::Circle, AtomKind::Ellipse,
                             AtomKind::Text, AtomKind::Devezor, AtomKind::Picture};
    // Picture bytes with a zero inside.
    static const char kPicture[] = "\x89PNG\r\n\x1a\n-picture-bytes\0-";
    int seed = 0;
    for (int16_t kind : kinds) {
        auto a = std::make_shared<classAtom>();
        ++seed;
        for (const AtomMemberInfo& m : classAtom::MemberTable()) {
            if (!m.stored())
                continue;
            QString s;
            switch (m.type()) {
            case AtomMemberInfo::Type::Integer:
            case AtomMemberInfo::Type::Long: s = QString::number(100 + m.column.no + seed); break;
            case AtomMemberInfo::Type::Single: s = QString::number(m.column.no + seed + 0.25); break;
            case AtomMemberInfo::Type::Double: s = QString::number(m.column.no + seed + 0.125); break;
            case AtomMemberInfo::Type::Boolean: s = QString::fromLatin1(qstrcmp(m.initial, "True") == 0 ? "False" : "True"); break;
            case AtomMemberInfo::Type::String: s = QStringLiteral("\u00e9%1'%2").arg(m.column.no).arg(seed); break;
            }
            a->StoreMemberText(m, s);
        }
        a->StoreMemberText(*classAtom::FindMember("m_nType"), QString::number(kind));
        a->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Obj%1").arg(seed));
        // An alphabetic series only increments: another direction reads back as 0.
        a->StoreMemberText(*classAtom::FindMember("m_nSerialAlphaDirection"), QStringLiteral("0"));
        // A text or barcode is the parent of its group: a member whose group has no parent is
        // read as an object of its own.
        if (kind == AtomKind::Text || kind == AtomKind::Devezor)
            a->StoreMemberText(*classAtom::FindMember("m_nSubSMode"), QStringLiteral("0"));
        a->StoreMemberText(*classAtom::FindMember("m_bPicLinkFile"), QStringLiteral("False"));
        if (kind == AtomKind::Picture)
            a->SetPictureData(QByteArray(kPicture, sizeof kPicture - 1));
        atoms << a;
    }
    const QByteArray bytes = classClippy::EncodeObjects(atoms);
    ASSERT_FALSE(bytes.isEmpty());
    QList<std::shared_ptr<classAtom>> back;
    QString sError;
    ASSERT_TRUE(classClippy::DecodeObjects(bytes, back, sError)) << qPrintable(sError);
    ASSERT_EQ(back.size(), atoms.size());
    for (int i = 0; i < atoms.size(); ++i) {
        for (const AtomMemberInfo& m : classAtom::MemberTable())
            // What a copy of an object keeps (EquateMeTo) is what the clipboard carries.
            if (m.stored() && m.copy != AtomMemberInfo::Copy::Never) {
                EXPECT_EQ(back[i]->MemberText(m), atoms[i]->MemberText(m)) << i << " " << m.name;
            }
        EXPECT_EQ(back[i]->GetPictureData(), atoms[i]->GetPictureData()) << i;
    }
}

// What another running instance put on the system clipboard pastes here; data that does not
// read as objects is refused with a message and pastes nothing.
TEST_F(EditCommandsTest, PasteTakesTheSystemClipboardOfAnotherInstance)
{
    QClipboard* cb = QGuiApplication::clipboard();
    auto foreign = std::make_shared<classAtom>();
    foreign->AtomSetUp(AtomKind::Text, 0.25f, 0.25f, 1.25f, 0.5f, false);
    foreign->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Text1"));
    foreign->StoreMemberText(*classAtom::FindMember("m_sSValue"), QStringLiteral("from elsewhere"));
    auto* mime = new QMimeData;
    mime->setData(classClippy::MimeType(), classClippy::EncodeObjects({foreign}));
    cb->setMimeData(mime);
    EXPECT_TRUE(Clippy().CanPaste());
    bucket->EditAction(3, 1);
    ASSERT_EQ(bucket->Count(), 1);
    EXPECT_EQ(bucket->AtomAt(1)->GetSValue(), QStringLiteral("from elsewhere"));
    EXPECT_EQ(bucket->AtomAt(1)->GetName(), QStringLiteral("Text1"));
    EXPECT_NEAR(bucket->AtomAt(1)->GetLeft(), 0.25f + 1 / 6.0f, 1e-5);

    auto* damaged = new QMimeData;
    damaged->setData(classClippy::MimeType(), QByteArray("not a table of objects"));
    cb->setMimeData(damaged);
    dlg.Clear();
    bucket->EditAction(3, 1);
    EXPECT_EQ(bucket->Count(), 1);
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_TRUE(dlg.LastQuestion().text.contains(QStringLiteral("Nothing was pasted")));
    cb->clear();
}

// Copy puts the objects' format, their values as text and a bitmap of them on the system
// clipboard; a box without width is widened to 1/8 inch.
TEST_F(EditCommandsTest, CopyPublishesFormatTextAndBitmap)
{
    classAtom* t = Add(AtomKind::Text, 0.5f, 0.5f, 1.5f, 0.75f, true);
    t->SetSValue(QStringLiteral("Hello"), false, false);
    bucket->EditAction(2, 1);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime);
    EXPECT_TRUE(mime->hasFormat(classClippy::MimeType()));
    EXPECT_EQ(mime->text(), QStringLiteral("Hello"));
    EXPECT_FALSE(Clippy().LastBitmap().isNull());

    bucket->DeleteAll();
    classAtom* line = Add(AtomKind::Line, 1, 0.5f, 1, 1.5f, true);
    line->SetDrawWidth(1);
    bucket->EditAction(2, 1);
    const QImage& img = Clippy().LastBitmap();
    const double dpi = 96;
    // A vertical line is as wide as its pen: one pixel at 96 dpi.
    EXPECT_EQ(img.width(), 1);
    EXPECT_NEAR(img.height(), dpi, 2);
    QGuiApplication::clipboard()->clear();
}

// Opening damaged label files: every one gives a clear message or opens,
// none crashes, and a failed open never changes the file.

#include "LabelFileFixture.h"
#include "platform/VbError.h"

#include <random>

using namespace labtest;

namespace {

// The fuzz loop picks a value with i % 5, so a kind added here is reached only if that divisor
// grows with it. With 300 cases each kind gets 60.
enum class Mutation { Truncate, FlipBytes, DropTable, WrongType, Garbage };

// Truncate, FlipBytes and Garbage edit a copy of the bytes directly. The two table kinds go
// through a real database in the scratch file, so the damage sits in the tables and not in the raw
// file structure. The generator is taken by reference, so each call continues the same sequence.
QByteArray Mutate(const QByteArray& base, const QString& scratch, Mutation kind, std::mt19937& rng)
{
    QByteArray data = base;
    switch (kind) {
    case Mutation::Truncate:
        // The new length lies between 0 and size - 1, so at least one byte is lost and the file
        // may become empty. The max keeps the divisor above zero.
        data.truncate(int(rng() % std::max<qsizetype>(1, data.size())));
        break;
    case Mutation::FlipBytes: {
        const int flips = 1 + int(rng() % 8);
        for (int i = 0; i < flips; ++i) {
            const int at = int(rng() % data.size());
            // Flips one bit: a draw of 3 gives the mask 8. Two flips that hit the same bit cancel
            // each other.
            data[at] = char(data[at] ^ char(1 << (rng() % 8)));
        }
        break;
    }
    case Mutation::Garbage: {
        const int at = int(rng() % data.size());
        // Between 1 and 512 bytes, cut at the end of the data: starting 10 bytes before the end
        // overwrites at most 10, so the file keeps its size.
        const int len = std::min<int>(int(data.size()) - at, 1 + int(rng() % 512));
        for (int i = 0; i < len; ++i)
            data[at + i] = char(rng());
        break;
    }
    case Mutation::DropTable:
    case Mutation::WrongType: {
        // Each table case starts again from the undamaged bytes, so damage from earlier cases does
        // not add up.
        WriteAll(scratch, base);
        jet::Database db = jet::Database::Open(scratch, {.exclusive = true});
        static const char* tables[] = {"Project", "AtomBucket", "Units"};
        const QString table = QString::fromLatin1(tables[rng() % 3]);
        if (kind == Mutation::DropTable) {
            db.DropTable(table);
        } else {
            static const char* columns[][2] = {{"Project", "nLABFileVersion_Major"}, {"Project", "nDB_Ver"},
                                               {"AtomBucket", "nType"},             {"AtomBucket", "fLeft"},
                                               {"AtomBucket", "sName"},         {"Units", "nUnits"}};
            const auto& col = columns[rng() % 6];
            static const char* values[] = {"'text'", "X'00FF'", "1e300", "-99999999", "NULL", "''"};
            try {
                // The value is pasted in as an SQL literal, and with no WHERE clause it goes to
                // every row of the table.
                db.Execute(QStringLiteral("UPDATE \"%1\" SET \"%2\" = %3")
                               .arg(QString::fromLatin1(col[0]), QString::fromLatin1(col[1]),
                                    QString::fromLatin1(values[rng() % 6])));
            } catch (const VbError&) {
                // A value the column's rule refuses: the file stays as it was.
            }
        }
        db.Close();
        data = ReadAll(scratch);
        break;
    }
    }
    return data;
}

TEST(LabelFileFuzz, MutatedFilesOpenOrFailCleanly)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("Good.lab"));
    SaveLabel(good, 20);
    const QByteArray base = ReadAll(good);
    ASSERT_FALSE(base.isEmpty());

    // A fixed seed gives the same random numbers on each run, so the case number in a failure
    // message is enough to find it again.
    std::mt19937 rng(20261216);
    const QString path = dir.filePath(QStringLiteral("Fuzz.lab"));
    const QString scratch = dir.filePath(QStringLiteral("Scratch.lab"));
    int opened = 0, refused = 0;
    for (int i = 0; i < 300; ++i) {
        const auto kind = static_cast<Mutation>(i % 5);
        const QByteArray data = Mutate(base, scratch, kind, rng);
        ASSERT_TRUE(WriteAll(path, data));

        ScriptedDialogService dlg;   // every question gets its default answer
        ScopedDialogService scope(&dlg);
        Doc doc;
        doc.label.LabFN = path;
        const int16_t status = doc.label.OpenFile(false, false);
        if (status == 0) {
            ++opened;
            continue;
        }
        ++refused;
        ASSERT_FALSE(dlg.Questions().isEmpty()) << "case " << i << ": status " << status << " without a message";
        for (const DialogQuestion& q : dlg.Questions())
            EXPECT_FALSE(q.text.trimmed().isEmpty()) << "case " << i;
        // Compared with the damaged bytes that were written for this case, not with the good file.
        ASSERT_EQ(ReadAll(path), data) << "case " << i << ": a failed open changed the file";
    }
    // Guards the loop itself: if every case opened, or every case was refused, one of the two
    // paths would have gone untested.
    EXPECT_GT(opened, 0);
    EXPECT_GT(refused, 0);
}

}

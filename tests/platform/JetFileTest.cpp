// Opening, locking, passwords, transactions, damaged files and the atomic
// replacement of a database file.

#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "tests/platform/JetTestUtil.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace jet;
using jettest::ErrorOf;

namespace {

// Fixture and tests for opening, locking, passwords, transactions, damaged files and replacement,
// run against real files in a folder of their own. The tests start from a file that MakeFile has
// written and closed, or create one themselves, then compare the number ErrorOf returns with the
// expected constant, where 0 means that nothing was thrown. Checks of stored content mostly go
// through Rows, which opens a snapshot of T. Handles are opened and closed in a deliberate order,
// because a second open succeeds or fails depending on what is still open.
class JetFile : public jettest::Folder {
protected:
    // A database with table T (one Long field n) holding the given rows.
    QString MakeFile(const QString& name, int rows, const QString& password = {})
    {
        const QString path = Path(name);
        Database db = Database::Create(path);
        // The password is set on the handle that Create returned, with an empty string as the old
        // password. It comes before the transaction, so committing the rows is independent of it.
        if (!password.isEmpty())
            db.NewPassword(QString(), password);
        db.CreateTable("T", {{.name = "n", .type = DataType::Long}, {.name = "s", .type = DataType::Text, .size = 10}});
        // One commit covers all the inserts. Without t.Commit() the destructor would roll the rows
        // back and T would be empty.
        Transaction t(db);
        for (int i = 0; i < rows; ++i)
            db.Execute("INSERT INTO T (n, s) VALUES (?, 'row')", {i});
        t.Commit();
        // db goes out of scope here, which closes the file. Callers rely on that when they open it
        // exclusively straight away.
        return path;
    }
    // The count is read without moving to the last record, so a snapshot has to know its full size
    // as soon as it is open.
    static int Rows(Database& db) { return db.OpenRecordset("T", RecordsetType::Snapshot).RecordCount(); }
};

// Table-driven: all actions run in order against one shared handle that stays open to the end. The
// order matters. "exclusive while shared" needs that open handle, and several rows try to create
// U, so a failed CreateTable must leave no U behind or a later row could meet a different error.
TEST_F(JetFile, ErrorNumbers)
{
    const QString file = MakeFile("a.lab", 1);
    struct Row {
        const char* what;
        int32_t error;
        std::function<void()> action;
    };
    Database db = Database::Open(file, {.exclusive = false});
    // The pairs "t"/"T" and "x"/"X" fix that table and field names are compared without regard to
    // case. The column list has 2001 entries, one above SQLite's default limit of 2000.
    const Row rows[] = {
        {"missing file", err::kFileNotFound, [&] { Database::Open(Path("none.lab")); }},
        {"missing folder", err::kNotValidPath, [&] { Database::Open(Path("no/such/dir/x.lab")); }},
        {"create in missing folder", err::kNotValidPath, [&] { Database::Create(Path("no/dir/x.lab")); }},
        {"create over a file", err::kDatabaseExists, [&] { Database::Create(file); }},
        {"exclusive while shared", err::kCannotOpen, [&] { Database::Open(file, {.exclusive = true}); }},
        {"folder as file", err::kCannotOpen, [&] { Database::Open(m_dir.path()); }},
        {"missing input table", err::kTableNotFound, [&] { db.OpenRecordset("Nope"); }},
        {"missing table in a statement", err::kTableNotFound, [&] { db.OpenRecordset("SELECT * FROM Nope"); }},
        {"unknown column in a statement", err::kTooFewParameters, [&] { db.OpenRecordset("SELECT Nope FROM T"); }},
        {"syntax", err::kSyntaxError, [&] { db.Execute("SELEKT 1"); }},
        {"too many columns", err::kTooManyFields,
         [&] { db.OpenRecordset(QStringLiteral("SELECT ") + QStringList(2001, QStringLiteral("1")).join(QLatin1Char(','))); }},
        {"execute a select", err::kCannotExecuteSelect, [&] { db.Execute("SELECT * FROM T"); }},
        {"table exists", err::kTableExists, [&] { db.CreateTable("t", {{.name = "x", .type = DataType::Long}}); }},
        {"field twice", err::kFieldDefinedTwice,
         [&] { db.CreateTable("U", {{.name = "x", .type = DataType::Long}, {.name = "X", .type = DataType::Text}}); }},
        {"no fields", err::kNoFieldDefined, [&] { db.CreateTable("U", {}); }},
        {"bad name", err::kNotValidName, [&] { db.CreateTable("", {{.name = "x", .type = DataType::Long}}); }},
        {"bad type", err::kInvalidFieldType, [&] { db.CreateTable("U", {{.name = "x", .type = DataType(9)}}); }},
        {"text too wide", err::kInvalidArgument, [&] { db.CreateTable("U", {{.name = "x", .type = DataType::Text, .size = 256}}); }},
        {"drop missing table", err::kItemNotFound, [&] { db.DropTable("Nope"); }},
        {"definition of a missing table", err::kItemNotFound, [&] { db.GetTableDef("Nope"); }},
        {"table type on a statement", err::kInvalidOperation, [&] { db.OpenRecordset("SELECT * FROM T", RecordsetType::Table); }},
        {"commit without begin", err::kNoTransaction, [&] { db.CommitTrans(); }},
        {"rollback without begin", err::kNoTransaction, [&] { db.Rollback(); }},
        {"password on shared open", err::kPasswordOnSharedOpen, [&] { db.NewPassword("", "x"); }},
        {"update without edit", err::kUpdateWithoutAddNew, [&] { db.OpenRecordset("T").Update(); }},
        {"assign without edit", err::kUpdateWithoutAddNew, [&] { db.OpenRecordset("T").Fields("n") = 1; }},
        {"edit a snapshot", err::kReadOnly, [&] { db.OpenRecordset("T", RecordsetType::Snapshot).Edit(); }},
        {"add to a snapshot", err::kReadOnly, [&] { db.OpenRecordset("T", RecordsetType::Snapshot).AddNew(); }},
        {"no current record", err::kNoCurrentRecord,
         [&] {
             // MakeFile numbers its rows from 0, so n < 0 matches none and the record set is
             // empty.
             Recordset rs = db.OpenRecordset("SELECT * FROM T WHERE n < 0");
             rs.Fields("n").Value();
         }},
        {"move in an empty set", err::kNoCurrentRecord, [&] { db.OpenRecordset("SELECT * FROM T WHERE n < 0").MoveFirst(); }},
        {"closed record set", err::kObjectInvalid,
         [&] {
             Recordset rs = db.OpenRecordset("T");
             rs.Close();
             rs.MoveNext();
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch. An action that
        // throws nothing shows up as 0 against the expected number.
        EXPECT_EQ(ErrorOf(r.action), r.error);
    }
}

TEST_F(JetFile, DuplicateKeysAndRequiredFields)
{
    Database db = Database::Create(Path("k.lab"));
    // s takes at most 4 characters, so 'toolong' with its 7 is refused below, while 'a' fits and
    // leaves the missing id as the reason for the error.
    db.CreateTable("K", {{.name = "id", .type = DataType::Long, .required = true}, {.name = "s", .type = DataType::Text, .size = 4}});
    db.CreateIndex("K", "PrimaryKey", {"id"}, true);
    db.Execute("INSERT INTO K (id) VALUES (1)");
    EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO K (id) VALUES (1)"); }), err::kDuplicateKey);
    Recordset rs = db.OpenRecordset("K");
    rs.AddNew();
    rs["id"] = 1;
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), err::kDuplicateKey);
    // There is no second AddNew: a failed Update must keep the new record pending. If it were
    // dropped, this assignment would raise kUpdateWithoutAddNew instead.
    rs["id"] = QVariant();
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), err::kRequired);
    rs.CancelUpdate();
    // Statements cannot go around the field rules either.
    EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO K (id, s) VALUES (2, 'toolong')"); }), err::kFieldTooSmall);
    EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO K (id, s) VALUES (3, '')"); }), err::kZeroLength);
    // The expectation above already establishes that this statement throws. It is repeated to read
    // the message, which must name the field.
    try {
        db.Execute("INSERT INTO K (id, s) VALUES (3, '')");
    } catch (const VbError& e) {
        EXPECT_EQ(e.Description(), QStringLiteral("Field 's' cannot be a zero-length string."));
    }
    // A required field left out of the column list fails in the same way as one set to null.
    EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO K (s) VALUES ('a')"); }), err::kRequired);
}

TEST_F(JetFile, ExclusiveOpensExcludeEveryOtherOpen)
{
    const QString file = MakeFile("x.lab", 1);
    {
        // The inner block ends the life of this handle, and the opens further down depend on it
        // being gone.
        Database first = Database::Open(file, {.exclusive = true});
        EXPECT_EQ(ErrorOf([&] { Database::Open(file, {.exclusive = true}); }), err::kCannotOpen);
        EXPECT_EQ(ErrorOf([&] { Database::Open(file); }), err::kCannotOpen);
        // Even a read-only open, which could change nothing, is kept out by an exclusive one.
        EXPECT_EQ(ErrorOf([&] { Database::Open(file, {.readOnly = true}); }), err::kCannotOpen);
    }
    // Closed: free again; shared opens share.
    Database a = Database::Open(file);
    Database b = Database::Open(file, {.readOnly = true});
    EXPECT_EQ(Rows(b), 1);
    // Read-only belongs to the handle, not the file: b refuses both statements and record set
    // edits although a has the same file open for writing.
    EXPECT_EQ(ErrorOf([&] { b.Execute("DELETE FROM T"); }), err::kReadOnly);
    EXPECT_EQ(ErrorOf([&] { b.OpenRecordset("T").AddNew(); }), err::kReadOnly);
    // Both shared handles have to go before the exclusive open can succeed; one left open would
    // give kCannotOpen.
    a.Close();
    b.Close();
    Database c = Database::Open(file, {.exclusive = true});
    EXPECT_TRUE(c.IsExclusive());
}

TEST_F(JetFile, ExclusiveLockHoldsAcrossProcesses)
{
    const QString file = MakeFile("p.lab", 1);
    Database held = Database::Open(file, {.exclusive = true});
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit code, since a failed EXPECT in it would not reach the
    // parent's results. _exit skips destructors, so the child neither closes its copy of held nor
    // deletes the temporary folder the parent still uses.
    if (child == 0)
        _exit(ErrorOf([&] { Database::Open(file, {.exclusive = true}); }) == err::kCannotOpen ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is tested first; a crashed
    // child therefore counts as a failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(JetFile, Passwords)
{
    const QString locked = MakeFile("pw.lab", 2, "s3cret");
    const QString open = MakeFile("nopw.lab", 2);
    struct Row {
        const char* what;
        QString file;
        QString password;
        int32_t error;
    };
    // A password differing only in case is wrong, a missing one gives the same error as a wrong
    // one, and one given for a file that has none is ignored.
    const Row rows[] = {
        {"right password", locked, "s3cret", 0},
        {"wrong password", locked, "S3CRET", err::kNotValidPassword},
        {"no password given", locked, "", err::kNotValidPassword},
        {"file without password, none given", open, "", 0},
        {"file without password, one given", open, "anything", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(ErrorOf([&] {
                      // The row count is checked inside the action, so it runs only when the open
                      // succeeds. The handle closes at the end of each action.
                      Database db = Database::Open(r.file, {.password = r.password});
                      EXPECT_EQ(Rows(db), 2);
                  }),
                  r.error);
    }
    // The password is not in the file in clear.
    QFile f(locked);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("s3cret"));
}

// The round count of the stored password record comes from the file: counts outside fixed
// bounds are refused before any hashing (2^31 rounds would hold the open for an hour).
TEST_F(JetFile, PasswordRecordsWithRoundCountsOutsideTheBoundsAreRefused)
{
    const QString file = MakeFile("rounds.lab", 1, "s3cret");
    // The values are SQL text pasted into the UPDATE, so 'abc' keeps its quotes and becomes a
    // string where a number belongs. 2147483648 is one more than a signed 32-bit integer holds: a
    // reader that narrowed it before the bounds check would see a negative number.
    for (const char* rounds : {"2147483648", "2147483647", "5000001", "99999", "1", "0", "-100000", "'abc'"}) {
        SCOPED_TRACE(rounds);
        {   // the record changed behind the engine's back
            // A plain SQLite connection can edit the record without the password. Each pass
            // overwrites the value of the one before, so nothing has to be restored.
            sqlite3* raw = nullptr;
            ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &raw), SQLITE_OK);
            const QByteArray sql = "UPDATE \"MSysJetPassword\" SET Rounds = " + QByteArray(rounds);
            EXPECT_EQ(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(raw);
        }
        // The correct password and an empty one must both give the format error, not
        // kNotValidPassword: the record is judged before what was typed is compared with it.
        for (const char* typed : {"", "s3cret"})
            EXPECT_EQ(ErrorOf([&] { Database::Open(file, {.password = typed}); }), err::kUnrecognizedFormat);
    }
}

TEST_F(JetFile, PasswordChangedAndRemoved)
{
    const QString file = MakeFile("chg.lab", 1, "old");
    {
        // Exclusive is needed because NewPassword on a shared handle fails with
        // kPasswordOnSharedOpen.
        Database db = Database::Open(file, {.exclusive = true, .password = "old"});
        EXPECT_TRUE(db.HasPassword());
        // The refused change must leave the old password in force, which the next call depends on.
        EXPECT_EQ(ErrorOf([&] { db.NewPassword("wrong", "new"); }), err::kNotValidPassword);
        db.NewPassword("old", "new");
    }
    EXPECT_EQ(ErrorOf([&] { Database::Open(file, {.password = "old"}); }), err::kNotValidPassword);
    {
        Database db = Database::Open(file, {.exclusive = true, .password = "new"});
        // An empty new password removes the protection.
        db.NewPassword("new", "");
        EXPECT_FALSE(db.HasPassword());
    }
    EXPECT_EQ(ErrorOf([&] { Database::Open(file); }), 0);
    // Opened exclusively so that sharing cannot be the reason for the refusal; what remains is
    // read-only.
    Database ro = Database::Open(file, {.exclusive = true, .readOnly = true});
    EXPECT_EQ(ErrorOf([&] { ro.NewPassword("", "x"); }), err::kReadOnly);
}

TEST_F(JetFile, RollbackLeavesNoTrace)
{
    const QString file = MakeFile("rb.lab", 3);
    Database db = Database::Open(file, {.exclusive = true});
    {
        // The block mixes a new table, new rows, deleted rows and a password change, because all
        // of them have to be undone together when t is destroyed without a commit.
        Transaction t(db);
        db.CreateTable("New", {{.name = "x", .type = DataType::Text, .size = 3}});
        db.Execute("INSERT INTO New (x) VALUES ('a')");
        db.Execute("DELETE FROM T");
        db.NewPassword("", "pw");
        // Nested work rolled back on its own keeps the outer work.
        db.BeginTrans();
        // This insert runs at depth 2. The rollback takes back 'b' alone, leaving 'a' (count 1)
        // and the outer transaction open (depth 1).
        db.Execute("INSERT INTO New (x) VALUES ('b')");
        db.Rollback();
        EXPECT_EQ(db.OpenRecordset("New").RecordCount(), 1);
        EXPECT_EQ(db.TransactionDepth(), 1);
    }  // not committed
    EXPECT_EQ(db.TransactionDepth(), 0);
    EXPECT_FALSE(db.TableExists("New"));
    EXPECT_EQ(ErrorOf([&] { db.GetTableDef("New"); }), err::kItemNotFound);
    EXPECT_EQ(Rows(db), 3);
    EXPECT_FALSE(db.HasPassword());
    // Field definitions are also kept as rows in a catalog table, so the rollback has to remove
    // those along with the table itself.
    Recordset cat = db.OpenRecordset("SELECT * FROM MSysJetFields WHERE TableName = 'New'", RecordsetType::Snapshot);
    EXPECT_EQ(cat.RecordCount(), 0);
    // A table made again after the rollback has only its new fields.
    db.CreateTable("New", {{.name = "y", .type = DataType::Long}});
    // A leftover definition of the old field x would make this 2.
    EXPECT_EQ(db.GetTableDef("New").fields.size(), 1);
}

TEST_F(JetFile, DamagedFilesAreRefusedWithAClearError)
{
    const QString good = MakeFile("good.lab", 200);
    QFile g(good);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QByteArray bytes = g.readAll();
    g.close();
    // Guarantees that there is content beyond offset 4096, where the overwriting below starts.
    ASSERT_GT(bytes.size(), 8192);
    QByteArray random(20000, '\0');
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator gen(7);
    for (char& c : random)
        c = char(gen.generate());
    QByteArray flipped = bytes;
    // The first 4096 bytes stay intact, so the file still begins like a good one. After that,
    // bytes 4096, 4103, 4110 and so on are inverted, which changes each of them whatever its value
    // was.
    for (int i = 4096; i < flipped.size(); i += 7)
        flipped[i] = char(~flipped[i]);
    struct Row {
        const char* what;
        QByteArray content;
    };
    // 100 bytes is the length of the SQLite file header, so "header only" looks like a database at
    // first sight but has no page behind it.
    const Row rows[] = {
        {"empty file", QByteArray()},
        {"text file", QByteArray("Name,Price\nWidget,1.50\n")},
        {"random bytes", random},
        {"header only", bytes.left(100)},
        {"truncated to half", bytes.left(bytes.size() / 2)},
        {"truncated mid-page", bytes.left(bytes.size() - 1000)},
        {"pages overwritten", flipped},
        {"header with random pages", bytes.left(100) + random},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Spaces become hyphens: "text file" is written as bad-text-file.lab. The distinct names
        // keep the cases apart.
        const QString path = Path(QStringLiteral("bad-%1.lab").arg(r.what).replace(' ', '-'));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(r.content);
        f.close();
        try {
            // Damage may show at the open or not until a page is read, so the open and a walk
            // through all rows share one try block. Reaching the end of the walk is the failure.
            Database db = Database::Open(path);
            // When the open passes, reading must still fail cleanly.
            Recordset rs = db.OpenRecordset("T");
            for (; !rs.Eof(); rs.MoveNext())
                rs["s"].Value();
            ADD_FAILURE() << "damaged file was read without an error";
        } catch (const VbError& e) {
            EXPECT_TRUE(e.Number() == err::kUnrecognizedFormat || e.Number() == err::kFileNotFound) << e.what();
            // The path is required in the message of the format error; the other accepted error is
            // not checked for it.
            if (e.Number() == err::kUnrecognizedFormat) {
                EXPECT_TRUE(e.Description().contains(path)) << e.what();
            }
        }
    }
}

// A file comes from anyone: no statement corrupts it through the schema table, and what its
// schema holds (a view here) calls no function that is not known to be harmless.
TEST_F(JetFile, AFilesSchemaIsNotTrusted)
{
    const QString path = MakeFile("schema.lab", 3);
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
        // SQLite stores a view without resolving its functions, so this succeeds although effect()
        // does not exist on this connection.
        EXPECT_EQ(sqlite3_exec(raw, "CREATE VIEW V AS SELECT effect() AS e FROM T", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    Database db = Database::Open(path);
    // Static, because a lambda passed as a C function pointer cannot capture. It is therefore set
    // to 0 separately, so that repeating the test in one process starts afresh.
    static int calls = 0;
    calls = 0;
    // The flags are SQLITE_UTF8 without SQLITE_INNOCUOUS. That missing mark is what lets SQLite
    // refuse the function inside a view while still allowing it in a direct statement.
    ASSERT_EQ(sqlite3_create_function(db.Handle(), "effect", 0, SQLITE_UTF8, nullptr,
                                      [](sqlite3_context* c, int, sqlite3_value**) {
                                          ++calls;
                                          sqlite3_result_int(c, 1);
                                      },
                                      nullptr, nullptr),
              SQLITE_OK);
    // Any error will do here. MoveLast forces the rows to be fetched, and the zero count
    // afterwards shows that the function was stopped before it ran, not after.
    EXPECT_NE(ErrorOf([&] { db.OpenRecordset("SELECT e FROM V").MoveLast(); }), 0);
    EXPECT_EQ(calls, 0);
    // Called directly, the function runs.
    EXPECT_EQ(db.OpenRecordset("SELECT effect() AS e").Fields("e").Value().toInt(), 1);
    EXPECT_EQ(calls, 1);
    db.Execute("PRAGMA writable_schema = ON");
    EXPECT_NE(ErrorOf([&] { db.Execute("UPDATE sqlite_master SET sql = 'CREATE TABLE T (x)' WHERE name = 'T'"); }), 0);
    db.Close();
    // A new open reads the schema from the file again, so a changed definition of T would show
    // here.
    Database again = Database::Open(path);
    EXPECT_EQ(Rows(again), 3);
}

TEST_F(JetFile, ReplacingAFileAtomically)
{
    const QString file = MakeFile("save.lab", 5);
    // A writer that fails leaves the old file and no temporary file.
    EXPECT_EQ(ErrorOf([&] {
                  // The writer works on a new, empty database: creating T succeeds although the
                  // file being replaced already has a T.
                  ReplaceDatabase(file, [](Database& db) {
                      db.CreateTable("T", {{.name = "n", .type = DataType::Long}});
                      db.Execute("INSERT INTO T (n) VALUES (1)");
                      // Fails after a table and a row have been written, so there is real work to
                      // discard. The writer's own error has to come out of ReplaceDatabase
                      // unchanged.
                      db.OpenRecordset("T").Fields("nope");
                  });
              }),
              err::kItemNotFound);
    // Hidden files are listed too, so a leftover temporary or journal file with a leading dot
    // would also be found.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"save.lab"});
    {
        Database db = Database::Open(file);
        EXPECT_EQ(Rows(db), 5);
    }
    // A writer that succeeds replaces it, with a password.
    ReplaceDatabase(
        file,
        [](Database& db) {
            Transaction t(db);
            db.CreateTable("T", {{.name = "n", .type = DataType::Long}});
            db.Execute("INSERT INTO T (n) VALUES (1)");
            t.Commit();
        },
        "pw");
    EXPECT_EQ(ErrorOf([&] { Database::Open(file); }), err::kNotValidPassword);
    Database db = Database::Open(file, {.password = "pw"});
    // One row instead of five shows that the new content is in place, not merged with the old.
    EXPECT_EQ(Rows(db), 1);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"save.lab"});
}

TEST_F(JetFile, AFileInUseIsNotReplaced)
{
    const QString file = MakeFile("inuse.lab", 4);
    Database open = Database::Open(file, {.exclusive = true});
    bool wrote = false;
    // The flag shows when the refusal comes: before the writer is called, so no work is done for a
    // file that cannot be replaced.
    EXPECT_EQ(ErrorOf([&] { ReplaceDatabase(file, [&](Database&) { wrote = true; }); }), err::kCannotOpen);
    EXPECT_FALSE(wrote);
    EXPECT_EQ(Rows(open), 4);
    // The replacement below can succeed only once this exclusive handle is gone.
    open.Close();
    ReplaceDatabase(file, [](Database& db) { db.CreateTable("T", {{.name = "n", .type = DataType::Long}}); });
    Database again = Database::Open(file);
    EXPECT_EQ(Rows(again), 0);
}

TEST_F(JetFile, ProcessKilledInTheMiddleOfASaveLeavesTheOldFile)
{
    const QString file = MakeFile("crash.lab", 50);
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray oldBytes = before.readAll();
    before.close();

    // The pipe lets the parent wait until the child is in the middle of the save, instead of
    // guessing with a delay.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        try {
            ReplaceDatabase(file, [&](Database& db) {
                db.CreateTable("T", {{.name = "n", .type = DataType::Long}});
                Transaction t(db);
                for (int i = 0; i < 1000; ++i)
                    db.Execute("INSERT INTO T (n) VALUES (?)", {i});
                t.Commit();
                // At this point 1000 rows are committed and one more is written, but the writer
                // has not returned, so the old file must still be in place.
                db.Execute("INSERT INTO T (n) VALUES (-1)");
                // Half-written: tell the parent, then wait to be killed.
                const char c = 'x';
                (void)!write(ready[1], &c, 1);
                // pause returns after a handled signal, hence the loop; the writer must not return
                // and let the replacement finish.
                for (;;)
                    pause();
            });
        } catch (...) {
        }
        // Reached only if ReplaceDatabase returns or throws. The code 2 is a normal exit, which
        // the parent's WIFSIGNALED check rejects.
        _exit(2);
    }
    // With the parent's writing end closed, a child that dies early makes read return 0 and the
    // test fails, instead of blocking for good.
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    // SIGKILL cannot be caught, so no destructor or cleanup code of the child runs.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Compared byte by byte, which is stricter than counting rows: the interrupted save may not
    // have touched the old file at all.
    EXPECT_EQ(after.readAll(), oldBytes);
    // The exclusive open also shows that the killed process left no lock behind.
    Database db = Database::Open(file, {.exclusive = true});
    EXPECT_EQ(Rows(db), 50);
}

}

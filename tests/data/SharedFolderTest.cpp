// A label with a delimited text source printed without a window (vtrn32 -P), from a folder open
// to other users (sticky, like /tmp) or a folder anyone may have made: the SCHEMA.INI written
// beside the text file is a regular file of that folder, never written through a link planted
// under that name, its section a plain file name, and it is only written when its content
// changes. The test of another user's link needs root and the local user veltrane-peer (see
// tests/common/PeerUser.h).

#include "data/classEDS.h"
#include "platform/IniFile.h"
#include "platform/ScriptedDialogService.h"
#include "print/DemoLabel.h"
#include "tests/common/PeerUser.h"
#include "tests/common/ToolCheck.h"
#include "tests/data/EDSTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct Printed {
    int exitCode = -1;
    QString err;
};

// vtrn32 -P on lab with a data folder of its own.
Printed print(const QString& lab, const QString& home)
{
    QDir().mkpath(home);
    ::chmod(QFile::encodeName(home).constData(), 0700);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELTRANE_HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VELTRANE_BINARY_DIR "/app/vtrn32"), {lab, QStringLiteral("-P"), QStringLiteral("-U")});
    Printed r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

int pageCount(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

ino_t inodeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
}

// A label of the demo sheet in folder whose text object shows the Name column of
// data/items.csv (40 records: 2 sheets); data is folder itself unless given.
QString writeCsvLabel(const QString& folder, QString data = {})
{
    if (data.isEmpty())
        data = folder;
    QDir().mkpath(data);
    QByteArray csv = "Code,Name\n";
    for (int i = 0; i < 40; ++i)
        csv += QByteArray::number(1000 + i) + ",Item " + QByteArray::number(i) + "\n";
    EDSTest::WriteFile(data + QStringLiteral("/items.csv"), csv);
    classEDS eds;
    eds.Set_nDBType(12);
    eds.sTextFileExtension = QStringLiteral("csv");
    const QString lab = folder + QStringLiteral("/items.lab");
    eds.SetLabelFileName(lab);
    eds.AddATable(data + QStringLiteral("/items.csv"), QStringLiteral("items#csv"), 0, QStringLiteral(","), true);
    if (eds.DBTables.Count() != 1)
        return {};
    eds.Set_sRecordSource(QStringLiteral("items#csv"));
    eds.AddASelectedField(QStringLiteral("items#csv"), QStringLiteral("Name"));
    const QString why = EDSTest::WriteRecordLabel(lab, eds, QStringLiteral("items#csv"), QStringLiteral("Name"));
    return why.isEmpty() ? lab : QString();
}

}

TEST(SharedFolder, ASchemaLinkOfAnotherUserIsRefusedAndThePrintGoesOn)
{
    REQUIRE_PEER(peer);
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        SKIP_OR_FAIL_IN_CI("pdfinfo is not installed");
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    QTemporaryDir tmp, mine;
    ASSERT_TRUE(tmp.isValid() && mine.isValid());
    const QString shared = tmp.path();
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString lab = writeCsvLabel(shared);
    ASSERT_FALSE(lab.isEmpty());
    // The user's own label elsewhere, and the other user's link to it under SCHEMA.INI.
    const QString important = mine.filePath(QStringLiteral("important.lab"));
    ASSERT_EQ(DemoLabel::Write(important), QString());
    const QByteArray before = readAll(important);
    const QString schema = shared + QStringLiteral("/SCHEMA.INI");
    QFile::remove(schema);
    ASSERT_TRUE(PeerUser::PlantLink(*peer, important, schema));

    const Printed first = print(lab, mine.filePath(QStringLiteral("home")));
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(pageCount(shared + QStringLiteral("/items.pdf")), 2);
    EXPECT_EQ(readAll(important), before);
    // The link stays as it was, and the print says why nothing was written.
    EXPECT_TRUE(QFileInfo(schema).isSymLink());
    EXPECT_TRUE(first.err.contains(QStringLiteral("is a symbolic link"))) << first.err.toStdString();

    // Without the link, SCHEMA.INI is a file of the user's own holding only the text file's section.
    ASSERT_TRUE(PeerUser::RunAs(*peer, [&] { return QFile::remove(schema); }));
    const Printed second = print(lab, mine.filePath(QStringLiteral("home")));
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_FALSE(QFileInfo(schema).isSymLink());
    EXPECT_EQ(QFileInfo(schema).ownerId(), ::geteuid());
    IniFile ini;
    ASSERT_TRUE(ini.Load(schema));
    EXPECT_EQ(ini.Sections(), QStringList{QStringLiteral("items.csv")});
    EXPECT_EQ(ini.Value(QStringLiteral("items.csv"), QStringLiteral("Format"), QString()), QStringLiteral("CSVDelimited"));

    // The next print finds what it would write already there and leaves the file alone.
    const ino_t written = inodeOf(schema);
    const Printed third = print(lab, mine.filePath(QStringLiteral("home")));
    EXPECT_EQ(third.exitCode, 0) << third.err.toStdString();
    EXPECT_EQ(inodeOf(schema), written);
}

// A folder from anyone (a download, an archive): the label, data/items.csv and data/SCHEMA.INI, a
// link out to a file of the user's. The print goes on with the label's own delimiter; the link
// is refused with a message naming it, and its target keeps every byte.
TEST(SharedFolder, ASchemaLinkInAFolderFromAnyoneIsRefusedAndItsTargetKeptAsItWas)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        SKIP_OR_FAIL_IN_CI("pdfinfo is not installed");
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString user = tmp.filePath(QStringLiteral("user"));
    const QString got = user + QStringLiteral("/Downloads/parcel");
    QDir().mkpath(got);
    const QString bashrc = user + QStringLiteral("/.bashrc");
    EDSTest::WriteFile(bashrc, "export PATH=$HOME/bin:$PATH\n");
    const QByteArray before = readAll(bashrc);
    const QString lab = writeCsvLabel(got, got + QStringLiteral("/data"));
    ASSERT_FALSE(lab.isEmpty());
    const QString schema = got + QStringLiteral("/data/SCHEMA.INI");
    QFile::remove(schema);
    ASSERT_TRUE(QFile::link(QStringLiteral("../../../.bashrc"), schema));
    ASSERT_EQ(QFileInfo(schema).canonicalFilePath(), QFileInfo(bashrc).canonicalFilePath());

    const Printed printed = print(lab, tmp.filePath(QStringLiteral("home")));
    EXPECT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    EXPECT_EQ(pageCount(got + QStringLiteral("/items.pdf")), 2);
    EXPECT_EQ(readAll(bashrc), before);
    EXPECT_TRUE(QFileInfo(schema).isSymLink());
    EXPECT_TRUE(printed.err.contains(QDir::toNativeSeparators(schema) + QStringLiteral("\" is a symbolic link")))
        << printed.err.toStdString();
    EXPECT_TRUE(printed.err.contains(QStringLiteral("nothing was written"))) << printed.err.toStdString();
}

// A record source that is no plain file name never becomes a section of SCHEMA.INI: the file
// keeps what it held, and the print says why nothing was written.
TEST(SharedFolder, ARecordSourceThatIsNoFileNameWritesNoSection)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString lab = writeCsvLabel(tmp.path());
    ASSERT_FALSE(lab.isEmpty());
    const QString schema = tmp.filePath(QStringLiteral("SCHEMA.INI"));
    EDSTest::WriteFile(schema, "[other.csv]\nFormat=TabDelimited\n");
    const QByteArray before = readAll(schema);
    EDSTest::RunSql(lab, "UPDATE ExtDataSrc5 SET sRecordSource = ';touch FILE;x'");

    const Printed printed = print(lab, tmp.filePath(QStringLiteral("home")));
    EXPECT_EQ(readAll(schema), before);
    EXPECT_TRUE(printed.err.contains(QStringLiteral("\";touch FILE;x\" is not a file name SCHEMA.INI can describe")))
        << printed.err.toStdString();
}

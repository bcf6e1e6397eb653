// A label with a delimited text source in a folder open to other users (sticky, like /tmp),
// printed without a window (vtrn32 -P): the SCHEMA.INI written beside the text file never
// writes through a link another user planted under that name, and is only written when its
// content changes. Needs root and the local user veltrane-peer (see tests/common/PeerUser.h).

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

// A label of the demo sheet whose text object shows the Name column of shared/items.csv
// (40 records: 2 sheets).
QString writeCsvLabel(const QString& shared)
{
    QByteArray csv = "Code,Name\n";
    for (int i = 0; i < 40; ++i)
        csv += QByteArray::number(1000 + i) + ",Item " + QByteArray::number(i) + "\n";
    EDSTest::WriteFile(shared + QStringLiteral("/items.csv"), csv);
    classEDS eds;
    eds.Set_nDBType(12);
    eds.sTextFileExtension = QStringLiteral("csv");
    const QString lab = shared + QStringLiteral("/items.lab");
    eds.SetLabelFileName(lab);
    eds.AddATable(shared + QStringLiteral("/items.csv"), QStringLiteral("items#csv"), 0, QStringLiteral(","), true);
    if (eds.DBTables.Count() != 1)
        return {};
    eds.Set_sRecordSource(QStringLiteral("items#csv"));
    eds.AddASelectedField(QStringLiteral("items#csv"), QStringLiteral("Name"));
    const QString why = EDSTest::WriteRecordLabel(lab, eds, QStringLiteral("items#csv"), QStringLiteral("Name"));
    return why.isEmpty() ? lab : QString();
}

}

TEST(SharedFolder, ASchemaLinkOfAnotherUserLeavesItsTargetAloneAndThePrintGoesOn)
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
    // SCHEMA.INI is now a file of the user's own holding only the text file's section.
    EXPECT_FALSE(QFileInfo(schema).isSymLink());
    EXPECT_EQ(QFileInfo(schema).ownerId(), ::geteuid());
    IniFile ini;
    ASSERT_TRUE(ini.Load(schema));
    EXPECT_EQ(ini.Sections(), QStringList{QStringLiteral("items.csv")});
    EXPECT_EQ(ini.Value(QStringLiteral("items.csv"), QStringLiteral("Format"), QString()), QStringLiteral("CSVDelimited"));

    // The next print finds what it would write already there and leaves the file alone.
    const ino_t written = inodeOf(schema);
    const Printed second = print(lab, mine.filePath(QStringLiteral("home")));
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(inodeOf(schema), written);
}

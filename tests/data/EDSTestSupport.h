#pragma once
// Helpers of the data-source tests: fixtures written into a temporary folder
// and a fake set of criteria whose bodies the test chooses.

#include "data/EDSCriteria.h"
#include "data/classEDS.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "print/DemoLabel.h"
#include "platform/source/OdbcSource.h"
#include "platform/source/SourceDb.h"
#include "tests/common/ToolCheck.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

namespace EDSTest {

// Runs the action; each modal window other than the one besides that comes up meanwhile is
// noted by its name and answered (closed unless the answer says otherwise).
inline QStringList ModalsDuring(const std::function<void()>& action, QWidget* besides = nullptr,
                         const std::function<void(QWidget*)>& answer = [](QWidget* m) { m->close(); })
{
    QStringList seen;
    QList<QPointer<QWidget>> handled{besides};
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible() || handled.contains(m))
            return;
        handled << m;
        seen << m->objectName();
        QTimer::singleShot(0, m, [m, &answer] { answer(m); });
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// A label of the demo sheet (30 labels a page, one a record) whose text object shows the
// column sField of sTable of eds's source; an empty text when written, else why not.
inline QString WriteRecordLabel(const QString& lab, classEDS& eds, const QString& sTable, const QString& sField)
{
    return DemoLabel::WriteOnDemoSheet(
        lab, QStringLiteral("records"),
        [&](classAtomCol& bucket) {
            auto text = std::make_shared<classAtom>();
            text->AtomSetUp(AtomKind::Text, 0.1f, 0.05f, 2.4f, 0.3f, false);
            text->SetSVType(AtomSource::ExternalData);
            text->SetDbTableDotField(eds.GetPrettyFieldName2(sTable, sField));
            bucket.AddAtom(text);
        },
        &eds);
}

// Runs SQL on an SQLite file, made when missing; a failure fails the test with SQLite's message.
inline void RunSql(const QString& path, const QByteArray& sql)
{
    sqlite3* db = nullptr;
    const int opened = sqlite3_open(QFile::encodeName(path).constData(), &db);
    char* err = nullptr;
    const int rc = opened == SQLITE_OK ? sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err) : opened;
    const std::string why = err ? err : db ? sqlite3_errmsg(db) : "";
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(opened, SQLITE_OK) << why;
    ASSERT_EQ(rc, SQLITE_OK) << why;
}

// Rows of a query as "a|b|c" texts with Null as "<null>", read by SQLite itself;
// "<cannot open>" when the file cannot be opened.
inline QStringList QueryRows(const QString& path, const QString& sql)
{
    QStringList rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {"<cannot open>"};
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList cells;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                cells << (t ? QString::fromUtf8(t) : QStringLiteral("<null>"));
            }
            rows << cells.join(u'|');
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// Rows of a record set as text: "a|b|" with Null as "<null>", dates in ISO form.
inline QStringList Rows(source::Recordset& rs)
{
    QStringList out;
    if (rs.RecordCount() == 0)
        return out;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const QVariant& v = rs.Value(i);
            cells << (v.isNull() ? QStringLiteral("<null>")
                                 : v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(Qt::ISODate) : v.toString());
        }
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Criteria with fixed bodies; a failing writer when asked.
class FakeCriteria : public IEDSCriteria {
public:
    QString where, order;
    bool failSave = false;
    int count = 0;
    int Count() const override { return count; }
    void Clear() override { count = 0; }
    QString DefaultName(int32_t nKind) const override { return nKind == 1 ? QStringLiteral("F") : QStringLiteral("S"); }
    QString WhereBody(const QString& sName, int32_t nPromptMode, const SqlNames& names) override
    {
        if (sName != QLatin1String("F") || nPromptMode == 1 || where.isEmpty())
            return {};
        // "<T>" and "<C>" stand for names, "?" for a value 100.
        QString w = where;
        w.replace(QStringLiteral("<T>"), names.name(QStringLiteral("Orders")));
        w.replace(QStringLiteral("<C>"), names.name(QStringLiteral("Amount")));
        if (names.params) {
            names.params->append(100);
        } else {
            w.replace(QStringLiteral("?"), QStringLiteral("100"));
        }
        return w;
    }
    QString OrderByBody(const QString& sName, const SqlNames& names) override
    {
        if (sName != QLatin1String("S") || order.isEmpty())
            return {};
        QString o = order;
        o.replace(QStringLiteral("<T>"), names.name(QStringLiteral("Orders")));
        o.replace(QStringLiteral("<D>"), names.name(QStringLiteral("Order Date")));
        return o;
    }
    void CheckOrphans(classEDS&) override {}
    void CreateTables(jet::Database&) override {}
    void SaveData(jet::Database&) override
    {
        if (failSave)
            throw VbError(3163, QStringLiteral("The field is too small to accept the amount of data you attempted to add."));
    }
    void OpenData(jet::Database&, int32_t n) override { count = n; }
    void OpenDataPre500(jet::Database&, classEDS&) override {}
    void AfterRead(classEDS&) override {}
};

// The ODBC drivers of the tests by the names their packages register them under in
// odbcinst.ini (a label names its driver so), and whether the driver manager has them.
inline constexpr const char* kSqliteOdbc = "SQLite3";
inline constexpr const char* kPgOdbcDriver = "PostgreSQL Unicode";
inline bool OdbcDriverRegistered(const char* name)
{
    return source::OdbcRegisteredDrivers().contains(QString::fromLatin1(name));
}

// A database of its own on the test script's private PostgreSQL server
// (VELTRANE_TEST_PGSQL), reached through the PostgreSQL ODBC driver; skipped without one
// (failed under CI).
class PostgresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString server = qEnvironmentVariable("VELTRANE_TEST_PGSQL");
        if (server.isEmpty() || !OdbcDriverRegistered(kPgOdbcDriver))
            SKIP_OR_FAIL_IN_CI("no test PostgreSQL server (scripts/test.sh starts one)");
        m_host = server.section(QLatin1Char(':'), 0, 0);
        m_port = server.section(QLatin1Char(':'), 1);
        m_db = QStringLiteral("vtrn_%1_%2").arg(QCoreApplication::applicationPid()).arg(++s_count);
        Psql("postgres", QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_db));
        Psql("postgres", QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8'").arg(m_db));
    }
    void TearDown() override
    {
        if (!m_db.isEmpty())
            Psql("postgres", QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_db));
    }
    // Runs SQL with psql; the rows, unaligned, in out.
    bool Psql(const QString& db, const QString& sql, QString* out = nullptr)
    {
        QProcess p;
        p.start(QStringLiteral("psql"), {"-X", "-q", "-t", "-A", "-v", "ON_ERROR_STOP=1", "-h", m_host, "-p", m_port, "-U",
                                         "postgres", "-d", db, "-c", sql});
        const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        const QString text = QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
        if (out)
            *out = text.trimmed();
        EXPECT_TRUE(ok) << text.toStdString();
        return ok;
    }
    QString Connect() const
    {
        return QStringLiteral("ODBC;DRIVER={%1};SERVER=%2;PORT=%3;DATABASE=%4;UID=postgres")
            .arg(QString::fromLatin1(kPgOdbcDriver), m_host, m_port, m_db);
    }
    QString m_host, m_port, m_db;

private:
    static inline int s_count = 0;
};

}

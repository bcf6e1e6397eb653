#include "data/EDSSources.h"

#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/source/SqliteSource.h"
#include "platform/source/TextSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace EDSSources {

namespace {

[[noreturn]] void NoReader(const QString& name)
{
    throw VbError(3170, QStringLiteral("Could not find installable ISAM. (") + name + QLatin1Char(')'),
                  QStringLiteral("DAO.Workspace"));
}

QString Folder(const QString& name)
{
    const QFileInfo fi(name);
    const QString folder = name.endsWith(QLatin1Char('/')) || fi.isDir() ? name : fi.absolutePath();
    if (!QDir(folder).exists())
        jet::Raise(jet::err::kNotValidPath, name);
    return folder;
}

void RequireFile(const QString& name)
{
    const QFileInfo fi(name);
    if (!fi.dir().exists())
        jet::Raise(jet::err::kNotValidPath, name);
    if (!fi.exists())
        jet::Raise(jet::err::kFileNotFound, name);
}

std::unique_ptr<source::Connection> OpenSqlite(const QString& path, const QString& password)
{
    // A file of the program's own storage layer may carry a password.
    {
        jet::Database check = jet::Database::Open(path, {.exclusive = false, .readOnly = true, .password = password});
        check.Close();
    }
    return source::SqliteConnection::OpenFile(path);
}

}

bool IsSqliteFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(16) == QByteArray("SQLite format 3", 16);
}

std::unique_ptr<source::Connection> Open(const Request& r)
{
    switch (r.nDBType) {
    case 0:
    case 19:
        RequireFile(r.sName);
        if (IsSqliteFile(r.sName))
            return OpenSqlite(r.sName, r.sPassword);
        NoReader(r.sName);
    case 12: {
        QList<source::TextTableSettings> settings;
        for (const TextTable& t : r.textTables)
            settings << source::TextTableSettings{t.table, t.delimiter, t.header};
        return source::SqliteConnection::OpenStaged(source::TextReader(Folder(r.sName), r.sTextFileExtension, settings));
    }
    default: NoReader(r.sName);
    }
}

}

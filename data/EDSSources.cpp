/*
 * Opens a source in two stages: it checks the path as the type code requires, then hands it to the
 * matching reader. Formats other than SQLite and ODBC are read through a reader and staged, so
 * callers get the same Connection interface for all of them. Failures leave as exceptions, and the
 * path checks run first so that a wrong path is reported as such and not as a reader's error.
 */
#include "data/EDSSources.h"

#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/source/FileReaders.h"
#include "platform/source/OdbcSource.h"
#include "platform/source/SqliteSource.h"
#include "platform/source/TextSource.h"
#include "text/PtText.h"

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

// A name that ends in "/" or is an existing directory is the folder itself; otherwise its parent
// is taken, so "/data/ORDERS.DBF" gives "/data".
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
    // The folder is tested first, so a missing folder raises kNotValidPath and only a missing file
    // in an existing folder raises kFileNotFound.
    if (!fi.dir().exists())
        jet::Raise(jet::err::kNotValidPath, name);
    if (!fi.exists())
        jet::Raise(jet::err::kFileNotFound, name);
}

std::unique_ptr<source::Connection> OpenSqlite(const QString& path, const QString& password)
{
    // A file of the program's own storage layer may carry a password.
    {
        // The password is used only for this read-only open, since OpenFile takes the path alone.
        // An exception here keeps the second open from running.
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
    // The 16 bytes are the 15 characters and the terminating zero. A shorter file yields fewer
    // bytes and does not match.
    return f.read(16) == QByteArray("SQLite format 3", 16);
}

QString ConnectRefusalText(const source::RefusalText& text)
{
    if (!text.id)
        return text.value;
    // One pass, so that a value holding "%2" stays as it is.
    const QString pattern = PtText(text.id);
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        const int n = i + 1 < pattern.size() ? pattern.at(i + 1).digitValue() : -1;
        // With the arguments "%2" and "x", "Bad %1 near %2" becomes "Bad %2 near x". One digit is
        // read, so "%10" is argument 1 followed by "0"; a number beyond the arguments stays as
        // written.
        if (c == QLatin1Char('%') && n >= 1 && size_t(n) <= text.args.size()) {
            out += ConnectRefusalText(text.args[size_t(n - 1)]);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::unique_ptr<source::Connection> Open(const Request& r)
{
    switch (r.nDBType) {
    case 0:
    case 19:
        RequireFile(r.sName);
        if (IsSqliteFile(r.sName))
            return OpenSqlite(r.sName, r.sPassword);
        // Access through mdbtools: tables only; a database password cannot be checked.
        source::CheckMdb(r.sName);
        return source::SqliteConnection::OpenStaged(source::MdbReader(r.sName));
    case 2:
    case 3:
    case 7:
    case 8:
    case 9:
    case 15: return source::SqliteConnection::OpenStaged(source::DbfReader(Folder(r.sName)));
    case 10:
    case 11:
    case 16: return source::SqliteConnection::OpenStaged(source::ParadoxReader(Folder(r.sName)));
    case 4:
    case 5:
    case 6:
    case 17:
        RequireFile(r.sName);
        source::CheckXls(r.sName);
        return source::SqliteConnection::OpenStaged(source::XlsReader(r.sName));
    case 13:
        try {
            return source::OdbcConnection::Open(r.sName, r.sPassword);
        } catch (const source::ConnectRefused& e) {
            // Number and source are kept; only the text is replaced by the catalogue's words.
            throw VbError(e.Number(), ConnectRefusalText(e.Text()), e.Source());
        }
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

#pragma once
// Opens the user's source of a data-source description by its type code:
// the SQLite file or Access database, the folder of dBASE, Paradox or text
// files, the Excel workbook, or the ODBC connect text.

#include "platform/source/OdbcSource.h"
#include "platform/source/SourceDb.h"

#include <QList>
#include <QString>
#include <memory>

namespace EDSSources {

struct TextTable {
    QString table;
    QString delimiter;
    bool header = true;
};

struct Request {
    int32_t nDBType = 0;
    QString sName;                 // file, folder or connect text
    QString sPassword;             // in memory only
    QString sTextFileExtension = QStringLiteral("TXT");
    QList<TextTable> textTables;   // the description's text settings per table
};

// Throws VbError: 3024, 3044, 3051, 3343, 3031 (password refused), 3146
// (ODBC), 3151 (a connect text refused, in words), 3170 (a format no reader takes).
std::unique_ptr<source::Connection> Open(const Request& r);

// A refused ODBC connect text's reason in the catalogue's words.
QString ConnectRefusalText(const source::RefusalText& text);

// Whether a file starts as an SQLite database.
bool IsSqliteFile(const QString& path);

}

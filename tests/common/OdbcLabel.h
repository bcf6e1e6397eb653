#pragma once
// Label files on an SQLite table read through the SQLite ODBC driver, for the tests that print
// or open them.

#include "data/classEDS.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"
#include "print/DemoLabel.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <sqlite3.h>

namespace OdbcLabel {

// A label of the demo sheet on the table Items (Code: OD-0001 to OD-0003) of a new SQLite
// database, read through the driver registered as "SQLite3" (connect: "DRIVER={SQLite3};
// Database=..."), with one object of object(field); empty when written, else why not.
inline QString Write(const QString& lab, const QString& database,
                     const std::function<std::shared_ptr<classAtom>(const QString& field)>& object)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    {
        jet::Database db = jet::Database::Create(database);
        db.CreateTable("Items", {jet::FieldDef{.name = "Code", .type = jet::DataType::Text, .size = 20}});
        db.Execute("INSERT INTO \"Items\" (\"Code\") VALUES ('OD-0001'), ('OD-0002'), ('OD-0003')");
    }
    classEDS eds;
    eds.SetLabelFileName(lab);
    eds.Set_nDBType(classEDS::kODBC);
    eds.AddATable(QStringLiteral("ODBC;DRIVER={SQLite3};Database=") + database, "Items", 0, ",", true);
    if (eds.DBTables.Count() != 1)
        return QStringLiteral("the ODBC table was not added: ") + dialogs.LastQuestion().text;
    eds.Set_sRecordSource("Items");
    eds.AddASelectedField("Items", "Code");
    const QString field = eds.GetPrettyFieldName2("Items", "Code");
    return DemoLabel::WriteOnDemoSheet(
        lab, QStringLiteral("odbc"), [&](classAtomCol& bucket) { bucket.AddAtom(object(field)); }, &eds);
}

// Replaces text in every column of every table of a label file, as another program may have
// written the file; how many values changed.
inline int Rewrite(const QString& lab, const QString& from, const QString& to)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(lab).constData(), &db) != SQLITE_OK)
        return 0;
    QList<QPair<QString, QString>> columns;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT m.name, c.name FROM sqlite_master m, pragma_table_info(m.name) c WHERE m.type = 'table'",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        columns.append({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)))});
    sqlite3_finalize(st);
    int changed = 0;
    for (const auto& [table, column] : columns) {
        const QByteArray sql = QStringLiteral("UPDATE \"%1\" SET \"%2\" = replace(\"%2\", ?1, ?2) WHERE typeof(\"%2\") = 'text' "
                                              "AND instr(\"%2\", ?1) > 0")
                                   .arg(table, column)
                                   .toUtf8();
        const QByteArray a = from.toUtf8(), b = to.toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            continue;
        sqlite3_bind_text(st, 1, a.constData(), int(a.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_DONE)
            changed += sqlite3_changes(db);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return changed;
}

}

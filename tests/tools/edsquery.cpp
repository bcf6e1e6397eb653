// edsquery LAB [--tables | -FFn COL -FVn VAL ...]
//
// Reads the data-source description of a label file and either lists the
// tables of its source (--tables) or writes the records of its print query
// as UTF-8 CSV on standard output: a header of display names ("[T].[C]"),
// Null as an empty field, numbers in the C locale, dates as ISO text. Each
// -FFn COL -FVn VAL pair keeps only the records whose column COL (display
// name or column name) equals VAL; the value is bound, never written into
// the statement. On failure the exit status is 1 and standard error holds
// "Error NUMBER: text".

#include "data/classEDS.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTextStream>
#include <QMap>
#include <cstdio>

namespace {

int Fail(int32_t number, const QString& text)
{
    std::fprintf(stderr, "Error %d: %s\n", number, text.toUtf8().constData());
    return 1;
}

QString Field(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.date().toString(Qt::ISODate) : dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    }
    case QMetaType::QByteArray: return QString::fromLatin1(v.toByteArray().toHex());
    default: return v.toString();
    }
}

QString Csv(const QString& s)
{
    if (!s.contains(QLatin1Char(',')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n'))
        && !s.contains(QLatin1Char('\r')))
        return s;
    QString q = s;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return Fail(5, QStringLiteral("usage: edsquery LAB [--tables | -FFn COL -FVn VAL ...]"));
    const QString lab = args[0];
    bool tables = false;
    QMap<QString, QString> cols, vals;
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        if (a == QLatin1String("--tables")) {
            tables = true;
        } else if ((a.startsWith(QLatin1String("-FF"), Qt::CaseInsensitive) || a.startsWith(QLatin1String("-FV"), Qt::CaseInsensitive))
                   && i + 1 < args.size()) {
            (a.at(2).toUpper() == QLatin1Char('F') ? cols : vals)[a.mid(3)] = args[++i];
        } else {
            return Fail(5, QStringLiteral("unknown argument: ") + a);
        }
    }
    // Questions are answered by default and kept, so that a failure can say what it was.
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    classEDS eds;
    try {
        jet::Database db = jet::Database::Open(lab, {.exclusive = false, .readOnly = true});
        eds.OpenData(db, QFileInfo(lab).absoluteFilePath(), nullptr);
    } catch (const VbError& e) {
        return Fail(e.Number(), e.Description());
    }
    if (!eds.OpenDB(QString(eds.Get_sDataSource())))
        return Fail(eds.LastErrorNumber(), eds.LastError().isEmpty() ? dialogs.LastQuestion().text : eds.LastError());
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    if (tables) {
        QStringList names;
        if (!eds.LoadTables(names))
            return Fail(3146, dialogs.LastQuestion().text);
        for (const QString& n : names)
            out << n << "\n";
        return 0;
    }
    QString filterName, sortName;
    QString error;
    if (!eds.DataValidation(false, error))
        return Fail(3001, error);
    const std::optional<classEDS::Statement> st = eds.BuildStatement(filterName, sortName, false, 1);
    if (!st)
        return Fail(3001, QStringLiteral("no statement"));
    source::Connection* conn = eds.Connection();
    QString sql = st->sql;
    QVariantList params = st->params;
    if (!cols.isEmpty()) {
        const QStringList aliases = eds.SelectAliases();
        QStringList conditions;
        for (auto it = cols.cbegin(); it != cols.cend(); ++it) {
            QString name;
            for (int i = 0; i < eds.SelectedFields.Count(); ++i) {
                const clsSelectedFields& f = eds.SelectedFields.At(i);
                if (eds.GetPrettyFieldName(f) == it.value() || f.FieldName == it.value())
                    name = eds.DBTables.Count() == 1 ? f.FieldName : aliases[i];
            }
            if (name.isEmpty())
                return Fail(3265, QStringLiteral("Item not found in this collection. (") + it.value() + QLatin1Char(')'));
            conditions << QStringLiteral("q.") + conn->QuoteName(name) + QStringLiteral(" = ?");
            params << vals.value(it.key());
        }
        sql = QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") q WHERE ") + conditions.join(QStringLiteral(" AND "));
    }
    source::Recordset rs;
    try {
        rs = conn->Query(sql, params);
    } catch (const VbError& e) {
        return Fail(e.Number(), e.Description());
    }
    QStringList header;
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const QString display = eds.GetTableAndFieldNameFromAlias(rs.ColumnAt(i).name);
        header << Csv(display.isEmpty() ? rs.ColumnAt(i).name : display);
    }
    out << header.join(QLatin1Char(',')) << "\r\n";
    if (rs.RecordCount() > 0)
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QStringList row;
            for (int i = 0; i < rs.FieldCount(); ++i)
                row << Csv(Field(rs.Value(i)));
            out << row.join(QLatin1Char(',')) << "\r\n";
        }
    return 0;
}

/*
 * Gives the back ends their common parts: a record set held in memory, the rewriting of bracketed
 * names, and the reading of declared SQL types into DAO type numbers. A Recordset keeps its cells
 * in one flat vector, row after row, with a current position that the Move methods shift and Value
 * reads from. That position may rest one place before the first row or one past the last, where
 * Value raises instead of reading.
 */
#include "platform/source/SourceDb.h"

#include "platform/jet/JetError.h"

#include <QRegularExpression>
#include <algorithm>

namespace source {

Connection::~Connection() = default;

QString Connection::DateLiteral(const QDate& d) const
{
    return QLatin1Char('\'') + d.toString(Qt::ISODate) + QLatin1Char('\'');
}

Recordset::Recordset(QList<Column> columns, std::vector<QVariant> cells)
    : m_columns(std::move(columns)), m_cells(std::move(cells))
{
    // The row count is the cell count divided by the column count: 6 cells in 3 columns make 2
    // rows. Having no columns gives 0 rows and avoids a division by zero.
    m_nRows = m_columns.isEmpty() ? 0 : static_cast<int32_t>(m_cells.size() / static_cast<size_t>(m_columns.size()));
}

int Recordset::FieldIndex(const QString& name) const
{
    // When two columns share a name, the first one wins.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void Recordset::MoveFirst()
{
    if (m_nRows == 0)
        jet::Raise(jet::err::kNoCurrentRecord, {}, QStringLiteral("DAO.Recordset"));
    m_nPos = 0;
}

void Recordset::MoveNext()
{
    // The step off the last row is allowed and sets Eof; only a further step raises. With 2 rows
    // the position runs 0, 1, 2 and then fails.
    if (Eof())
        jet::Raise(jet::err::kNoCurrentRecord, {}, QStringLiteral("DAO.Recordset"));
    ++m_nPos;
}

void Recordset::MovePrevious()
{
    if (Bof())
        jet::Raise(jet::err::kNoCurrentRecord, {}, QStringLiteral("DAO.Recordset"));
    --m_nPos;
}

void Recordset::MoveLast()
{
    if (m_nRows == 0)
        jet::Raise(jet::err::kNoCurrentRecord, {}, QStringLiteral("DAO.Recordset"));
    m_nPos = m_nRows - 1;
}

const QVariant& Recordset::Value(int column) const
{
    if (Eof() || Bof())
        jet::Raise(jet::err::kNoCurrentRecord, {}, QStringLiteral("DAO.Recordset"));
    if (column < 0 || column >= m_columns.size())
        jet::Raise(jet::err::kItemNotFound, {}, QStringLiteral("DAO.Recordset"));
    // Cells lie row by row, so row 2, column 1 of a 3-column set is cell 2 * 3 + 1 = 7.
    return m_cells[static_cast<size_t>(m_nPos) * static_cast<size_t>(m_columns.size()) + static_cast<size_t>(column)];
}

const QVariant& Recordset::Value(const QString& name) const
{
    const int i = FieldIndex(name);
    if (i < 0)
        jet::Raise(jet::err::kItemNotFound, name, QStringLiteral("DAO.Recordset"));
    return Value(i);
}

QString RequoteBrackets(const QString& sql, const std::function<QString(const QString&)>& quote)
{
    QString out;
    out.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        // Literals are copied whole so that a bracket inside one is not taken for a name. A
        // doubled quote does not end the literal.
        if (c == QLatin1Char('\'')) {   // a text literal, with '' inside
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == QLatin1Char('\'')) {
                    if (j + 1 < n && sql[j + 1] == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += sql.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('[')) {
            QString name;
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == QLatin1Char(']')) {
                    if (j + 1 < n && sql[j + 1] == QLatin1Char(']')) {
                        name += QLatin1Char(']');
                        j += 2;
                        continue;
                    }
                    break;
                }
                name += sql[j];
                ++j;
            }
            // The callback gets the bare name, so [a]]b] reaches it as a]b and any escaping for
            // the target quoting is its task.
            out += quote(name);
            i = j + 1;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

int16_t TypeOfDeclared(const QString& declared)
{
    const QString t = declared.trimmed().toUpper();
    if (t.isEmpty())
        return 0;
    if (t.contains(QLatin1String("BOOL")) || t == QLatin1String("BIT"))
        return 1;
    // The order of the tests matters from here on: TINYINT and SMALLINT also contain INT, and
    // LONGTEXT also contains TEXT, so the narrower names come first.
    if (t.startsWith(QLatin1String("TINYINT")) || t == QLatin1String("BYTE"))
        return 2;
    if (t.startsWith(QLatin1String("SMALLINT")))
        return 3;
    if (t.contains(QLatin1String("INT")))
        return 4;
    if (t.contains(QLatin1String("LONGTEXT")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("MEMO")))
        return 12;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")))
        return 10;
    if (t.contains(QLatin1String("BLOB")) || t.contains(QLatin1String("BINARY")))
        return 11;
    if (t.contains(QLatin1String("CURRENCY")) || t.contains(QLatin1String("MONEY")))
        return 5;
    if (t.contains(QLatin1String("FLOA")))
        return 6;
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
        return 8;
    return 7;   // REAL, DOUBLE, NUMERIC, DECIMAL
}

int16_t ScaleOfDeclared(const QString& declared)
{
    static const QRegularExpression re(QStringLiteral("^(NUMERIC|DECIMAL)\\s*\\(\\s*\\d+\\s*,\\s*(\\d+)\\s*\\)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(declared.trimmed());
    // The scale is capped at 38, so NUMERIC(50,40) gives 38 and DECIMAL(10,2) gives 2.
    return m.hasMatch() ? static_cast<int16_t>(std::min(m.captured(2).toInt(), 38)) : int16_t(0);
}

}

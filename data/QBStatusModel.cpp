/*
 * Turns a qbXML response into rows of the cache database. The cache's own columns are read first,
 * because they decide which values of a record are kept and how their text is converted.
 * QBXml::Read then builds a node tree, ParseResponseXML picks the query responses for the table
 * out of it, and Impl::record makes a Row of each record, with its line items and groups. The rows
 * are gathered in memory and written in one transaction at the end, so a cancel or a refusal
 * during the parse leaves the cache untouched.
 */
#include "data/QBStatusModel.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "data/IQBDataSource.h"
#include "data/modQuickBooksUtils.h"
#include "platform/DialogService.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "text/PtText.h"

#include <QLocale>
#include <QXmlStreamReader>
#include <cmath>
#include <limits>

namespace {

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(s);
}

// Gives the button pressed, which skipRecord uses as the user's answer.
int box(const QString& text, int flags) { return DialogService::Current().MsgBox(text, flags, AppInfo::ProgramTitle()); }

// The tables that a custom field assigned to "Item" is spread over.
const QStringList& itemTables()
{
    static const QStringList t = {"ItemInventory", "ItemNonInventory", "ItemOtherCharge", "ItemPayment", "ItemService"};
    return t;
}

// The columns of a table by name (exact, as qbXML names them).
struct ColumnSet {
    QList<QBColumn> cols;
    // Maps a name to its position in cols. Both grow together in add and nothing is removed, so
    // the positions stay right.
    QHash<QString, int> index;
    int nMax = std::numeric_limits<int>::max();   // columns known at most; those beyond are not listed
    // False when the set is full: the column is not listed.
    bool add(const QBColumn& c)
    {
        // Tested before the capacity, so a name already listed is accepted even by a full set. The
        // first definition stays.
        if (index.contains(c.name))
            return true;
        if (cols.size() >= nMax)
            return false;
        index.insert(c.name, int(cols.size()));
        cols.append(c);
        return true;
    }
    // For deciding whether a custom field needs a column of its own: "Region" and "REGION" count
    // as the same column. Response values are matched by find, which is exact.
    bool hasNoCase(const QString& name) const
    {
        for (const QBColumn& c : cols)
            if (c.name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    // The pointer goes into cols and holds only until the next add. All columns are added before
    // the first record is read.
    const QBColumn* find(const QString& name) const
    {
        const auto it = index.constFind(name);
        return it == index.cend() ? nullptr : &cols[*it];
    }
};

// One row to write: column names and values in order.
struct Row {
    // Entry i of names belongs to entry i of values. The two must grow together, because insert
    // binds the values by position.
    QStringList names;
    QVariantList values;
};

// Why a record cannot be stored.
enum class Refusal { None, InvalidData, Capacity, Stop };

constexpr int kSubscriptOutOfRange = 9;
const char* const kOutOfRangeText = "Subscript out of range";
}

// ---- reading ----------------------------------------------------------------

QString QBXmlNode::AllText() const
{
    if (IsText())
        return text;
    // Joins the text of all descendants in document order with nothing between: a text "12"
    // followed by an element holding "34" gives "1234".
    QString out;
    for (const QBXmlNode& k : kids)
        out += k.AllText();
    return out;
}

QString QBXmlNode::Attr(const QString& sName) const
{
    for (const auto& [n, v] : attrs)
        if (n == sName)
            return v;
    // A missing attribute looks the same as one with an empty value.
    return {};
}

const QBXmlNode* QBXmlNode::Child(const QString& sName) const
{
    // Searches direct children only and gives the first match. The pointer goes into kids, so the
    // node must stay unchanged while it is used.
    for (const QBXmlNode& k : kids)
        if (k.name == sName)
            return &k;
    return nullptr;
}

namespace QBXml {
namespace {
// Why a response is refused before it is read: more than kMaxElements elements, or a tag with
// more than kMaxAttributes attributes (the XML reader compares each attribute of a tag with all
// before it). One pass: comments, CDATA sections, processing instructions and declarations are
// skipped whole, and an '=' outside quotes inside a tag counts one attribute.
QString tooLarge(const QString& xml)
{
    const qsizetype n = xml.size();
    qsizetype i = 0;
    qsizetype elements = 0;
    const auto skipPast = [&](QLatin1StringView end) {
        const qsizetype at = xml.indexOf(end, i);
        // A construct without its end sends the scan to the end of the text, and the XML reader is
        // left to report it.
        i = at < 0 ? n : at + end.size();
    };
    while (i < n) {
        if (xml[i] != QLatin1Char('<')) {
            ++i;
            continue;
        }
        const QStringView rest = QStringView(xml).mid(i);
        // The longer openings come before the plain "<!", which they also begin with. Otherwise a
        // '>' inside a comment or CDATA section would end it early and its content would be
        // counted.
        if (rest.startsWith(QLatin1String("<!--"))) {
            skipPast(QLatin1StringView("-->"));
        } else if (rest.startsWith(QLatin1String("<![CDATA["))) {
            skipPast(QLatin1StringView("]]>"));
        } else if (rest.startsWith(QLatin1String("<?"))) {
            skipPast(QLatin1StringView("?>"));
        } else if (rest.startsWith(QLatin1String("<!"))) {
            skipPast(QLatin1StringView(">"));
        } else {
            // Closing tags are scanned but not counted, so an element with a separate end tag
            // counts once. Exactly kMaxElements elements still pass.
            if (!rest.startsWith(QLatin1String("</")) && ++elements > kMaxElements)
                return QStringLiteral("the response holds more than %1 elements").arg(kMaxElements);
            int attributes = 0;
            QChar quote;
            for (++i; i < n; ++i) {
                const QChar c = xml[i];
                // Inside quotes only the same quote mark matters: a '>' or '=' there is part of
                // the value and neither ends the tag nor counts as an attribute.
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                } else if (c == QLatin1Char('=')) {
                    if (++attributes > kMaxAttributes)
                        return QStringLiteral("an element of the response has more than %1 attributes").arg(kMaxAttributes);
                } else if (c == QLatin1Char('>')) {
                    // The break skips the loop's own increment, so the '>' is stepped over here.
                    ++i;
                    break;
                }
            }
        }
    }
    return {};
}
}

QString Read(const QString& xml, QBXmlNode& root)
{
    root = QBXmlNode();
    root.name = QStringLiteral("#document");
    // The cheapest test comes first: the length is checked before the text is scanned, and the
    // scan runs before any node is built.
    if (xml.size() > kMaxResponse)
        return QStringLiteral("the response is larger than %1 MB").arg(kMaxResponse / (1024 * 1024));
    if (const QString why = tooLarge(xml); !why.isEmpty())
        return why;
    QXmlStreamReader reader(xml);
    // The open elements, outermost first, with the document node at the bottom. Its size is
    // therefore the depth of the next element to start.
    std::vector<QBXmlNode*> stack{&root};
    // A response repeats a few dozen names: each is made once and shared.
    std::vector<QString> names;
    const auto intern = [&names](QStringView n) -> const QString& {
        for (const QString& known : names)
            if (known == n)
                return known;
        names.push_back(n.toString());
        return names.back();
    };
    names.reserve(256);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            if (!reader.entityDeclarations().isEmpty() || !reader.notationDeclarations().isEmpty())
                return QStringLiteral("the response declares entities, which are not accepted (line %1)")
                    .arg(reader.lineNumber());
            break;
        case QXmlStreamReader::StartElement: {
            // The document node makes up for the element not yet pushed, so an element at depth
            // kMaxDepth is still accepted and the next deeper one is refused.
            if (stack.size() > kMaxDepth)
                return QStringLiteral("the response nests elements deeper than %1 levels (line %2)")
                    .arg(kMaxDepth)
                    .arg(reader.lineNumber());
            QBXmlNode n;
            // The search through names is linear, so the list stops growing at 256 entries, the
            // size reserved for it. Once it is full, names are made anew for each element.
            n.name = names.size() < 256 ? intern(reader.name()) : reader.name().toString();
            for (const QXmlStreamAttribute& a : reader.attributes())
                n.attrs.emplace_back(a.name().toString(), a.value().toString());
            stack.back()->kids.push_back(std::move(n));
            // The stack points into the kids vectors. A push may move a vector's elements, but it
            // only happens to the innermost open element, whose earlier children are closed and
            // off the stack. Adding to an outer element while an inner one is open would leave
            // dangling pointers.
            stack.push_back(&stack.back()->kids.back());
            break;
        }
        case QXmlStreamReader::EndElement:
            stack.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Dropping whitespace-only text keeps indentation from counting as a child, which
            // matters to Flatten, as it tells a leaf by its single child. Text outside the
            // outermost element is ignored.
            if (!reader.isWhitespace() && stack.size() > 1) {
                QBXmlNode& parent = *stack.back();
                // Adjacent pieces (text, CDATA, references) make one text node.
                if (!parent.kids.empty() && parent.kids.back().IsText())
                    parent.kids.back().text += reader.text();
                else {
                    QBXmlNode t;
                    t.text = reader.text().toString();
                    parent.kids.push_back(std::move(t));
                }
            }
            break;
        case QXmlStreamReader::EntityReference:
            return QStringLiteral("the response refers to the undeclared entity '%1' (line %2)")
                .arg(reader.name().toString())
                .arg(reader.lineNumber());
        default:
            break;
        }
    }
    // An error also ends the loop above. The tree is then only partly built, so a caller must not
    // use root when the returned text is not empty.
    if (reader.hasError())
        return QStringLiteral("%1 (line %2, column %3)")
            .arg(reader.errorString())
            .arg(reader.lineNumber())
            .arg(reader.columnNumber());
    return {};
}

void Flatten(const QBXmlNode& element, const QString& prefix,
             const std::function<void(const QString& name, const QString& text)>& leaf)
{
    // A single child makes the element a leaf, reported under its own name with all the text below
    // it. With more children the names are joined: a CustomerRef holding ListID and FullName gives
    // CustomerRef_ListID and CustomerRef_FullName. An element without children reports nothing.
    if (element.kids.size() == 1) {
        if (!element.IsText())
            leaf(prefix + element.name, element.AllText());
        return;
    }
    const QString inner = prefix + element.name + QLatin1Char('_');
    for (const QBXmlNode& k : element.kids)
        Flatten(k, inner, leaf);
}
}

// ---- values -------------------------------------------------------------------

QDateTime QBStatusModel::ParseQBDate(const QString& text)
{
    QString t = text.trimmed();
    // A 'T' marks a text with a time of day. "2024-03-05T14:30:00-08:00" is read as 14:30 on that
    // day: the clock time is kept as written and not converted to another zone. The search for the
    // offset starts after the 'T' because the date itself contains hyphens.
    const qsizetype tpos = t.indexOf(QLatin1Char('T'));
    if (tpos >= 0) {
        t[tpos] = QLatin1Char(' ');
        // The time-zone offset (+hh:mm, -hh:mm or Z) is dropped.
        for (qsizetype i = tpos + 1; i < t.size(); ++i) {
            const QChar c = t.at(i);
            if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('Z')) {
                t.truncate(i);
                break;
            }
        }
        QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // A time without seconds is accepted as a second form. If neither fits, the result is
        // invalid and the caller refuses the value.
        if (!dt.isValid())
            dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm"));
        return dt;
    }
    const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    // A date alone becomes midnight of that day.
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

bool QBStatusModel::ToColumnValue(const QBColumn& col, const QString& text, QVariant& out)
{
    using jet::DataType;
    const QString t = text.trimmed();
    // An empty element is stored as null in a number, date or yes/no column. Text and memo columns
    // take the empty text itself.
    if (col.type != DataType::Text && col.type != DataType::Memo && t.isEmpty()) {
        out = QVariant();
        return true;
    }
    const QLocale c = QLocale::c();
    bool ok = false;
    switch (col.type) {
    case DataType::Boolean: {
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            out = qlonglong(-1);
        else if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            out = qlonglong(0);
        else {
            const double d = c.toDouble(t, &ok);
            if (!ok)
                return false;
            // True is stored as -1, the value Jet uses for yes, so any nonzero number becomes -1.
            out = qlonglong(d != 0.0 ? -1 : 0);
        }
        return true;
    }
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long: {
        // Rounded before the range test: for a Byte column "255.4" is stored as 255, while "255.6"
        // becomes 256 and is refused. Halves go to the even number, so "2.5" gives 2.
        const double d = std::nearbyint(c.toDouble(t, &ok));
        if (!ok)
            return false;
        const double lo = col.type == DataType::Byte ? 0 : col.type == DataType::Integer ? -32768.0 : -2147483648.0;
        const double hi = col.type == DataType::Byte ? 255 : col.type == DataType::Integer ? 32767.0 : 2147483647.0;
        if (d < lo || d > hi)
            return false;
        out = qlonglong(d);
        return true;
    }
    case DataType::Currency:
    case DataType::Single:
    case DataType::Double: {
        const double d = c.toDouble(t, &ok);
        if (!ok || !std::isfinite(d))
            return false;
        // Currency keeps four decimals: 12.34567 becomes 12.3457.
        out = col.type == DataType::Currency ? std::nearbyint(d * 10000.0) / 10000.0 : d;
        return true;
    }
    case DataType::Date: {
        const QDateTime dt = ParseQBDate(t);
        if (!dt.isValid())
            return false;
        out = dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        return true;
    }
    case DataType::Text:
        // A text too long for its column is refused, not cut. The length is that of the untrimmed
        // text, which is also what gets stored. A size of 0 stands for the default text size.
        if (text.size() > (col.size > 0 ? col.size : jet::kDefaultTextSize))
            return false;
        out = text;
        return true;
    case DataType::Memo:
        out = text;
        return true;
    case DataType::LongBinary:
        return false;
    }
    return false;
}

QBColumn QBStatusModel::CustomFieldColumn(const QString& sName, const QString& sDataType)
{
    using jet::DataType;
    QBColumn c;
    c.name = sName;
    // Compared in upper case, so the spelling of the type does not matter. A type not listed here
    // keeps QBColumn's default type and gets size 255.
    const QString t = sDataType.toUpper();
    if (t == QLatin1String("STR1024TYPE"))
        c.type = DataType::Memo;   // longer than a text column holds
    else if (t == QLatin1String("DATETIMETYPE"))
        c.type = DataType::Date;
    else if (t == QLatin1String("PERCENTTYPE"))
        c.type = DataType::Double;
    else if (t == QLatin1String("QUANTYPE"))
        c.type = DataType::Double;
    else if (t == QLatin1String("PRICETYPE") || t == QLatin1String("AMTTYPE"))
        c.type = DataType::Currency;
    else if (t == QLatin1String("INTTYPE"))
        c.type = DataType::Long;
    else
        c.size = 255;
    return c;
}

QList<QBColumn> QBStatusModel::Columns(jet::Database& db, const QString& sTable)
{
    QList<QBColumn> out;
    // Only text columns carry a size, as only their values are checked for length.
    for (const jet::FieldDef& f : db.GetTableDef(sTable).fields)
        out.append(QBColumn{f.name, f.type, f.type == jet::DataType::Text ? f.EffectiveSize() : 0});
    return out;
}

// ---- the parse ----------------------------------------------------------------

struct QBStatusModel::Impl {
    // m and opt refer to the caller's objects, so an Impl must not outlive the ParseResponseXML
    // call that made it.
    QBStatusModel& m;
    const QString table;
    const Options& opt;

    ColumnSet tableCols, lineCols, groupCols;
    struct PendingColumn {
        QString table;
        QBColumn col;
    };
    // Custom-field columns found in the definitions, for this table and others. They are only
    // added to the database in write, so a parse that stops early changes no table layout.
    QList<PendingColumn> pending;
    std::vector<Row> rows, lines, groups;
    int32_t nRecords = 0;

    // Reads a table's columns; one beyond the set's capacity is not listed (and reported when asked).
    void readColumns(jet::Database& db, const QString& sTable, ColumnSet& set, const QString& sReader, bool bReport)
    {
        trace(sReader);
        // The loop goes on after a column that does not fit, so each such column is reported. Its
        // values are later ignored like those of an unknown name.
        for (const QBColumn& c : Columns(db, sTable))
            if (!set.add(c))
                outOfRange(sReader, bReport);
    }
    void outOfRange(const QString& sPlace, bool bReport)
    {
        // Without bReport the column is dropped silently, as is done for LineItem.
        if (bReport)
            classTrace::Current().SysError(
                sPlace, TraceErr{kSubscriptOutOfRange, QString::fromLatin1(kOutOfRangeText), QStringLiteral("frmQBStatus")},
                opt.bReportInBoxes);
    }

    QString fail(QBParseOutcome& out, const QString& why)
    {
        // Sets the outcome and traces it but shows no box. The callers do that, depending on
        // bReportInBoxes.
        out.result = QBParseResult::Failed;
        out.sMessage = why;
        trace(QStringLiteral("frmQBStatus::ParseResponseXML() ERROR: ") + why);
        return why;
    }

    void readCustomFields(jet::Database& db)
    {
        QBXmlNode root;
        const QString why = QBXml::Read(m.sCustomFieldsXML, root);
        // Unreadable definitions do not fail the parse: no columns are added and the records are
        // still read.
        if (!why.isEmpty()) {
            trace(QStringLiteral("frmQBStatus::ParseResponseXML() custom fields not read: ") + why);
            return;
        }
        std::function<void(const QBXmlNode&)> walk = [&](const QBXmlNode& n) {
            if (n.name != QLatin1String("DataExtDefQueryRs")) {
                for (const QBXmlNode& k : n.kids)
                    walk(k);
                return;
            }
            // An answer that reports an error holds no usable definitions and is passed over.
            if (n.Attr(QStringLiteral("statusSeverity")) == QLatin1String("Error"))
                return;
            for (const QBXmlNode& def : n.kids) {
                if (def.name != QLatin1String("DataExtDefRet"))
                    continue;
                // Filled in the order the children come. An AssignToObject before the name adds
                // nothing, and one after it uses the type read so far. Several of them in one
                // definition add the field to several tables.
                QString name, type;
                for (const QBXmlNode& k : def.kids) {
                    if (k.name == QLatin1String("DataExtName"))
                        name = k.AllText();
                    else if (k.name == QLatin1String("DataExtType"))
                        type = k.AllText();
                    else if (k.name == QLatin1String("AssignToObject")) {
                        const QString target = k.AllText();
                        const QStringList targets = target.toUpper() == QLatin1String("ITEM") ? itemTables()
                                                                                               : QStringList{target};
                        for (const QString& t : targets)
                            if (!name.isEmpty() && db.TableExists(t))
                                pending.append({t, CustomFieldColumn(name, type)});
                    }
                }
            }
        };
        walk(root);
        // Columns meant for this table join tableCols now, ahead of their creation in write.
        // Without this, the records of this same response would lose their custom values as
        // unknown names.
        for (const PendingColumn& p : pending)
            if (p.table == table && !tableCols.hasNoCase(p.col.name) && !tableCols.add(p.col))
                outOfRange(QStringLiteral("frmQBStatus::GetColumnNameAccess"), true);
    }

    // Collects the leaves of an element into a row of the given columns.
    // Lists a leaf's value when the columns have its name; why not, when it cannot be stored.
    static Refusal add(const ColumnSet& cols, const QString& name, const QString& text, Row& row, int nMax)
    {
        const QBColumn* c = cols.find(name);
        // A value without a column is left out and is no reason to refuse the record.
        if (!c)
            return Refusal::None;
        if (row.names.size() >= nMax)
            return Refusal::Capacity;
        QVariant v;
        // An INSERT cannot name a column twice, so a value that repeats within a row refuses the
        // record just as an unconvertible one does.
        if (row.names.contains(name) || !ToColumnValue(*c, text, v)) {
            trace(QStringLiteral("frmQBStatus::FormulateSQLstatement() ") + name + QStringLiteral(" = '") + text +
                  QStringLiteral("' is refused"));
            return Refusal::InvalidData;
        }
        row.names.append(name);
        row.values.append(v);
        return Refusal::None;
    }

    Refusal collect(const QBXmlNode& element, const ColumnSet& cols, Row& row, int nMax,
                    const QStringList& skip = {})
    {
        Refusal r = Refusal::None;
        for (const QBXmlNode& k : element.kids) {
            // Such a line is handled by record, which gives it the group's link.
            if (k.name == table + QStringLiteral("LineRet"))
                continue;   // lines inside a group are rows of their own
            QBXml::Flatten(k, QString(), [&](const QString& name, const QString& text) {
                // After the first refusal the remaining values are passed over. The names in skip
                // are already in the row, and adding them again would be refused as a repeat.
                if (r == Refusal::None && !skip.contains(name))
                    r = add(cols, name, text, row, nMax);
            });
        }
        return r;
    }

    Refusal record(const QBXmlNode& rec, std::vector<Row>& recLines, std::vector<Row>& recGroups, Row& row)
    {
        Refusal r = Refusal::None;
        QString dataExtName;
        for (const QBXmlNode& k : rec.kids) {
            QBXml::Flatten(k, QString(), [&](const QString& leafName, const QString& text) {
                if (r != Refusal::None)
                    return;
                QString name = leafName;
                // A custom field comes as a name followed by a value. The name is remembered and
                // the value is then stored under it: "Region" followed by "West" puts West into
                // the column Region. The name must come first, and a field without such a column
                // is ignored.
                if (opt.bCustomFields && name == QLatin1String("DataExtRet_DataExtName")) {
                    dataExtName = text;
                    return;
                }
                if (opt.bCustomFields && name == QLatin1String("DataExtRet_DataExtValue"))
                    name = dataExtName;
                r = add(tableCols, name, text, row, kMaxRecordValues);
            });
        }
        if (r != Refusal::None || !opt.bLineItems)
            return r;
        const QBXmlNode* txn = rec.Child(QStringLiteral("TxnID"));
        // A record without a TxnID gives its lines and groups an empty one.
        const QString txnID = txn ? txn->AllText() : QString();
        const QStringList fixed = {QStringLiteral("TxnID"), QStringLiteral("GroupTxnLineID")};
        auto line = [&](const QBXmlNode& el, const QString& link) {
            Row l;
            l.names = fixed;
            // A line outside any group gets the link "0"; one inside a group gets the ListID of
            // the group's item.
            l.values = {txnID, link.isEmpty() ? QStringLiteral("0") : link};
            // The two fixed names are already in the row and count towards the limit, hence the 2.
            const Refusal lr = collect(el, lineCols, l, kMaxLineValues + 2, fixed);
            if (lr == Refusal::Capacity) {
                // A line with more values than it can list is dropped; the record stays.
                box(QString::fromLatin1(kOutOfRangeText), Vb::vbOKOnly);
                return;
            }
            // The row is pushed even when it was refused. This does no harm, because the refusal
            // also becomes the record's result and the caller then drops all its lines.
            if (lr != Refusal::None)
                r = lr;
            recLines.push_back(std::move(l));
        };
        for (const QBXmlNode& k : rec.kids) {
            if (r != Refusal::None)
                break;
            if (k.name == table + QStringLiteral("LineRet")) {
                line(k, QString());
            } else if (k.name == table + QStringLiteral("LineGroupRet")) {
                const QBXmlNode* ref = k.Child(QStringLiteral("ItemGroupRef"));
                const QBXmlNode* id = ref ? ref->Child(QStringLiteral("ListID")) : nullptr;
                // This ListID is stored as GroupTxnLineID in the group's row and passed on to its
                // lines, which ties them together.
                const QString listID = id ? id->AllText() : QString();
                Row g;
                g.names = fixed;
                g.values = {txnID, listID};
                const Refusal gr = collect(k, groupCols, g, kMaxLineValues + 1, fixed);
                if (gr == Refusal::Capacity) {
                    // A group with more values than it can list is not stored; the record and
                    // its lines are, unless the user stops the run.
                    if (!skipRecord(gr)) {
                        // Stop tells the caller that the user has already answered, so that
                        // skipRecord ends the run without a second question.
                        r = Refusal::Stop;
                        break;
                    }
                } else {
                    if (gr != Refusal::None)
                        r = gr;
                    recGroups.push_back(std::move(g));
                }
                // Runs also for a group left out for its size, so its lines are still stored with
                // the link.
                for (const QBXmlNode& inner : k.kids)
                    if (inner.name == table + QStringLiteral("LineRet"))
                        line(inner, listID);
            }
        }
        return r;
    }

    // Asks whether to skip a refused record; false ends the run.
    bool skipRecord(Refusal r)
    {
        if (r == Refusal::Stop)
            return false;
        // Bad data offers OK and Cancel, a full row Yes and No. OK or Yes drops this record with
        // its lines and groups and goes on with the next.
        if (r == Refusal::InvalidData)
            return box(table + QLatin1Char(' ') + PtText("ID_CLS_QBDATA_QB_RECORD_INVALID_DATA_FORMAT") + QStringLiteral("..."),
                       Vb::vbOKCancel | Vb::vbInformation) == Vb::vbOK;
        return box(PtText("ID_CLS_QBDATA_MSXML4_PARSER_FAILED") + QStringLiteral("9, Subscript out of range\r\n\r\n") +
                       PtText("ID_CLS_QBDATA_CONTINUE"),
                   Vb::vbYesNo) == Vb::vbYes;
    }

    void insert(jet::Database& db, const QString& t, const Row& row)
    {
        // A record in which no value matched a column leaves nothing to insert, and an INSERT
        // without columns is not valid SQL.
        if (row.names.isEmpty())
            return;
        QStringList names, marks;
        for (const QString& n : row.names) {
            // Names cannot be bound and are quoted into the statement. Values are bound, one mark
            // for each name in the same order: two names give "VALUES (?, ?)". The three-argument
            // arg replaces its markers in a single pass, so a "%2" within a column name stays as
            // it is.
            names.append(jet::QuoteName(n));
            marks.append(QStringLiteral("?"));
        }
        db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(jet::QuoteName(t), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   row.values);
    }

    void write(jet::Database& db)
    {
        // Covers the new columns, the deletes and the inserts. An error in a delete or insert
        // leaves this method before Commit and is reported by ParseResponseXML.
        jet::Transaction tx(db);
        for (const PendingColumn& p : pending) {
            // Caught for each column, so that one that cannot be added is traced and the rest are
            // still tried.
            try {
                // The columns are read again for each entry, because an earlier entry of this loop
                // may have added the same name. Case is ignored here, as in hasNoCase.
                bool present = false;
                for (const QBColumn& c : Columns(db, p.table))
                    present = present || c.name.compare(p.col.name, Qt::CaseInsensitive) == 0;
                if (present)
                    continue;
                jet::FieldDef f;
                f.name = p.col.name;
                f.type = p.col.type;
                f.size = p.col.size;
                // Empty custom texts are stored as empty text, not null, so the column has to
                // accept them.
                f.allowZeroLength = true;
                db.AddField(p.table, f);
            } catch (const VbError& e) {
                trace(QStringLiteral("frmQBStatus::AppendField() ") + p.table + QLatin1Char('.') + p.col.name +
                      QStringLiteral(": ") + e.Description());
            }
        }
        // The response replaces the table's contents and is not merged into them, so one without
        // records leaves the table empty.
        db.Execute(QStringLiteral("DELETE FROM ") + jet::QuoteName(table));
        if (opt.bLineItems) {
            // Emptied whichever table is being parsed, so both tables hold the lines of the latest
            // table written with line items.
            db.Execute(QStringLiteral("DELETE FROM ") + jet::QuoteName(QStringLiteral("LineItem")));
            db.Execute(QStringLiteral("DELETE FROM ") + jet::QuoteName(QStringLiteral("LineItemGroup")));
        }
        for (const Row& r : rows)
            insert(db, table, r);
        for (const Row& r : lines)
            insert(db, QStringLiteral("LineItem"), r);
        for (const Row& r : groups)
            insert(db, QStringLiteral("LineItemGroup"), r);
        tx.Commit();
    }
};

QBStatusModel::QBStatusModel(IQBDataSource* eds) : m_eds(eds) { }

QBParseOutcome QBStatusModel::ParseResponseXML(const QString& sTable, const QString& sCachePath,
                                               const Options& options)
{
    QBParseOutcome out;
    // The initializers follow the order of Impl's fields, so a field added or moved there needs
    // the same change here.
    Impl p{*this, sTable, options, {}, {}, {}, {}, {}, {}, {}, 0};
    trace(QStringLiteral("    "));
    trace(QStringLiteral("    "));
    trace(QStringLiteral("classQBdata::ParseResponseXML() - Parsing the XML data returned from QuickBooks SDK"));

    // Declared outside the try because write uses the same connection after the response has been
    // read.
    jet::Database db;
    try {
        db = jet::Database::Open(sCachePath);
        if (!db.TableExists(sTable)) {
            p.fail(out, PtText("ID_CLS_QBDATA_CACHE_HAS_NO_TABLE").arg(sTable));
            // The two setup fields are filled only for failures of the cache file, before the
            // response is read. They let a caller tell these from a bad response.
            out.nSetupError = jet::err::kTableNotFound;
            out.sSetupError = jet::Description(jet::err::kTableNotFound, sTable);
            if (options.bReportInBoxes)
                box(out.sMessage, Vb::vbOKOnly | Vb::vbExclamation);
            return out;
        }
        // The limits have to be set before any column is read, since add checks them as it goes.
        p.tableCols.nMax = kMaxTableColumns;
        p.lineCols.nMax = kMaxLineColumns;
        p.groupCols.nMax = kMaxLineColumns;
        p.readColumns(db, sTable, p.tableCols, QStringLiteral("frmQBStatus::GetColumnNameAccess"), true);
        if (options.bLineItems) {
            p.readColumns(db, QStringLiteral("LineItemGroup"), p.groupCols,
                          QStringLiteral("frmQBStatus::GetColumnNameAccessLineItemGroup"), true);
            p.readColumns(db, QStringLiteral("LineItem"), p.lineCols,
                          QStringLiteral("frmQBStatus::GetColumnNameAccessLineItem"), false);
        }
        // Comes after the table's own columns are read, because a custom field is added only when
        // no column has its name yet.
        if (options.bCustomFields && modQuickBooksUtils::QBTableSupportsCustomFields(sTable) &&
            !sCustomFieldsXML.isEmpty())
            p.readCustomFields(db);
    } catch (const VbError& e) {
        p.fail(out, PtText("ID_CLS_QBDATA_CACHE_CANNOT_BE_READ").arg(e.Description()));
        out.nSetupError = e.Number();
        out.sSetupError = e.Description();
        if (options.bReportInBoxes)
            box(out.sMessage, Vb::vbOKOnly | Vb::vbExclamation);
        return out;
    }

    QBXmlNode root;
    const QString why = QBXml::Read(sXML, root);
    if (!why.isEmpty()) {
        p.fail(out, PtText("ID_CLS_QBDATA_FAIL_TO_LOAD_XML") + why);
        if (options.bReportInBoxes)
            box(out.sMessage, Vb::vbOKOnly);
        return out;
    }

    // The pointers go into root, which must stay alive and unchanged until the loop over the
    // responses is done.
    std::vector<const QBXmlNode*> responses;
    std::function<void(const QBXmlNode&)> find = [&](const QBXmlNode& n) {
        // A match is not searched further, so its children are not mistaken for more responses.
        // Several responses for the same table are all taken and their records stored together.
        if (n.name == sTable + QStringLiteral("QueryRs"))
            responses.push_back(&n);
        else
            for (const QBXmlNode& k : n.kids)
                find(k);
    };
    find(root);
    trace(QStringLiteral("classQBdata::ParseResponseXML() objNodeList.length = ") + QString::number(responses.size()));

    // Counts on across all responses, whereas the total shown is that of the current one.
    int32_t nRunning = 1;
    for (const QBXmlNode* rs : responses) {
        // One response with an error fails the whole parse. Records already gathered from an
        // earlier response are dropped, and the previous cache data stays.
        if (rs->Attr(QStringLiteral("statusSeverity")) == QLatin1String("Error")) {
            p.fail(out, PtText("ID_CLS_QBDATA_ERROR_GETTING_DATA") + QStringLiteral(" (") + sTable + QStringLiteral(") ") +
                            PtText("ID_CLS_QBDATA_PREV_DATA_DISPLAYED") + QStringLiteral("\r\n") + PtText("ID_ERROR_WORD") +
                            mod_Chars::LocalizedColon() + QLatin1Char(' ') + rs->Attr(QStringLiteral("statusMessage")));
            if (options.bReportInBoxes)
                box(out.sMessage, Vb::vbOKOnly);
            return out;
        }
        const QString total = QString::number(rs->kids.size());
        trace(QStringLiteral("classQBdata::ParseResponseXML() objNodeList.item(intII).childNodes.length = ") + total);
        for (const QBXmlNode& child : rs->kids) {
            // Starting from 1, the first report comes after nine records: with 57 children it
            // reads "10 / 57".
            if (nRunning % 10 == 0) {
                if (onCount)
                    onCount(PtText("ID_CLS_QBDATA_PROCESSING_DATA") + QString::number(nRunning) + QStringLiteral(" / ") + total);
                if (onYield)
                    onYield();
            }
            if (child.name == sTable + QStringLiteral("Ret")) {
                trace(QStringLiteral("frmQBStatus::CleanArrays"));
                ++nRunning;
                Row row;
                std::vector<Row> recLines, recGroups;
                const Refusal r = p.record(child, recLines, recGroups, row);
                // Lines and groups join the totals only together with their record, so a skipped
                // record leaves none behind without a parent.
                if (r == Refusal::None) {
                    p.rows.push_back(std::move(row));
                    std::move(recLines.begin(), recLines.end(), std::back_inserter(p.lines));
                    std::move(recGroups.begin(), recGroups.end(), std::back_inserter(p.groups));
                } else if (!p.skipRecord(r)) {
                    // No further box here, as the user has just chosen to stop.
                    p.fail(out, PtText("ID_CLS_QBDATA_FETCH_STOPPED").arg(sTable));
                    return out;
                }
            }
            // Tested after every child, so a cancel made during onYield takes effect once the
            // current record is done. Without a data source there is nothing to cancel.
            if (m_eds && m_eds->bQBDataFetchCanceled()) {
                out.result = QBParseResult::Canceled;
                out.sMessage = PtText("ID_CLS_QBDATA_FETCH_CANCELLED").arg(sTable);
                trace(QStringLiteral("classQBdata::ParseResponseXML() ") + out.sMessage);
                return out;
            }
        }
    }

    try {
        // Reached only when all responses were read without a stop. Up to here the database has
        // only been read.
        p.write(db);
    } catch (const VbError& e) {
        p.fail(out, PtText("ID_CLS_QBDATA_CACHE_NOT_WRITTEN")
                        .arg(QString::number(e.Number()) + mod_Chars::LocalizedColon() + QLatin1Char(' ') + e.Description()));
        if (options.bReportInBoxes)
            box(out.sMessage, Vb::vbOKOnly | Vb::vbExclamation);
        return out;
    }
    // Counts the records gathered for the table; skipped records, lines and groups are not
    // included.
    out.nRecords = int32_t(p.rows.size());
    trace(QStringLiteral("classQBdata::ParseResponseXML() FINISHED"));
    trace(QStringLiteral("    "));
    return out;
}

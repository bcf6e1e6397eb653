#pragma once
// The parse that the fetch status window runs: a qbXML response into the
// QuickBooks cache. The whole response is read and checked first; then, in
// one transaction, the custom-field columns are added, the table (and, for a
// line-item fetch, LineItem and LineItemGroup) is emptied and the records,
// lines and groups are written. A failed, refused or cancelled parse leaves
// the cache as it was.
//
// Responses are read with QXmlStreamReader: a response above kMaxResponse
// characters, one that declares entities, or one past the limits on nesting,
// elements and attributes is refused, blank text between
// elements is ignored, and malformed XML ends the parse with the reader's
// reason. Values are bound by the column's type; names are quoted.

#include "platform/jet/JetTypes.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IQBDataSource;

namespace jet {
class Database;
}

// One element of a response, blank text dropped; a text node has an empty name.
struct QBXmlNode {
    QString name;
    QString text;   // text nodes only
    std::vector<std::pair<QString, QString>> attrs;
    std::vector<QBXmlNode> kids;
    bool IsText() const { return name.isEmpty(); }
    // The text of all descendants.
    QString AllText() const;
    QString Attr(const QString& sName) const;
    // The first child element of that name (null when none).
    const QBXmlNode* Child(const QString& sName) const;
};

namespace QBXml {
inline constexpr qsizetype kMaxResponse = 64 * 1024 * 1024;
// A response nesting elements deeper, holding more elements, or an element with more attributes
// is refused.
inline constexpr qsizetype kMaxDepth = 100;
// The largest list QuickBooks Pro and Premier hold is 14,500 entries (names, or items); a customer
// with its addresses, ship-to addresses, contacts and custom fields filled in runs to about 70
// elements, so a reply of the largest such list holds about a million. Every element read costs
// about a hundred bytes of memory, so a reply of a million empty elements is the most one may take.
inline constexpr qsizetype kMaxElements = 1'000'000;
inline constexpr int kMaxAttributes = 64;
// Reads a document; an empty text and the root on success, else the reason.
QString Read(const QString& xml, QBXmlNode& root);
// The flattening rule: an element with exactly one child node is a leaf named
// prefix + its name with the text of its descendants; any other element passes
// its children on with prefix + name + "_".
void Flatten(const QBXmlNode& element, const QString& prefix,
             const std::function<void(const QString& name, const QString& text)>& leaf);
}

// How the parse ended.
enum class QBParseResult { Done, Canceled, Failed };
struct QBParseOutcome {
    QBParseResult result = QBParseResult::Done;
    QString sMessage;          // why it failed (shown already where a box says so)
    int32_t nRecords = 0;      // records written
    int32_t nSetupError = 0;   // the cache could not be set up: the engine's error number
    QString sSetupError;       // and its description
};

// A column of a cache table.
struct QBColumn {
    QString name;
    jet::DataType type = jet::DataType::Text;
    int32_t size = 0;
};

class QBStatusModel {
public:
    struct Options {
        bool bCustomFields = true;        // read sCustomFieldsXML and keep custom-field values
        bool bLineItems = false;          // g_bQBLineItemFetch: fill LineItem and LineItemGroup
        bool bReportInBoxes = true;       // the status window's boxes; false: only the outcome
    };

    explicit QBStatusModel(IQBDataSource* eds = nullptr);
    IQBDataSource* DataSource() const { return m_eds; }

    // The window's properties.
    QString sXML;
    QString sCustomFieldsXML;
    QString sTableName;

    // The count line of the window and the moment it lets messages through.
    std::function<void(const QString&)> onCount;
    std::function<void()> onYield;

    // Parses sXML into the cache database at sCachePath.
    QBParseOutcome ParseResponseXML(const QString& sTable, const QString& sCachePath, const Options& options);

    // A value as its column stores it; false when the text does not fit the
    // column's type (no truth value, no number, no date, too long).
    static bool ToColumnValue(const QBColumn& col, const QString& text, QVariant& out);
    // The qbXML custom-field type as a column.
    static QBColumn CustomFieldColumn(const QString& sName, const QString& sDataType);
    // A date of qbXML without its time-zone offset ("2005-03-01T10:20:30-08:00"
    // gives 2005-03-01 10:20:30); invalid when the text is no date.
    static QDateTime ParseQBDate(const QString& text);
    // The columns of a cache table, in order.
    static QList<QBColumn> Columns(jet::Database& db, const QString& sTable);

    // Capacities of the fetched table's and the line tables' value lists.
    static constexpr int kMaxRecordValues = 200;
    static constexpr int kMaxLineValues = 20;
    // Columns known of the fetched table and of LineItem and LineItemGroup; those beyond are not listed.
    static constexpr int kMaxTableColumns = 200;
    static constexpr int kMaxLineColumns = 20;

private:
    struct Impl;
    IQBDataSource* m_eds;
};

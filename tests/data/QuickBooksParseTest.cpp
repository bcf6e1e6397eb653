/*
 * Exercises the QuickBooks response handling at three depths: whole refreshes against the
 * responder process, parses of XML handed straight to a QBStatusModel or classQBdata, and single
 * steps such as reading, flattening and converting a value. Results are checked in the cache
 * database, which Rows reads back through a connection of its own, and in error messages, scripted
 * dialogs, trace output and progress callbacks. A rule that several tests share is that a failed
 * or cancelled parse leaves the table's former rows in place.
 */
#include "QuickBooksFixture.h"

#include "data/IQBDataSource.h"
#include "data/QBStatusModel.h"
#include "data/classQBdata.h"
#include "platform/jet/Database.h"
#include "tests/common/TraceCapture.h"
#include "tests/data/ScriptedDataWindows.h"
#include "text/PtText.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <functional>

namespace {

// Turns a table into one string per record, the chosen columns joined by bars. A null shows as "-"
// and a date in ISO form, so a missing value differs from an empty string, which would leave
// nothing between the bars. No sorting is requested: the expected lists rely on the order in which
// the recordset delivers the records.
QStringList Rows(const QString& table, const QStringList& cols)
{
    jet::Database db = jet::Database::Open(QuickBooksTest::Cache());
    jet::Recordset rs = db.OpenRecordset(table);
    QStringList out;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList line;
        for (const QString& c : cols) {
            const QVariant v = rs.Fields(c).Value();
            line.append(v.isNull() ? QStringLiteral("-")
                        : v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(Qt::ISODate)
                                                              : v.toString());
        }
        out.append(line.join(QLatin1Char('|')));
    }
    return out;
}

// Plants a row that no reply contains. A successful refresh has to remove it, a failed or
// cancelled one has to leave it.
void SeedCustomer(const QString& listID)
{
    jet::Database db = jet::Database::Open(QuickBooksTest::Cache());
    db.Execute("INSERT INTO \"Customer\" (\"ListID\", \"Name\") VALUES (?, ?)", {listID, "Old"});
}

// Joining with line breaks lets GoogleTest print a line-by-line difference when two multi-line
// strings do not match.
std::string Text(const QStringList& l) { return l.join('\n').toStdString(); }

// Opened without text mode, so "\r\n" line ends reach the caller unchanged. A file that cannot be
// opened reads as an empty string.
QString ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Runs one refresh with a new classQBdata, so no error status carries over from an earlier call,
// while the flags belong to the caller and keep their settings between calls. The result is true
// when no error was raised.
bool RefreshTable(const QString& table, QBDataSourceFlags& eds, QString* msg = nullptr)
{
    classQBdata qb(&eds);
    bool multi = false;
    bool top10 = false;
    qb.Refresh(table, multi, top10);
    if (msg)
        *msg = qb.ErrorMsg();
    return !qb.ErrorStatus();
}
}

TEST_F(QuickBooksTest, CustomersAndCustomFieldsFillTheCache)
{
    StartResponder();
    SeedCustomer("OLD-1");
    QBDataSourceFlags eds;
    ASSERT_TRUE(RefreshTable("Customer", eds));
    // The rows show the conversions: true is stored as -1 and false as 0, a time keeps its clock
    // reading without the offset, and elements a customer lacks stay null. The custom fields Shelf
    // and Discount are filled for the first customer only. The planted OLD-1 is gone.
    EXPECT_EQ(Text(Rows("Customer", {"ListID", "TimeModified", "Name", "IsActive", "CompanyName", "BillAddress_City",
                                "BillAddress_PostalCode", "Balance", "Shelf", "Discount"})), Text((QStringList{"80000001-1071512345|2005-03-01T10:20:30|Abercrombie, Kristy|-1|Kristy & Sons \"Remodel\"|"
                           "Bayshore|94326|1250.75|B-12|12.5",
                           "80000002-1071512346|2006-11-20T08:00:00|Babcock's Music Shop|0|-|Middlefield|94482|0|-|-",
                           "80000003-1071512347|2007-01-02T00:00:00|Cook, Brian|-1|-|-|-|-20.5|-|-"})));
    // The custom fields became columns: Shelf of text on Customer and every item table, Discount as a real.
    jet::Database db = jet::Database::Open(Cache());
    // New columns are appended, so looking at the last field is enough: on Customer that is
    // Discount, added after Shelf, and on the item tables it is Shelf.
    EXPECT_EQ(db.GetTableDef("Customer").fields.last().type, jet::DataType::Double);
    for (const char* t : {"ItemInventory", "ItemNonInventory", "ItemOtherCharge", "ItemPayment", "ItemService"}) {
        const QList<jet::FieldDef> fields = db.GetTableDef(t).fields;
        EXPECT_EQ(fields.last().name, "Shelf") << t;
    }
    db.Close();
    // The requests: the custom-field definitions first, then the query.
    EXPECT_EQ(LoggedRequests().count("DataExtDefQueryRq requestID = \"0\""), 1);
    // QuickBooks returns custom field values only to a query that carries an OwnerID, so without
    // this element Shelf and Discount would have nothing to fill them.
    EXPECT_EQ(LoggedRequests().count("<CustomerQueryRq requestID=\"1\"><OwnerID>0</OwnerID></CustomerQueryRq>"), 1);

    ASSERT_TRUE(RefreshTable("ItemInventory", eds));
    // The customer refresh already created Shelf here, so this refresh has to cope with an
    // existing column and fill it.
    EXPECT_EQ(Text(Rows("ItemInventory", {"FullName", "SalesPrice", "QuantityOnHand", "Shelf"})), Text(QStringList{"Hardware:Cabinet Pulls|2.5|423|H-3"}));
}

TEST_F(QuickBooksTest, InvoicesWithLinesAndGroups)
{
    StartResponder();
    QBDataSourceFlags eds;
    // The line tables are selected along with Invoice because they have no refresh of their own
    // here: they are filled while the transactions are read.
    eds.selectedTables = {"Invoice", "LineItem", "LineItemGroup"};
    ASSERT_TRUE(RefreshTable("Invoice", eds));
    // An element holding one element is a leaf under its own name (ItemRef holding FullName alone).
    // The second invoice's number is no number: the record and its line are skipped (OK).
    ASSERT_EQ(m_dialogs.Questions().size(), 1);
    EXPECT_EQ(m_dialogs.Questions()[0].text,
              "Invoice " + PtText("ID_CLS_QBDATA_QB_RECORD_INVALID_DATA_FORMAT") + "...");
    // Number 73 following 71 shows that the parse went on after the skipped record. The last
    // invoice has few elements, and what it lacks is null rather than zero.
    EXPECT_EQ(Text(Rows("Invoice", {"TxnID", "TxnNumber", "CustomerRef_FullName", "TxnDate", "Subtotal", "IsPaid"})), Text((QStringList{"1A2-1071520001|71|Abercrombie, Kristy|2005-03-01T00:00:00|311|0", "1C0-1071520003|73|-|-|-|-"})));
    // A line outside any group has 0 as its GroupTxnLineID, a line within one has the group's
    // value. The amounts of the first invoice add up: the group lines give 200 + 76 = 276, and 25
    // + 276 + 10 is the subtotal of 311.
    EXPECT_EQ(Text(Rows("LineItem", {"TxnID", "GroupTxnLineID", "TxnLineID", "ItemRef_FullName", "Desc", "Quantity", "Amount"})), Text((QStringList{"1A2-1071520001|0|1A4-1|Hardware:Cabinet Pulls|Cabinet pulls|10|25",
                           "1A2-1071520001|G-77|1A6-1|-|-|2|200", "1A2-1071520001|G-77|1A7-1|-|-|6|76",
                           "1A2-1071520001|0|1A8-1|-|Delivery|-|10", "1C0-1071520003|G-77|1C2-1|-|Frame|-|-"})));
    // G-77 occurs in both invoices, so a group can be matched to its lines only together with
    // TxnID. In the last invoice even that pair occurs twice, and just TxnLineID tells the two
    // group rows apart.
    EXPECT_EQ(Text(Rows("LineItemGroup", {"TxnID", "GroupTxnLineID", "TxnLineID", "ItemGroupRef_FullName", "Quantity",
                                     "IsPrintItemsInGroup", "TotalAmount"})), Text((QStringList{"1A2-1071520001|G-77|1A5-1|Door Kit|2|-1|276", "1C0-1071520003|G-77|1C1-1|Door Kit|-|-|-",
                           "1C0-1071520003|G-77|1C3-1|Door Kit|-|-|-"})));

    ASSERT_TRUE(RefreshTable("SalesReceipt", eds));
    EXPECT_EQ(Text(Rows("SalesReceipt", {"TxnID", "CheckNumber", "TotalAmount"})), Text(QStringList{"2A0-1|889|42.1"}));
    // The transaction tables share LineItem. Refreshing SalesReceipt replaced the five invoice
    // lines, so the receipt's single line is all that remains.
    EXPECT_EQ(Text(Rows("LineItem", {"TxnID", "GroupTxnLineID", "ItemRef_FullName", "Quantity"})), Text(QStringList{"2A0-1|0|-|3"}));
}

// Each case restarts the responder on its fixtures folder, plants one row, and expects the refresh
// to fail with a given message while that row survives.
TEST_F(QuickBooksTest, FailedResponsesKeepTheOldRows)
{
    struct Row {
        const char* fixtures;   // sub-folder of the fixtures
        const char* table;
        QString message;        // the framed message starts with it
    };
    const Row rows[] = {
        {"", "Employee", PtText("ID_CLS_QBDATA_ERROR_GETTING_DATA") + " (Employee) " + PtText("ID_CLS_QBDATA_PREV_DATA_DISPLAYED")},
        {"bad", "Customer", "Fail to load XML document: "},
        {"bad", "Vendor", "Fail to load XML document: the response declares entities"},
    };
    for (const Row& r : rows) {
        StartResponder(Fixtures(QString::fromLatin1(r.fixtures)));
        jet::Database db = jet::Database::Open(Cache());
        db.Execute("INSERT INTO " + jet::QuoteName(r.table) + " (\"ListID\", \"Name\") VALUES ('OLD-1', 'Old')");
        db.Close();
        QBDataSourceFlags eds;
        QString msg;
        EXPECT_FALSE(RefreshTable(r.table, eds, &msg));
        EXPECT_TRUE(msg.startsWith(PtText("ID_CLS_QBDATA_ERROR_DESCRIPTION") + ": '" + r.message)) << msg.toStdString();
        EXPECT_EQ(Text(Rows(r.table, {"ListID", "Name"})), Text(QStringList{"OLD-1|Old"})) << r.table;
        // The stored message frames the reason as description, colon and quoted text, whereas the
        // dialog shows the reason alone. Cutting after the first apostrophe and dropping the last
        // character removes that frame.
        EXPECT_EQ(m_dialogs.LastQuestion().text, msg.mid(msg.indexOf('\'') + 1).chopped(1));
    }
}

// Each way a parse can fail says so in the catalogue's words, and the cache keeps its rows.
TEST_F(QuickBooksTest, FailuresSpeakTheCataloguesTexts)
{
    // "March" is no date, so this record is refused when its value is converted. The second text
    // is the same reply without that element and parses cleanly, which leaves each row of the
    // table below just one cause of failure.
    const QString one = "<QBXML><QBXMLMsgsRs><CustomerQueryRs statusCode=\"0\" statusSeverity=\"Info\">"
                        "<CustomerRet><ListID>L1</ListID><TimeModified>March</TimeModified></CustomerRet>"
                        "</CustomerQueryRs></QBXMLMsgsRs></QBXML>";
    const QString good = QString(one).replace("<TimeModified>March</TimeModified>", "");
    struct Row {
        const char* what;
        const char* table;
        QString xml;
        // When set, it runs instead of the seeding, so the check for surviving rows applies only
        // to cases without it.
        std::function<void(const QString& cache)> spoil;   // done to the cache first
        bool cancel;                                         // Cancel pressed before the run
        QString message;
    };
    const Row rows[] = {
        {"no such table", "NoSuchTable", good, {}, false, PtText("ID_CLS_QBDATA_CACHE_HAS_NO_TABLE").arg("NoSuchTable")},
        {"unreadable cache", "Customer", good,
         [](const QString& cache) {
             // Truncating and overwriting the file leaves it in place but no longer a database, so
             // the failure is one of reading, not of a missing file.
             QFile f(cache);
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write("not a database, not at all, only text standing in its place");
         },
         false, PtText("ID_CLS_QBDATA_CACHE_CANNOT_BE_READ").arg("")},
        {"record refused, Cancel", "Customer", one, {}, false, PtText("ID_CLS_QBDATA_FETCH_STOPPED").arg("Customer")},
        {"cancelled", "Customer", good, {}, true, PtText("ID_CLS_QBDATA_FETCH_CANCELLED").arg("Customer")},
        {"cache refuses the rows", "Customer", good,
         [](const QString& cache) {
             jet::Database db = jet::Database::Open(cache);
             // The trigger makes SQLite abort an insert into Customer. The reply itself is valid,
             // so the failure comes at the point where the rows are written.
             db.Execute("CREATE TRIGGER refuse BEFORE INSERT ON \"Customer\" BEGIN SELECT RAISE(ABORT, 'refused'); END");
         },
         false, PtText("ID_CLS_QBDATA_CACHE_NOT_WRITTEN").arg("")},
    };
    for (const Row& r : rows) {
        // Every round needs a new copy, since an earlier one may have overwritten the cache or
        // left a trigger in it.
        QFile::remove(Cache());
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRANE_BINARY_DIR "/share/veltrane/") + modQuickBooksUtils::kUSFile, Cache()));
        QFile(Cache()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        if (!r.spoil)
            SeedCustomer("OLD-1");
        else
            r.spoil(Cache());
        QBDataSourceFlags eds;
        QBStatusModel model(&eds);
        model.sXML = r.xml;
        // The answer is queued for this case alone, because only its XML holds a record that
        // raises the question.
        if (r.xml == one)
            m_dialogs.PushResult(Vb::vbCancel);   // the refused record is not skipped
        QBStatusModel::Options options;
        options.bReportInBoxes = true;
        eds.canceled = r.cancel;
        const QBParseOutcome out = model.ParseResponseXML(r.table, Cache(), options);
        EXPECT_NE(out.result, QBParseResult::Done) << r.what;
        // Texts that hold the engine's reason are compared up to it.
        const QString head = r.message.section(QRegularExpression("[(:]"), 0, 0);
        // The head is the part before the first opening bracket or colon, or the whole message
        // when it has neither, in which case the match must be exact. An empty head has to be
        // ruled out, since any text starts with an empty string.
        ASSERT_FALSE(head.isEmpty()) << r.what;
        if (head == r.message)
            EXPECT_EQ(out.sMessage, r.message) << r.what;
        else
            EXPECT_TRUE(out.sMessage.startsWith(head)) << r.what << ": " << out.sMessage.toStdString();
        if (!r.spoil) {
            EXPECT_EQ(Text(Rows("Customer", {"ListID"})), Text(QStringList{"OLD-1"})) << r.what;
        }
    }
}

TEST_F(QuickBooksTest, AnEmptyListEmptiesTheTable)
{
    StartResponder();
    jet::Database db = jet::Database::Open(Cache());
    db.Execute("INSERT INTO \"Vendor\" (\"ListID\") VALUES ('OLD-1')");
    db.Close();
    QBDataSourceFlags eds;
    ASSERT_TRUE(RefreshTable("Vendor", eds));
    // A successful reply without records means that the list is empty, so the old vendor is
    // removed. That sets it apart from a failed reply, after which the old row would stay.
    EXPECT_TRUE(Rows("Vendor", {"ListID"}).isEmpty());
    // A table QuickBooks does not know: statusCode 1, no records.
    ASSERT_TRUE(RefreshTable("SalesTaxCode", eds));
}

TEST_F(QuickBooksTest, CancelKeepsTheOldRowsAndIsReported)
{
    QString xml = "<QBXML><QBXMLMsgsRs><CustomerQueryRs statusCode=\"0\" statusSeverity=\"Info\">";
    // With 45 records and a count shown at every tenth, the last report is "40 / 45". Five records
    // are still to come when the cancel arrives, and no report is made for the end itself.
    for (int i = 1; i <= 45; ++i)
        xml += QStringLiteral("<CustomerRet><ListID>L%1</ListID></CustomerRet>").arg(i);
    xml += "</CustomerQueryRs></QBXMLMsgsRs></QBXML>";
    SeedCustomer("OLD-1");
    QBDataSourceFlags eds;
    QBStatusModel model(&eds);
    model.sXML = xml;
    QStringList counts;
    model.onCount = [&](const QString& s) { counts.append(s); };
    model.onYield = [&] {
        // Four entries mean that 10, 20, 30 and 40 have been reported, so the flag is raised at
        // the first yield after the fourth count.
        if (counts.size() == 4)
            eds.canceled = true;   // Cancel pressed while "40 / 45" shows
    };
    const QBParseOutcome out = model.ParseResponseXML("Customer", Cache(), {});
    EXPECT_EQ(out.result, QBParseResult::Canceled);
    EXPECT_EQ(counts, (QStringList{PtText("ID_CLS_QBDATA_PROCESSING_DATA") + "10 / 45", PtText("ID_CLS_QBDATA_PROCESSING_DATA") + "20 / 45",
                                   PtText("ID_CLS_QBDATA_PROCESSING_DATA") + "30 / 45",
                                   PtText("ID_CLS_QBDATA_PROCESSING_DATA") + "40 / 45"}));
    EXPECT_EQ(Text(Rows("Customer", {"ListID"})), Text(QStringList{"OLD-1"}));

    eds.canceled = false;
    // The callback has to go before the second run: counts still holds four entries, so it would
    // raise the flag again at a yield that comes before the next count.
    model.onYield = {};
    // The same model parses again from the same sXML, so a cancelled run neither uses up the text
    // nor blocks a later one. Afterwards the table holds 45 rows, not 46, because OLD-1 was
    // replaced.
    EXPECT_EQ(model.ParseResponseXML("Customer", Cache(), {}).nRecords, 45);
    EXPECT_EQ(Rows("Customer", {"ListID"}).size(), 45);
}

TEST_F(QuickBooksTest, ColumnsBeyondTheTablesCapacityAreNotListedAndTheReadersAreTraced)
{
    // Customer gets columns up to the two hundredth, then one more.
    jet::Database db = jet::Database::Open(Cache());
    int n = int(db.GetTableDef("Customer").fields.size());
    // A column is named after its zero-based position. With a limit of 200 the last one inside it
    // is Extra199, and Beyond lands at position 200, just outside.
    for (; n < QBStatusModel::kMaxTableColumns; ++n)
        db.AddField("Customer", jet::FieldDef{QStringLiteral("Extra%1").arg(n)});
    db.AddField("Customer", jet::FieldDef{QStringLiteral("Beyond")});
    db.Close();
    QBDataSourceFlags eds;
    QBStatusModel model(&eds);
    model.sXML = "<QBXML><QBXMLMsgsRs><CustomerQueryRs statusCode=\"0\" statusSeverity=\"Info\">"
                 "<CustomerRet><ListID>L1</ListID><Extra199>last</Extra199><Beyond>lost</Beyond></CustomerRet>"
                 "<CustomerRet><ListID>L2</ListID></CustomerRet>"
                 "</CustomerQueryRs></QBXMLMsgsRs></QBXML>";
    QBStatusModel::Options options;
    options.bCustomFields = false;
    QBParseOutcome out;
    const QString log = TestTrace::While([&] { out = model.ParseResponseXML("Customer", Cache(), options); });
    ASSERT_EQ(out.result, QBParseResult::Done) << out.sMessage.toStdString();
    // Beyond exists in the table and has a value in the reply, yet stays null, because the column
    // reader stopped at the limit. Extra199 is filled, so the last permitted position is usable.
    EXPECT_EQ(Text(Rows("Customer", {"ListID", "Extra199", "Beyond"})), Text(QStringList{"L1|last|-", "L2|-|-"}));
    // The overrun is reported once, for the table and not for each record, and does not end the
    // parse, whose result is still Done.
    ASSERT_EQ(m_dialogs.Questions().size(), 1);
    EXPECT_TRUE(m_dialogs.Questions()[0].text.contains("frmQBStatus::GetColumnNameAccess"))
        << m_dialogs.Questions()[0].text.toStdString();
    EXPECT_TRUE(m_dialogs.Questions()[0].text.contains("Subscript out of range"));
    // Requiring a line end after the name keeps the longer reader names that begin the same way
    // from satisfying the check.
    EXPECT_TRUE(log.contains("frmQBStatus::GetColumnNameAccess\n") || log.contains("frmQBStatus::GetColumnNameAccess\r"))
        << log.toStdString();
    EXPECT_EQ(log.count("frmQBStatus::CleanArrays"), 2) << "once at the start of every record";

    // A line-item fetch reads the group's columns, then the line's.
    options.bLineItems = true;
    // The reply has no invoices on purpose: the column readers run even when there are no records
    // to take.
    model.sXML = "<QBXML><QBXMLMsgsRs><InvoiceQueryRs statusCode=\"0\" statusSeverity=\"Info\"></InvoiceQueryRs>"
                 "</QBXMLMsgsRs></QBXML>";
    const QString lines = TestTrace::While([&] { out = model.ParseResponseXML("Invoice", Cache(), options); });
    ASSERT_EQ(out.result, QBParseResult::Done) << out.sMessage.toStdString();
    const qsizetype group = lines.indexOf("frmQBStatus::GetColumnNameAccessLineItemGroup");
    // The line reader's name is a prefix of the group reader's, so a plain search would stop at
    // the group. The whitespace in the pattern forces the shorter name.
    const qsizetype line = lines.indexOf(QRegularExpression("frmQBStatus::GetColumnNameAccessLineItem\\s"));
    // Checked first because indexOf gives -1 for a missing group entry, and the order check after
    // it would then pass for any line position.
    EXPECT_GE(group, 0) << lines.toStdString();
    EXPECT_GT(line, group) << lines.toStdString();
}

TEST_F(QuickBooksTest, ValuesByColumnType)
{
    using jet::DataType;
    struct Row {
        DataType type;
        const char* text;
        QVariant expected;   // invalid: refused
    };
    // Booleans are matched without regard to case and become -1 or 0. Currency is rounded to four
    // decimals, so 12.34567 gives 12.3457. An offset or Z is cut off without shifting the time,
    // and a bare date gets midnight. Trailing letters after a number make it invalid, and text
    // passes through with its quotes and SQL intact, with no escaping added.
    const Row rows[] = {
        {DataType::Boolean, "true", qlonglong(-1)},
        {DataType::Boolean, "False", qlonglong(0)},
        {DataType::Boolean, "maybe", QVariant()},
        {DataType::Long, "12", qlonglong(12)},
        {DataType::Long, "12abc", QVariant()},
        {DataType::Currency, "12.34567", 12.3457},
        {DataType::Double, "12.5", 12.5},
        {DataType::Date, "2005-03-01T10:20:30-08:00", "2005-03-01T10:20:30"},
        {DataType::Date, "2005-03-01T10:20:30+01:00", "2005-03-01T10:20:30"},
        {DataType::Date, "2005-03-01T10:20:30Z", "2005-03-01T10:20:30"},
        {DataType::Date, "2005-03-01", "2005-03-01T00:00:00"},
        {DataType::Date, "March", QVariant()},
        {DataType::Text, "say \"hi\" 'there'", "say \"hi\" 'there'"},
        {DataType::Text, "x'); DROP TABLE Customer; --", "x'); DROP TABLE Customer; --"},
    };
    for (const Row& r : rows) {
        QVariant out;
        const bool ok = QBStatusModel::ToColumnValue(QBColumn{"C", r.type, 255}, QString::fromLatin1(r.text), out);
        EXPECT_EQ(ok, r.expected.isValid()) << r.text;
        if (ok) {
            EXPECT_EQ(out, r.expected) << r.text;
        }
    }
    QVariant out;
    // Text longer than its column is refused, not shortened: six characters do not fit a size of
    // five, and the caller has to deal with the false result.
    EXPECT_FALSE(QBStatusModel::ToColumnValue(QBColumn{"C", DataType::Text, 5}, "123456", out));
    struct Custom {
        const char* type;
        DataType column;
    };
    // A type name that is not recognised falls back to Text, so an unknown custom field still gets
    // a column. The 1024-character type becomes Memo instead of Text.
    for (const Custom& c : {Custom{"AMTTYPE", DataType::Currency}, Custom{"PERCENTTYPE", DataType::Double},
                            Custom{"PRICETYPE", DataType::Currency}, Custom{"DATETIMETYPE", DataType::Date},
                            Custom{"STR1024TYPE", DataType::Memo}, Custom{"WHATEVER", DataType::Text}})
        EXPECT_EQ(QBStatusModel::CustomFieldColumn("F", c.type).type, c.column) << c.type;
}

TEST_F(QuickBooksTest, FlatteningRule)
{
    QBXmlNode root;
    // Read returns the reason for a refusal, and an empty string means success. The node passed in
    // is a holder: the document's own root element is its first child.
    ASSERT_TRUE(QBXml::Read("<R>\n  <A>1</A>\n  <B><C>2</C><D>3</D></B>\n  <E><F>4</F></E>\n  <G/>\n  <H>x<I>y</I></H>\n</R>",
                            root)
                    .isEmpty());
    QStringList leaves;
    for (const QBXmlNode& k : root.kids.front().kids)
        QBXml::Flatten(k, QString(), [&](const QString& n, const QString& t) { leaves.append(n + "=" + t); });
    // A single child element is a leaf under its own name; an empty element yields nothing;
    // text mixed with elements is dropped.
    EXPECT_EQ(leaves, (QStringList{"A=1", "B_C=2", "B_D=3", "E=4", "H_I=y"}));
    EXPECT_FALSE(QBXml::Read(QString(QBXml::kMaxResponse + 1, 'x'), root).isEmpty());
}

TEST_F(QuickBooksTest, OwnParsersAndCsvDump)
{
    QBDataSourceFlags eds;
    classQBdata qb(&eds);
    QFile f(Fixtures("CustomerQueryRq.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The reply is set directly from a file, so this test needs no responder and starts none.
    qb.SetResponseXML(QString::fromUtf8(f.readAll()));
    qb.ParseResponseXML("Customer");
    EXPECT_FALSE(qb.ErrorStatus());
    EXPECT_EQ(Rows("Customer", {"ListID"}).size(), 3);
    // A cache that cannot be set up for the table ends the parse with the engine's error in hex.
    qb.ParseResponseXML("NoSuchTable");
    EXPECT_TRUE(qb.ErrorStatus());
    EXPECT_TRUE(qb.ErrorMsg().contains(PtText("ID_CLS_QBDATA_FAILED_TO_LOAD_MSXML4") + "C06, ")) << qb.ErrorMsg().toStdString();
    // This parser reports through its error status and message alone. No dialog is raised even for
    // the failed table.
    EXPECT_TRUE(m_dialogs.Questions().isEmpty());
    // Cleared here so that the checks below see only errors raised by their own calls.
    qb.SetErrorStatus(false);

    // The dump and the column pass show their progress for every child of the response.
    ScriptedQuickBooksWindows windows;
    QStringList status;
    windows.statusCount = [&](const QString& s) { status.append(s); };
    const QString processing = PtText("ID_CLS_QBDATA_PROCESSING_DATA");
    // Progress here advances with every child, so three customers give three reports, unlike the
    // parse in QBStatusModel, which reports every tenth record.
    const QStringList progress{processing + "1 / 3", processing + "2 / 3", processing + "3 / 3"};

    const QString csv = m_dir.filePath("customers.txt");
    const QString dumpLog = TestTrace::While([&] { qb.DumpResponseToTextFile("Customer", csv); });
    EXPECT_FALSE(qb.ErrorStatus());
    EXPECT_EQ(status, (QStringList{"Preparing for 'Customer' data...", PtText("ID_CLS_QBDATA_EXTRACTING_DATA")} + progress));
    for (const char* line : {"classQBdata::ParseResponseXML() - Parsing the XML data returned from QuickBooks SDK",
                             "classQBdata::ParseResponseXML() objNodeList.length = 1",
                             "classQBdata::ParseResponseXML() objNodeList.item(intII).childNodes.length = 3"})
        EXPECT_TRUE(dumpLog.contains(line)) << line;
    // The header names the first record's columns in brackets; values stand as they are, one
    // holding the separator or a quote is quoted so that the line still matches the header.
    const QStringList lines = ReadFile(csv).split("\r\n");
    EXPECT_TRUE(lines[0].startsWith("[ListID], [TimeCreated], [TimeModified], [EditSequence], [Name], [FullName], [IsActive], "
                                    "[CompanyName], [BillAddress_Addr1], "))
        << lines[0].toStdString();
    EXPECT_FALSE(lines[0].endsWith(",") || lines[0].endsWith(" "));
    // The dump writes values as received, so the offset -08:00 and the word true remain, where the
    // cache would hold a bare time and -1. The separator is a comma and a space. A name with a
    // comma is quoted, and quotes inside a value are doubled.
    EXPECT_TRUE(lines[1].startsWith("80000001-1071512345, 2005-03-01T10:20:30-08:00, 2005-03-01T10:20:30-08:00, 1071512345, "
                                    "\"Abercrombie, Kristy\", \"Abercrombie, Kristy\", true, \"Kristy & Sons \"\"Remodel\"\"\", "
                                    "5647 Cypress Hill Rd, "))
        << lines[1].toStdString();
    EXPECT_FALSE(lines[1].endsWith(",") || lines[1].endsWith(" "));
    EXPECT_EQ(lines.size(), 5);   // header, three records, the empty end

    status.clear();
    const QString columnLog = TestTrace::While([&] { qb.AddResponseColumns("Customer"); });
    EXPECT_FALSE(qb.ErrorStatus());
    // The column pass has no "Preparing" line, so its list is one entry shorter than the dump's.
    EXPECT_EQ(status, (QStringList{PtText("ID_CLS_QBDATA_EXTRACTING_DATA")} + progress));
    // The trace numbers the direct children of a record. Eight plain elements come before
    // BillAddress, which makes it the ninth and counts it once, although it spreads over several
    // columns.
    for (const char* line : {"1. classQBdata::ParseResponseXML() objChild.nodename = CustomerRet",
                             "1. classQBdata::ParseResponseXML() objChild.childNodes.length = ",
                             "     -- 1. xmlChildNode.nodeName = ListID", "     -- 9. xmlChildNode.nodeName = BillAddress",
                             "3. classQBdata::ParseResponseXML() objChild.nodename = CustomerRet"})
        EXPECT_TRUE(columnLog.contains(line)) << line;
    jet::Database db = jet::Database::Open(Cache());
    EXPECT_GE(db.GetTableDef("Customer").fields.size(), 13 + 5);   // TimeCreated, EditSequence, BillAddress_State, ...
}

// A column the engine refuses is reported in a Yes/No box: Yes goes on with the next one and
// clears the error, No ends the pass.
TEST_F(QuickBooksTest, ColumnPassAsksWhetherToGoOnAfterAFailingColumn)
{
    // Jet allows 64 characters in a column name, so 65 make the engine refuse the first column.
    // Shade comes after it and shows whether the pass went on.
    const QString tooLong(65, 'L');
    const QString xml = "<QBXML><QBXMLMsgsRs><CustomerQueryRs statusCode=\"0\" statusSeverity=\"Info\"><CustomerRet>"
                        "<" + tooLong + ">x</" + tooLong + "><Shade>1</Shade></CustomerRet></CustomerQueryRs></QBXMLMsgsRs></QBXML>";
    // No has to come before Yes. Both rounds use the same cache, and once the Yes round has added
    // Shade, a No round would find the column already there.
    for (const int answer : {Vb::vbNo, Vb::vbYes}) {
        // A new service for each round covers the fixture's own until the end of the block, so the
        // count of questions starts at zero and a queued answer cannot leak into the next round.
        ScriptedDialogService dlg;
        ScopedDialogService scoped(&dlg);
        dlg.PushResult(answer);
        QBDataSourceFlags eds;
        classQBdata qb(&eds);
        qb.SetResponseXML(xml);
        qb.AddResponseColumns("Customer");
        ASSERT_EQ(dlg.Questions().size(), 1) << answer;
        const DialogQuestion& q = dlg.Questions().front();
        EXPECT_TRUE(q.text.contains(PtText("ID_CLS_QBDATA_MSXML4_PARSER_FAILED") + "C35, ")) << q.text.toStdString();
        EXPECT_TRUE(q.text.endsWith("\r\n\r\n" + PtText("ID_CLS_QBDATA_CONTINUE")));
        EXPECT_EQ(q.buttons, Vb::vbYesNo);
        jet::Database db = jet::Database::Open(Cache());
        bool added = false;
        for (const jet::FieldDef& f : db.GetTableDef("Customer").fields)
            added = added || f.name == "Shade";
        db.Close();
        EXPECT_EQ(added, answer == Vb::vbYes);
        // Going on clears the status but not the text: after Yes the message still describes the
        // column that failed.
        EXPECT_EQ(qb.ErrorStatus(), answer == Vb::vbNo);
        EXPECT_TRUE(qb.ErrorMsg().contains(PtText("ID_CLS_QBDATA_MSXML4_PARSER_FAILED")));
    }
}

// A customer reply with a crowd of empty elements just under the limit beside its customers:
// the parse ends and takes the customers.
TEST_F(QuickBooksTest, ACrowdJustUnderTheElementLimitIsTaken)
{
    QString xml = "<QBXML><QBXMLMsgsRs><CustomerQueryRs statusCode=\"0\" statusSeverity=\"Info\">";
    for (int i = 1; i <= 3; ++i)
        xml += QStringLiteral("<CustomerRet><ListID>L%1</ListID></CustomerRet>").arg(i);
    const int used = 4 + 3 * 2;   // QBXML, QBXMLMsgsRs, CustomerQueryRs, Crowd, and each CustomerRet with its ListID
    // Ten elements are already used, so 999,990 empty ones bring the reply to exactly 1,000,000.
    // They sit in an element that is not a customer, so they add nothing to the record count
    // checked below.
    xml += "<Crowd>" + QString("<a/>").repeated(int(QBXml::kMaxElements) - used) + "</Crowd>";
    xml += "</CustomerQueryRs></QBXMLMsgsRs></QBXML>";
    QBDataSourceFlags eds;
    QBStatusModel model(&eds);
    model.sXML = xml;
    const QBParseOutcome out = model.ParseResponseXML("Customer", Cache(), {});
    EXPECT_EQ(out.result, QBParseResult::Done) << out.sMessage.toStdString();
    EXPECT_EQ(out.nRecords, 3);
    EXPECT_EQ(Text(Rows("Customer", {"ListID"})), Text(QStringList{"L1", "L2", "L3"}));
    // One more element and the reply is refused, the cache kept.
    model.sXML = xml.replace("<Crowd>", "<Crowd><a/>");
    const QBParseOutcome refused = model.ParseResponseXML("Customer", Cache(), {});
    EXPECT_EQ(refused.result, QBParseResult::Failed);
    EXPECT_TRUE(refused.sMessage.contains("holds more than 1000000 elements")) << refused.sMessage.toStdString();
    // These are the customers taken by the first parse, so the refusal came without emptying the
    // table.
    EXPECT_EQ(Rows("Customer", {"ListID"}).size(), 3);
}

// A plain TEST, as only the reader is called and neither cache nor responder is needed.
TEST(QBXmlLimits, DeepWideOrCrowdedResponsesAreRefused)
{
    const auto nested = [](int depth) { return QString("<a>").repeated(depth) + "x" + QString("</a>").repeated(depth); };
    // The names are numbered because XML forbids repeating an attribute within an element, and a
    // repeated name would be refused for that reason instead of for the limit.
    const auto attributes = [](int n) {
        QString s = "<a";
        for (int i = 0; i < n; ++i)
            s += QStringLiteral(" b%1=\"1\"").arg(i);
        return s + "/>";
    };
    struct Row {
        QString xml;
        const char* refusal;   // a piece of the reason; empty: read
    };
    // Each limit is tried at its exact value, which is read, and one beyond, which is refused. The
    // far larger depth and attribute counts must end in the same reason. In the row about "=",
    // every run has 100 of them, more than the 64 attributes allowed, so counting even one run as
    // attributes would cause a refusal.
    const Row rows[] = {
        {nested(int(QBXml::kMaxDepth)), ""},
        {nested(int(QBXml::kMaxDepth) + 1), "nests elements deeper than 100 levels"},
        {nested(100'000), "nests elements deeper than 100 levels"},
        {attributes(QBXml::kMaxAttributes), ""},
        {attributes(QBXml::kMaxAttributes + 1), "has more than 64 attributes"},
        {attributes(200'000), "has more than 64 attributes"},
        // An '=' in a value, a comment, CDATA or a processing instruction is no attribute.
        {"<?x " + QString("=").repeated(100) + "?><!-- " + QString("=").repeated(100) + " --><a b=\"" +
             QString("=").repeated(100) + "\" c='>='><![CDATA[" + QString("=").repeated(100) + "]]></a>",
         ""},
        // The root and the crowd: the limit reached, or passed by one.
        {"<r>" + QString("<a/>").repeated(int(QBXml::kMaxElements) - 1) + "</r>", ""},
        {"<r>" + QString("<a/>").repeated(int(QBXml::kMaxElements)) + "</r>", "holds more than 1000000 elements"},
    };
    for (const Row& r : rows) {
        QBXmlNode root;
        const QString why = QBXml::Read(r.xml, root);
        // An empty literal begins with its terminating zero, so this is false for the rows that
        // must be read.
        if (*r.refusal)
            EXPECT_TRUE(why.contains(QLatin1String(r.refusal))) << why.toStdString() << " / " << r.refusal;
        else
            EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    }
}

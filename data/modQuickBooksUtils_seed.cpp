// The layout of the QuickBooks caches: one table per qbXML object, named as
// the object, with columns named by the flattened qbXML element names
// (BillAddress_Addr1), plus LineItem, LineItemGroup and &&&&_Association.
// The build writes the United States and the Canadian cache with it.

#include "data/modQuickBooksUtils.h"

#include "platform/jet/Database.h"
#include "platform/VbError.h"

#include <QFile>
#include <initializer_list>

namespace modQuickBooksUtils {
namespace {
using jet::DataType;

// One column of a cache table. The type defaults to Text, so {"Name"} in a row makes a text column
// and only other types are written out, as in {"Balance", C}.
struct Col {
    const char* name;
    DataType type = DataType::Text;
};
// One table to create, with its columns in creation order. An initializer_list only refers to its
// elements and copying it does not copy them. The lists stay valid here because the rows of
// kTables are initialized in place at namespace scope; a list built in a function and stored in a
// Table would not outlive that function.
struct Table {
    const char* name;
    std::initializer_list<Col> cols;
};

// Short names for the column types in the rows below. Text has none, since it is the default in
// Col. D and Dt are easily mixed up: D is a floating-point number, Dt a date.
constexpr DataType B = DataType::Boolean;
constexpr DataType L = DataType::Long;
constexpr DataType C = DataType::Currency;
constexpr DataType D = DataType::Double;
constexpr DataType Dt = DataType::Date;
// Only Customer's Notes column has this type. The columns called Memo in the transaction tables
// are plain Text, which in Jet holds at most 255 characters.
constexpr DataType M = DataType::Memo;

// Item tables that sell or buy with one description and price.
#define VTRN_QB_SALES_OR_PURCHASE                                                                                   \
    {"ListID"}, {"TimeModified", Dt}, {"Name"}, {"FullName"}, {"IsActive", B}, {"SalesOrPurchase_Desc"},           \
        {"SalesOrPurchase_Price", C}, {"SalesOrPurchase_PricePercent", D}, {"SalesOrPurchase_AccountRef_FullName"}, \
        {"SalesAndPurchase_SalesDesc"}, {"SalesAndPurchase_SalesPrice", C}, {"SalesAndPurchase_PurchaseDesc"},      \
        {"SalesAndPurchase_PurchaseCost", C}

// Tables are created in this order. List objects start with ListID and transactions with TxnID,
// and the two line tables also start with TxnID, which ties their rows to a transaction. Amounts
// of money are Currency, exact to four decimals, while quantities, percentages and a line's Rate
// are Double: a Rate of 0.12346 keeps its fifth decimal, where Currency would round it to 0.1235.
// The three tables that use the macro get identical columns, so a change there reaches all of
// them.
const Table kTables[] = {
    {"Customer",
     {{"ListID"}, {"TimeModified", Dt}, {"Name"}, {"FullName"}, {"IsActive", B}, {"CompanyName"},
      {"BillAddress_Addr1"}, {"BillAddress_City"}, {"BillAddress_PostalCode"}, {"Phone"}, {"Email"},
      {"Balance", C}, {"Notes", M}}},
    {"Vendor",
     {{"ListID"}, {"TimeModified", Dt}, {"Name"}, {"IsActive", B}, {"CompanyName"}, {"VendorAddress_Addr1"},
      {"VendorAddress_City"}, {"VendorAddress_PostalCode"}, {"Phone"}, {"Email"}, {"AccountNumber"},
      {"Balance", C}}},
    {"Employee",
     {{"ListID"}, {"TimeModified", Dt}, {"Name"}, {"IsActive", B}, {"FirstName"}, {"LastName"},
      {"EmployeeAddress_Addr1"}, {"EmployeeAddress_City"}, {"EmployeeAddress_PostalCode"}, {"Phone"}, {"Email"},
      {"HiredDate", Dt}}},
    {"ItemInventory",
     {{"ListID"}, {"TimeModified", Dt}, {"Name"}, {"FullName"}, {"IsActive", B}, {"SalesDesc"},
      {"SalesPrice", C}, {"PurchaseDesc"}, {"PurchaseCost", C}, {"QuantityOnHand", D}, {"ReorderPoint", D},
      {"AverageCost", C}, {"IncomeAccountRef_FullName"}}},
    {"ItemNonInventory", {VTRN_QB_SALES_OR_PURCHASE}},
    {"ItemOtherCharge", {VTRN_QB_SALES_OR_PURCHASE}},
    {"ItemService", {VTRN_QB_SALES_OR_PURCHASE}},
    {"ItemPayment",
     {{"ListID"}, {"TimeModified", Dt}, {"Name"}, {"IsActive", B}, {"ItemDesc"}, {"PaymentMethodRef_FullName"}}},
    {"Invoice",
     {{"TxnID"}, {"TimeModified", Dt}, {"TxnNumber", L}, {"CustomerRef_ListID"}, {"CustomerRef_FullName"},
      {"TxnDate", Dt}, {"RefNumber"}, {"BillAddress_Addr1"}, {"BillAddress_City"}, {"BillAddress_PostalCode"},
      {"ShipAddress_Addr1"}, {"ShipAddress_City"}, {"ShipAddress_PostalCode"}, {"PONumber"},
      {"TermsRef_FullName"}, {"DueDate", Dt}, {"ShipDate", Dt}, {"Subtotal", C}, {"SalesTaxPercentage", D},
      {"SalesTaxTotal", C}, {"AppliedAmount", C}, {"BalanceRemaining", C}, {"Memo"}, {"IsPaid", B}}},
    {"CreditMemo",
     {{"TxnID"}, {"TimeModified", Dt}, {"TxnNumber", L}, {"CustomerRef_ListID"}, {"CustomerRef_FullName"},
      {"TxnDate", Dt}, {"RefNumber"}, {"Subtotal", C}, {"SalesTaxTotal", C}, {"TotalAmount", C},
      {"CreditRemaining", C}, {"Memo"}}},
    {"SalesReceipt",
     {{"TxnID"}, {"TimeModified", Dt}, {"TxnNumber", L}, {"CustomerRef_ListID"}, {"CustomerRef_FullName"},
      {"TxnDate", Dt}, {"RefNumber"}, {"CheckNumber"}, {"PaymentMethodRef_FullName"}, {"Subtotal", C},
      {"SalesTaxTotal", C}, {"TotalAmount", C}, {"Memo"}}},
    {"PurchaseOrder",
     {{"TxnID"}, {"TimeModified", Dt}, {"TxnNumber", L}, {"VendorRef_ListID"}, {"VendorRef_FullName"},
      {"TxnDate", Dt}, {"RefNumber"}, {"ExpectedDate", Dt}, {"TotalAmount", C}, {"IsFullyReceived", B},
      {"Memo"}}},
    {"SalesTaxCode", {{"ListID"}, {"TimeModified", Dt}, {"Name"}, {"IsActive", B}, {"IsTaxable", B}, {"Desc"}}},
    {"ItemSalesTax",
     {{"ListID"}, {"TimeModified", Dt}, {"Name"}, {"IsActive", B}, {"ItemDesc"}, {"TaxRate", D},
      {"TaxVendorRef_FullName"}}},
    {"ItemSalesTaxGroup", {{"ListID"}, {"TimeModified", Dt}, {"Name"}, {"IsActive", B}, {"ItemDesc"}}},
    // Lines and groups of the transactions, named without their prefix.
    {"LineItem",
     {{"TxnID"}, {"GroupTxnLineID"}, {"TxnLineID"}, {"ItemRef_ListID"}, {"ItemRef_FullName"}, {"Desc"},
      {"Quantity", D}, {"UnitOfMeasure"}, {"Rate", D}, {"RatePercent", D}, {"Amount", C}, {"ServiceDate", Dt},
      {"SalesTaxCodeRef_FullName"}, {"ClassRef_FullName"}, {"Other1"}, {"Other2"}}},
    {"LineItemGroup",
     {{"TxnID"}, {"GroupTxnLineID"}, {"TxnLineID"}, {"ItemGroupRef_FullName"}, {"Desc"}, {"Quantity", D},
      {"IsPrintItemsInGroup", B}, {"TotalAmount", C}}},
};
#undef VTRN_QB_SALES_OR_PURCHASE
}

// Creates the tables without any rows. Returns true when the whole layout was written; a VbError
// that gets here becomes false with its description in sError. Other kinds of exception pass
// through to the caller.
bool WriteCacheSeed(const QString& sPath, const QString& sCountry, QString& sError)
{
    (void)sCountry;   // both editions share the layout; the table list leaves out the Canadian edition's missing tax tables
    try {
        // The callback captures nothing: the layout comes from kTables alone, and the path is the
        // business of ReplaceDatabase.
        jet::ReplaceDatabase(sPath, [](jet::Database& db) {
            // One transaction spans all the tables. If a CreateTable throws, tx is destroyed
            // without Commit having been called.
            jet::Transaction tx(db);
            for (const Table& t : kTables) {
                QList<jet::FieldDef> fields;
                for (const Col& c : t.cols) {
                    jet::FieldDef f;
                    f.name = QString::fromLatin1(c.name);
                    f.type = c.type;
                    // A Jet text column refuses "" unless this is set, so an element that is
                    // present but empty could not be stored. It is set whatever the type, though
                    // it matters only for Text and Memo.
                    f.allowZeroLength = true;
                    fields.append(f);
                }
                db.CreateTable(QString::fromLatin1(t.name), fields);
            }
            // This table is built by hand, outside kTables. Its type is not set, so both columns
            // take the default type of FieldDef, and the second column copies the first to get the
            // same settings under another name.
            jet::FieldDef object;
            object.name = QStringLiteral("Object");
            object.allowZeroLength = true;
            jet::FieldDef table = object;
            table.name = QStringLiteral("Table");
            db.CreateTable(QStringLiteral("&&&&_Association"), {object, table});
            // Must stay the last step, after the association table, so that the layout is
            // committed as a whole.
            tx.Commit();
        });
        return true;
    } catch (const VbError& e) {
        // sError is written only here; after a success it still holds what the caller had in it.
        sError = e.Description();
        return false;
    }
}

}

#pragma once
// The label stock library, layouts.mdb: named label stocks per Windows locale in the table
// PageLayout (the twelve columns of a label file's page layout, then LCID). Rows of locale 2057
// seed a locale that has none. The file lives in the data folder and is copied on first use from
// the program folder's seed. Family, type and locale select a stock; text compares without case,
// every value is a bound parameter. Storage only: the Page Setup operations of classLayout use it.

#include "platform/jet/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class classLayout;

struct LayoutStockType {
    QString sType;
    QString sDesc;
};

class LayoutLibrary {
public:
    static constexpr int32_t kSeedLCID = 2057;
    static constexpr const char* kFileName = "layouts.mdb";

    // The library of the data folder, copied from the program folder's seed when missing there.
    static QString DefaultPath();
    // Creates an empty library file (the table with its thirteen columns, no row).
    static void Create(const QString& path);
    // The thirteen columns in their order.
    static const QStringList& ColumnNames();

    // Opens the library shared and writable, creating it when the file is missing. A table that
    // lacks columns gets them added (its rows stay). A file that cannot be read raises with a
    // message naming it; the file is left as it is.
    void Open(const QString& path);
    bool IsOpen() const { return m_db.IsOpen(); }
    void Close() { m_db.Close(); }
    QString Path() const { return m_sPath; }
    jet::Database& Db() { return m_db; }

    // Whether the locale has any row.
    bool HasLocale(int32_t lcid);
    // Copies every row of locale 2057 into an empty locale (one transaction); the rows copied.
    // Nothing for 2057 itself or a locale that has rows.
    int SeedLocale(int32_t lcid);
    // The families of a locale in stored order, each once (seeding the locale first).
    QStringList Families(int32_t lcid);
    // The type and description pairs of a family in every locale, in stored order, each once.
    QList<LayoutStockType> Types(const QString& sFamily);
    // The number of rows of a stock in a locale; the first row's twelve values go into `out`
    // when given. A row whose values cannot be used raises (the others stay usable).
    int Find(const QString& sFamily, const QString& sType, int32_t lcid, classLayout* out);
    // The stock's first row in any locale: its locale (-1 for a row without one), 0 when none.
    int32_t FindForSync(const QString& sFamily, const QString& sType, classLayout& out);
    // The row FindForSync finds takes the layout's description and values; its family, type and
    // locale stay. False when there is no such row.
    bool OverwriteFound(const classLayout& layout);
    // The default stock (type "5389") of a locale; false when there is none.
    bool FindDefault(int32_t lcid, classLayout& out);
    // Writes the layout as the stock of the locale: the first row of its family and type is
    // updated, or a row added (an empty locale gets the seed rows first). An empty description is
    // stored (and kept in the layout) as " ".
    // One transaction: a failure leaves the library as it was.
    void Save(classLayout& layout, int32_t lcid);
    // Deletes the stock's rows in every locale; the rows deleted.
    int Delete(const QString& sFamily, const QString& sType);

private:
    void ensureTable();
    QString m_sPath;
    jet::Database m_db;
};

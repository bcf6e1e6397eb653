// The example labels the build writes (build/share/veltrane/Examples): each example's object
// names are its own.

#include "print/ExampleLabels.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {
const QString kExamples = QStringLiteral(VELTRANE_BINARY_DIR "/share/veltrane/Examples");

// The rows of a query on a label file, their columns joined by '|'.
QStringList query(const QString& lab, const char* sql)
{
    QStringList rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(lab).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                QStringList cols;
                for (int i = 0; i < sqlite3_column_count(st); ++i)
                    cols << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
                rows << cols.join(u'|');
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

}

TEST(ShippedExamples, ObjectNamesAreUniqueInEachExample)
{
    for (const ExampleLabels::Example& e : ExampleLabels::All()) {
        SCOPED_TRACE(e.fileName.toStdString());
        const QStringList names = query(kExamples + u'/' + e.fileName, "SELECT sName FROM AtomBucket");
        ASSERT_FALSE(names.isEmpty());
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << names.join(' ').toStdString();
    }
}

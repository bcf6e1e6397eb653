#pragma once
// The readers of the user's file formats, each staging tables into the
// in-memory SQLite database of a staged source:
// - dBASE (.dbf) files of a folder, each a table named by its file name
//   without the extension (shapelib);
// - Paradox (.db) files of a folder, named the same way (pxlib);
// - the worksheets of an Excel workbook (.xls), named "Sheet1$"; the first
//   row holds the column names (freexl);
// - the user tables of an Access database (.mdb, .accdb) (mdbtools).
// Damaged or foreign files fail with 3343 and change nothing.

#include "platform/source/SqliteSource.h"

namespace source {

StagedReader DbfReader(const QString& folder);
StagedReader ParadoxReader(const QString& folder);
StagedReader XlsReader(const QString& path);
StagedReader MdbReader(const QString& path);

// Checks that a workbook or an Access file opens at all (3343 otherwise), so
// that a damaged file is reported when the source is opened.
void CheckXls(const QString& path);
void CheckMdb(const QString& path);

}

#pragma once
// The checks an .xls file passes before the Excel library reads it. The library trusts the
// compound file's directory, sector chains and the workbook's record and string lengths, and
// allocates every sheet's cells from the sheet's claimed dimensions; here they are checked
// against the bytes the file holds.

#include <QByteArray>
#include <QString>

namespace source {

// Checks a whole .xls file held in bytes: the compound file's header, sector size, FAT, DIFAT
// and directory (names, types, chains), the workbook stream's size and sector chain, and the
// workbook's records (lengths, the strings of sheet names, formats, labels and the shared string
// table, shared-string indexes, multiple-cell records). A sheet whose dimensions claim more rows
// or columns than its cells reach has them cut to its cells, in bytes. Empty when the file may
// be handed to the library, else why not. bytes is padded to whole sectors. cells, when given,
// receives how many cells the sheets span after the cut (the library holds that many).
QString CheckXlsBytes(QByteArray& bytes, qint64* cells = nullptr);

}

#pragma once
// Reader of the text catalogue's data file (text/resources/PtResource.txt).
//
// One entry a line: an identifier, one blank and the text between double quotes.
//     ID_BTN_CANCEL "&Cancel"
// Inside the quotes: \" a double quote, \\ a backslash, \r, \n and \t the control
// characters; every other byte is the text itself (UTF-8). Empty lines and lines
// starting with # are ignored. Identifiers are letters, digits and "_" after "ID_",
// and unique without regard to case.

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace PtResourceFile {

struct Entry
{
    QByteArrayView name; // a view into the parsed data
    QString text;
    int line = 0;
};

struct Result
{
    QList<Entry> entries;
    QString error; // empty when the whole file was read; otherwise "line n: what is wrong"
};

// Reads every entry of data. Stops at the first fault and names its line.
Result Parse(QByteArrayView data);

// The form in which a text is written between the quotes (the inverse of Parse).
QByteArray Escape(const QString& text);

} // namespace PtResourceFile

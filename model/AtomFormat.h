#pragma once
// Format masks of text and barcode objects: a plain format string with at
// most one bracketed text operation ([LEFT:n], [RIGHT:n], [MID:s,n], [LTRIM],
// [RTRIM], [TRIM]). An operation written in front of the format string acts
// before formatting; written anywhere else it acts on the formatted value.
//
// Nothing here reports: a mask that cannot be parsed or an operation that
// fails leaves the value as it was.

#include <QString>
#include <cstdint>

namespace AtomFormat {

// A mask split into its parts.
struct ParsedMask {
    QString plain;          // the mask without its bracketed part
    QString opName;         // the bracket text up to the first ":" (e.g. "LEFT")
    int16_t first = 0;      // count of LEFT and RIGHT, start of MID
    int16_t second = 0;     // length of MID
    bool after = true;      // False when the mask begins with "[" (acts before formatting)
};

// The bracket tokenizer: TakeToken with a new text replaces the pending text;
// every call returns the text before the delimiter and keeps the rest.
class TokenReader {
public:
    QString TakeToken(const QString& sNew, const QString& sDelim);

private:
    QString m_sPending;
};

ParsedMask ParseFormatOperation(const QString& sMask);
// The operated value; the value unchanged when the operation cannot apply.
QString ApplyFormatOperation(const QString& sValue, const QString& sOpName, int16_t nFirst, int16_t nSecond);
// The operation of the mask when it acts before (pre) or after (post) formatting.
QString ApplyPreFormatOperation(const QString& sValue, const QString& sMask);
QString ApplyPostFormatOperation(const QString& sValue, const QString& sMask);
// The plain mask of a mask.
QString PlainFormat(const QString& sMask);
// Whether the formatter can read a plain mask: every quoted literal closed,
// every escape followed by the character it escapes.
bool PlainMaskParses(const QString& sPlainMask);
// The value formatted with a plain mask (a text that reads as a number is
// formatted as that number); the value itself when the mask is empty or
// cannot be parsed.
QString FormatWithPlainMask(const QString& sValue, const QString& sPlainMask);
// The pre-format step followed by the plain mask: what masking a value means.
QString MaskValue(const QString& sValue, const QString& sMask);
// The Source dialog's format test: pre-format step, plain mask (when not
// blank), post-format step. Any failure returns what has been reached.
QString GetSampleTestFormat(const QString& sInput, const QString& sMask);

}

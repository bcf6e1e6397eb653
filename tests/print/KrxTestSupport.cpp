/*
 * Turns the bytes a driver wrote into a list of commands that tests can compare, and sends the
 * driver's output to a file they can read. Parse walks the stream by byte offset, taking a counted
 * data block or a CR LF line at each step, and stops at the first thing outside the grammar.
 * Masked then flattens the list to text without the block lengths. ToFile has to come before the
 * document is opened, and FileSizeAfterFlush marks where the header ends.
 */
#include "KrxTestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace krxtest {

namespace {
// The command lines a KRX stream may hold.
bool knownLine(const QString& l)
{
    // Anchored at both ends, so trailing text fails a line; the empty first alternative lets a
    // blank line through.
    static const QRegularExpression re(QString::fromLatin1(
        R"(^(|SIZE [ -][\d.]+,[ -][\d.]+|DENSITY [ -]\d+|SPEED [ -]\d+|DIRECTION [ -]\d+|KILL "[^"]*"|CLS |PRINT \d+,1|)"
        R"(BAR \d+,\d+,\d+,\d+|BOX \d+,\d+,\d+,\d+,\d+|)"
        R"(DEVEZOR \d+,\d+,"[^"]*",\d+,[01],(0|90|180|270),\d+,\d+,"[^"]*"|)"
        R"(PDF417 \d+,\d+,\d+,\d+,(0|90|180|270),(E\d+,)?T[01],"[^"]*"|)"
        R"(DMATRIX \d+,\d+,\d+,\d+,"[^"]*"|)"
        R"(MAXICODE \d+,\d+,\d,([^,"]*,[^,"]*,[^"]*,)?"[^"]*"|)"
        R"(TEXT \d+,\d+,"ROMAN.TTF",(0|90|180|270)?,1,\d+,"[^"]*"|)"
        R"(PUTPCX  ?\d+,\d+,"ID\d+"|EOP)$)"));
    return re.match(l).hasMatch();
}
}

bool Parse(const QByteArray& s, QList<Cmd>& out, QString* why)
{
    out.clear();
    static const QRegularExpression download(QString::fromLatin1(R"re(^DOWNLOAD "(ID\d+)",(\d+),)re"));
    qsizetype i = 0;
    while (i < s.size()) {
        Cmd c;
        const QString rest = QString::fromLatin1(s.mid(i, 40));
        const QRegularExpressionMatch m = download.match(rest);
        if (m.hasMatch()) {
            const qsizetype n = m.captured(2).toLongLong();
            const qsizetype start = i + m.capturedLength(0);
            // The trailer is 7 bytes: LF CR, then EOP CR LF. With start 20 and n 100 it fills
            // bytes 120 to 126, so the stream must hold at least 127.
            if (start + n + 2 + 5 > s.size() || s.mid(start + n, 7) != QByteArray("\n\rEOP\r\n")) {
                *why = QStringLiteral("a broken DOWNLOAD block: ") + m.captured(0);
                return false;
            }
            c.line = m.captured(0);
            c.data = s.mid(start, n);
            out << c << Cmd{QStringLiteral("EOP"), {}};
            i = start + n + 7;
            continue;
        }
        const qsizetype end = s.indexOf("\r\n", i);
        if (end < 0) {
            *why = QStringLiteral("a line without CR LF at byte %1").arg(i);
            return false;
        }
        c.line = QString::fromLatin1(s.mid(i, end - i));
        if (!knownLine(c.line)) {
            *why = QStringLiteral("an unknown command: ") + c.line;
            return false;
        }
        i = end + 2;
        out << c;
    }
    return true;
}

QStringList Masked(const QList<Cmd>& cmds)
{
    QStringList l;
    for (const Cmd& c : cmds) {
        if (c.line.startsWith(QLatin1String("DOWNLOAD ")))
            l << c.line.section(QLatin1Char(','), 0, 0) + QStringLiteral(",#,");
        else
            l << c.line;
    }
    return l;
}

Fixture::Fixture(const QString& sPort)
    : DriverFixture(classKRX::kClassID, [] { classKRX::Register(); }, sPort, QStringLiteral("KRX Test"))
{
    m_sOutName = QStringLiteral("out.krx");
    krx = dynamic_cast<classKRX*>(driver);
    EXPECT_NE(krx, nullptr);
}

QString Fixture::ToFile()
{
    krx->SetNWP_Dest(3);
    krx->SetNWP_File(OutputFile());
    return OutputFile();
}

qsizetype Fixture::FileSizeAfterFlush()
{
    // Bytes still buffered would be missing from the size, and header lines would then leak into
    // the result of Lines.
    krx->KRX_Flush();
    return QFile(OutputFile()).size();
}

}

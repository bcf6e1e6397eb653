/*
 * Turns the bytes an EPL2 print job writes into commands the tests can compare, and sets up the
 * driver that writes them. Parse cuts the raw stream into Cmd entries, and Masked reduces those to
 * text lines that stay equal when a graphic's size changes. The Fixture constructor keeps the
 * driver built by DriverFixture as a classEPL, and ToFile points it at the output file, so it
 * comes before the print whose bytes are read.
 */
#include "EplTestSupport.h"

#include "core/ProgramObjects.h"
#include "model/classAtom.h"
#include "platform/DeviceContext.h"
#include "platform/Pcx.h"
#include "print/PrintingSetup.h"
#include "printers/classNWPPBagList.h"

#include <QFile>
#include <gtest/gtest.h>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace epltest {

bool Parse(const QByteArray& s, QList<Cmd>& out, QString* why)
{
    out.clear();
    qsizetype i = 0;
    while (i < s.size()) {
        const qsizetype end = s.indexOf("\r\n", i);
        if (end < 0) {
            *why = QStringLiteral("a line without CR LF at byte %1").arg(i);
            return false;
        }
        Cmd c;
        c.line = QString::fromLatin1(s.mid(i, end - i));
        i = end + 2;
        // Binary graphic data may itself contain CR LF, so a GM block is skipped by its byte count
        // and not searched for a line end. The closing LF CR confirms that the count was right.
        if (c.line.startsWith(QLatin1String("GM\""))) {
            const qsizetype q = c.line.indexOf(QLatin1Char('"'), 3);
            bool ok = false;
            const qsizetype n = q > 0 ? c.line.mid(q + 1).toLongLong(&ok) : -1;
            if (!ok || n < 0 || i + n + 2 > s.size() || s.mid(i + n, 2) != QByteArray("\n\r")) {
                *why = QStringLiteral("a broken GM block: ") + c.line;
                return false;
            }
            c.data = s.mid(i, n);
            i += n + 2;
        }
        out << c;
    }
    return true;
}

QStringList Masked(const QList<Cmd>& cmds)
{
    QStringList l;
    for (const Cmd& c : cmds) {
        if (c.line.startsWith(QLatin1String("GM\""))) {
            const qsizetype q = c.line.indexOf(QLatin1Char('"'), 3);
            // The closing quote is kept: GM"A"512 becomes GM"A"#.
            l << c.line.left(q + 1) + QLatin1Char('#');
        } else {
            l << c.line;
        }
    }
    return l;
}

Fixture::Fixture(const QString& sPort)
    : DriverFixture(2, [] { EplDriver::Register(); }, sPort, QStringLiteral("EPL Test"))
{
    m_sOutName = QStringLiteral("out.epl");
    epl = dynamic_cast<classEPL*>(driver);
    EXPECT_NE(epl, nullptr);
}

QString Fixture::ToFile()
{
    epl->SetNWP_Dest(3);
    epl->SetNWP_File(OutputFile());
    return OutputFile();
}

}

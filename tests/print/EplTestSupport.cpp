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
            l << c.line.left(q + 1) + QLatin1Char('#');
        } else {
            l << c.line;
        }
    }
    return l;
}

bool HavePcxtoppm() { return !QStandardPaths::findExecutable(QStringLiteral("pcxtoppm")).isEmpty(); }

QImage DecodePcx(const QByteArray& pcx)
{
    QProcess p;
    p.start(QStringLiteral("pcxtoppm"), {});
    if (!p.waitForStarted())
        return {};
    p.write(pcx);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QImage img;
    img.loadFromData(p.readAllStandardOutput(), "PPM");
    return img;
}

std::shared_ptr<classAtom> Make(int16_t nKind, float x1, float y1, float x2, float y2)
{
    auto a = std::make_shared<classAtom>();
    a->AtomSetUp(nKind, x1, y1, x2, y2, false);
    return a;
}

void Set(classAtom& a, const char* member, const QString& value)
{
    const AtomMemberInfo* m = classAtom::FindMember(member);
    ASSERT_NE(m, nullptr) << member;
    a.StoreMemberText(*m, value);
}

std::shared_ptr<classAtom> Barcode(int16_t nSym, float x1, float y1, float x2, float y2, const QString& value)
{
    auto a = Make(AtomKind::Devezor, x1, y1, x2, y2);
    Set(*a, "m_nBcSym", QString::number(nSym));
    Set(*a, "m_nBcCapAlign", QStringLiteral("0"));
    Set(*a, "m_sSValue", value);
    return a;
}

Fixture::Fixture(const QString& sPort)
{
    ProgramObjects::Objects& o = ProgramObjects::All();
    auto mem = std::make_shared<classNWPPBagList>();
    mem->SetUseHardDisk(false);
    o.g_PBagListMem.object = mem;
    o.g_PBagList.object = std::make_shared<classNWPPBagList>();
    EplDriver::Register();
    classPrinterMDI::AppOptions() = PrinterAppOptions{};
    classPrinterMDI::SetAtomDrawer(PrintingSetup::DrawOnCanvas);
    printer = std::make_unique<classPrinterMDI>();
    classPrinterMDI src;
    src.SetPrinterName(QStringLiteral("EPL Test"));
    src.SetPrinterLoc(sPort);
    src.SetPType(kPRN_NWP);
    src.SetNWPClassID(2);
    printer->EquateMeTo(src);
    epl = dynamic_cast<classEPL*>(printer->ActiveSlave());
    EXPECT_NE(epl, nullptr);
}

Fixture::~Fixture()
{
    printer.reset();
    classPrinterMDI::SetAtomDrawer({});
    classPrinterMDI::SetCopiesRule({});
    ThermalDrivers::Register(classEPL::kClassID, {});
    ProgramObjects::Objects& o = ProgramObjects::All();
    o.g_PBagList.object.reset();
    o.g_PBagListMem.object.reset();
}

QString Fixture::ToFile()
{
    epl->SetNWP_Dest(3);
    epl->SetNWP_File(OutputFile());
    return OutputFile();
}

int16_t Fixture::Print(int nSheets, int16_t nCopies, int16_t nBlanks)
{
    classPrinterMDI::SetCopiesRule([nCopies](int16_t, int16_t) { return nCopies; });
    classPrinterMDI& p = *printer;
    p.PrintJob_Begin();
    int16_t rc = p.PrimeThisPage(2, 0, 1, false);
    for (int sheet = 0; rc == 0 && sheet < nSheets; ++sheet) {
        if (sheet > 0)
            rc = p.PrimeThisPage(2, 0, 2, false);
        p.SetLabelOrigin(0, 0);
        bool ignore = false;
        if (rc == 0)
            rc = p.PrintJob_DrawLabel(bucket, 96, true, ignore, nullptr);
        if (rc == 0)
            rc = p.PrintJob_PageIsDone();
    }
    p.SetNWBlankCounter(nBlanks);
    if (rc == 0)
        rc = p.End_Doc(true);
    else
        p.Kill_Doc();
    p.PrintJob_End();
    return rc;
}

QByteArray Fixture::FileBytes() const
{
    QFile f(OutputFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}

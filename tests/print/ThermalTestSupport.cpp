#include "ThermalTestSupport.h"

#include "core/ProgramObjects.h"
#include "print/PrintingSetup.h"
#include "printers/classNWPPBagList.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace thermaltest {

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

DriverFixture::DriverFixture(int16_t nLanguage, const std::function<void()>& registerDriver, const QString& sPort,
                             const QString& sPrinterName)
    : nClassID(nLanguage)
{
    ProgramObjects::Objects& o = ProgramObjects::All();
    auto mem = std::make_shared<classNWPPBagList>();
    mem->SetUseHardDisk(false);
    o.g_PBagListMem.object = mem;
    o.g_PBagList.object = std::make_shared<classNWPPBagList>();
    registerDriver();
    classPrinterMDI::AppOptions() = PrinterAppOptions{};
    classPrinterMDI::SetAtomDrawer(PrintingSetup::DrawOnCanvas);
    printer = std::make_unique<classPrinterMDI>();
    classPrinterMDI src;
    src.SetPrinterName(sPrinterName);
    src.SetPrinterLoc(sPort);
    src.SetPType(kPRN_NWP);
    src.SetNWPClassID(nLanguage);
    printer->EquateMeTo(src);
    driver = printer->ActiveSlave();
    EXPECT_NE(driver, nullptr);
}

DriverFixture::~DriverFixture()
{
    printer.reset();
    classPrinterMDI::SetAtomDrawer({});
    classPrinterMDI::SetCopiesRule({});
    ThermalDrivers::Register(nClassID, {});
    ProgramObjects::Objects& o = ProgramObjects::All();
    o.g_PBagList.object.reset();
    o.g_PBagListMem.object.reset();
}

int16_t DriverFixture::Print(int nSheets, int16_t nCopies, int16_t nBlanks)
{
    classPrinterMDI::SetCopiesRule([nCopies](int16_t, int16_t) { return nCopies; });
    return PrintSheets(*printer, nSheets, nBlanks, &bucket, true);
}

QByteArray DriverFixture::FileBytes() const
{
    QFile f(OutputFile(m_sOutName));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}

#pragma once
// The KRX driver's tests: the real driver on a printer object, and a strict
// reader of KRX streams written from the command grammar (apart from the
// driver): CR LF lines of known keywords, and DOWNLOAD blocks of exactly
// their byte count followed by LF, CR and EOP.

#include "ThermalTestSupport.h"

#include "printers/krx/classKRX.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace krxtest {

using thermaltest::Barcode;
using thermaltest::DecodePcx;
using thermaltest::ExpectGolden;
using thermaltest::NameGraphics;
using thermaltest::HavePcxtoppm;
using thermaltest::Make;
using thermaltest::Set;
using thermaltest::SetBars;

// One command: a line, or a DOWNLOAD with its data block.
struct Cmd {
    QString line;
    QByteArray data;   // DOWNLOAD only
};

// Splits a stream into commands; false with a reason when it breaks the grammar.
bool Parse(const QByteArray& stream, QList<Cmd>& out, QString* why);
// The lines with each DOWNLOAD length replaced by '#'.
QStringList Masked(const QList<Cmd>& cmds);

struct Fixture : thermaltest::DriverFixture {
    classKRX* krx = nullptr;
    explicit Fixture(const QString& sPort = QStringLiteral("COM1:"));
    // Sends the output to a file in the test's folder.
    QString ToFile();
    QString OutputFile() const { return home.Path(QStringLiteral("out.krx")); }
    // The lines a step writes into an open document (without the header).
    template <class F>
    QStringList Lines(F&& step)
    {
        ToFile();
        if (krx->StartDoc() != 0)
            return {QStringLiteral("<no document>")};
        const qsizetype header = FileSizeAfterFlush();
        step();
        krx->PrintJob_End();
        QList<Cmd> cmds;
        QString why;
        if (!Parse(FileBytes().mid(header), cmds, &why))
            return {QStringLiteral("<") + why + QStringLiteral(">")};
        return Masked(cmds);
    }
    qsizetype FileSizeAfterFlush();
};

}

#pragma once
// The EPL2 driver's tests: a printer object driving the real driver with
// bags of its own, label objects made in code, a job run as the print loops
// run it, and a strict reader of the EPL2 stream (command lines and the
// binary blocks of GM).

#include "ThermalTestSupport.h"

#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "printers/epl/classEPL.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace epltest {

// One command of a stream: a line, or a GM line with its data block.
struct Cmd {
    QString line;
    QByteArray data;   // GM only
};

// Splits a stream into commands; false with a reason when the stream breaks
// the grammar (a line without CR LF, a GM block shorter than its count or not
// followed by LF CR).
bool Parse(const QByteArray& stream, QList<Cmd>& out, QString* why);
// The lines with each GM size replaced by '#'.
QStringList Masked(const QList<Cmd>& cmds);
using thermaltest::Barcode;
using thermaltest::DecodePcx;
using thermaltest::ExpectGolden;
using thermaltest::NameGraphics;
using thermaltest::HavePcxtoppm;
using thermaltest::Make;
using thermaltest::Set;
using thermaltest::SetBars;

struct Fixture : thermaltest::DriverFixture {
    classEPL* epl = nullptr;

    // An EPL2 printer on a port, with its bags in the test's folder.
    explicit Fixture(const QString& sPort = QStringLiteral("COM1:"));
    // Sends the output to a file in the test's folder.
    QString ToFile();
    QString OutputFile() const { return home.Path(QStringLiteral("out.epl")); }
};

}

#pragma once
// The EPL2 driver's tests: a printer object driving the real driver with
// bags of its own, label objects made in code, a job run as the print loops
// run it, and a strict reader of the EPL2 stream (command lines and the
// binary blocks of GM).

#include "PrintTestDoc.h"
#include "PrintTestSupport.h"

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
// Decodes PCX bytes with netpbm's pcxtoppm (empty image when it fails or is missing).
QImage DecodePcx(const QByteArray& pcx);
bool HavePcxtoppm();

// A label object of a kind at a place (inches).
std::shared_ptr<classAtom> Make(int16_t nKind, float x1, float y1, float x2, float y2);
void Set(classAtom& a, const char* member, const QString& value);
std::shared_ptr<classAtom> Barcode(int16_t nSym, float x1, float y1, float x2, float y2, const QString& value);

struct Fixture {
    TempHome home;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    printtest::CurrentDoc doc;
    FakeCatalogue catalogue;
    std::unique_ptr<classPrinterMDI> printer;
    classEPL* epl = nullptr;
    classAtomCol bucket;

    // An EPL2 printer on a port, with its bags in the test's folder.
    explicit Fixture(const QString& sPort = QStringLiteral("COM1:"));
    ~Fixture();
    // Sends the output to a file in the test's folder.
    QString ToFile();
    void Add(const std::shared_ptr<classAtom>& a) { bucket.AddAtom(a); }
    // Runs a job of nSheets sheets of one label, each label nCopies copies.
    int16_t Print(int nSheets, int16_t nCopies = 1, int16_t nBlanks = 0);
    QByteArray FileBytes() const;
    QString OutputFile() const { return home.Path(QStringLiteral("out.epl")); }
};

}

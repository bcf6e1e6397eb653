#pragma once
// What the tests of the thermal-language drivers share: a printer object
// driving the real driver of a language with bags of its own, label objects
// made in code, a job run as the print loops run it, and netpbm's PCX reader.

#include "PrintTestDoc.h"
#include "PrintTestSupport.h"

#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace thermaltest {

// Decodes PCX bytes with netpbm's pcxtoppm (empty image when it fails or is missing).
QImage DecodePcx(const QByteArray& pcx);
bool HavePcxtoppm();

// A label object of a kind at a place (inches).
std::shared_ptr<classAtom> Make(int16_t nKind, float x1, float y1, float x2, float y2);
void Set(classAtom& a, const char* member, const QString& value);
std::shared_ptr<classAtom> Barcode(int16_t nSym, float x1, float y1, float x2, float y2, const QString& value);

struct DriverFixture {
    TempHome home;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    printtest::CurrentDoc doc;
    FakeCatalogue catalogue;
    std::unique_ptr<classPrinterMDI> printer;
    IThermalDriver* driver = nullptr;
    int16_t nClassID;
    classAtomCol bucket;

    // A printer of the language on a port, with its bags in the test's folder;
    // registerDriver registers the language's driver.
    DriverFixture(int16_t nLanguage, const std::function<void()>& registerDriver, const QString& sPort,
                  const QString& sPrinterName);
    ~DriverFixture();
    void Add(const std::shared_ptr<classAtom>& a) { bucket.AddAtom(a); }
    // Runs a job of nSheets sheets of one label, each label nCopies copies.
    int16_t Print(int nSheets, int16_t nCopies = 1, int16_t nBlanks = 0);
    QByteArray FileBytes() const;
    QString OutputFile(const QString& sName) const { return home.Path(sName); }
    QString m_sOutName;
};

}

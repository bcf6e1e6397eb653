#pragma once
// What the tests of the thermal-language drivers share: a printer object
// driving the real driver of a language with bags of its own, label objects
// made in code, a job run as the print loops run it, and netpbm's PCX reader.

#include "PrintTestDoc.h"
#include "PrintTestSupport.h"
#include "ScriptedPrintServices.h"

#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"

class classTrace;

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

namespace thermaltest {

// Decodes PCX bytes with netpbm's pcxtoppm (empty image when it fails or is missing).
QImage DecodePcx(const QByteArray& pcx);
// Whether pcxtoppm is installed; under CI=true its absence also fails the test.
bool HavePcxtoppm();

// The program's trace log on, in a folder of its own, for the fixture's life.
class TraceOn {
public:
    TraceOn();
    ~TraceOn();
    TraceOn(const TraceOn&) = delete;
    TraceOn& operator=(const TraceOn&) = delete;
    // Stops the log; its lines that hold one of the texts, in the order
    // written, each given as the first of the texts it holds.
    QStringList Steps(const QStringList& texts);
    // Stops the log; its lines, without their time stamps.
    QStringList Lines();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<classTrace> m_trace;
    classTrace* m_before = nullptr;
};

// A label object of a kind at a place (inches).
std::shared_ptr<classAtom> Make(int16_t nKind, float x1, float y1, float x2, float y2);
void Set(classAtom& a, const char* member, const QString& value);
std::shared_ptr<classAtom> Barcode(int16_t nSym, float x1, float y1, float x2, float y2, const QString& value);
// A text object with a fixed value, or with a serial number counting from 0 by 1 up to nTo.
std::shared_ptr<classAtom> Text(const QString& sValue, float x1, float y1, float x2, float y2);
std::shared_ptr<classAtom> Serial(int32_t nTo, float x1, float y1, float x2, float y2);
// A picture object of a file, stretched to its box, the file linked.
std::shared_ptr<classAtom> Picture(const QString& sFile, float x1, float y1, float x2, float y2);
// A barcode's bar width and height (inches) and, when given, its
// wide-to-narrow ratio (tenths).
void SetBars(classAtom& a, const char* sWidth, const char* sHeight, const char* sRatio = nullptr);
// The printer error codes' text the drivers show, under the language's name.
std::string ErrorDescriptions(const char* sLang);

// Graphic names ("ID" and the object's number, which varies with the run)
// written as the objects' names.
void NameGraphics(QStringList& lines, const classAtomCol& bucket);
// Compares the lines with a golden file (written from them first when
// VELTRANE_WRITE_GOLDEN is set); bIgnoreBlank: blank lines do not count.
void ExpectGolden(const QStringList& lines, const QString& sPath, bool bIgnoreBlank);

struct DriverFixture {
    TempHome home;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    printtest::CurrentDoc doc;
    FakeCatalogue catalogue;
    ScriptedPrintServices print;
    std::unique_ptr<classPrinterMDI> printer;
    IThermalDriver* driver = nullptr;
    int16_t nClassID;
    classAtomCol bucket;

    // A printer of the language on a port, with its bags in the test's folder;
    // registerDriver registers the language's driver.
    DriverFixture(int16_t nLanguage, const std::function<void()>& registerDriver, const QString& sPort,
                  const QString& sPrinterName);
    // Languages' fixtures derive from it and are owned through this type.
    virtual ~DriverFixture();
    void Add(const std::shared_ptr<classAtom>& a) { bucket.AddAtom(a); }
    // Parts of the every-kind label: a fixed text and a serial number side by
    // side at the top; a MaxiCode in mode 2 with its three carrier fields; a
    // picture of a black bar from a file in the test's folder.
    std::pair<std::shared_ptr<classAtom>, std::shared_ptr<classAtom>> AddTexts();
    std::shared_ptr<classAtom> AddMaxiCode();
    std::shared_ptr<classAtom> AddLogo();
    // Runs a job of nSheets sheets of one label, each label nCopies copies.
    int16_t Print(int nSheets, int16_t nCopies = 1, int16_t nBlanks = 0);
    QByteArray FileBytes() const;
    // The printer's port becomes a new raw queue of the test scheduler on the
    // device URI (removed with the fixture), which the catalogue spools to.
    void SpoolThroughRawQueue(const QString& sUri, const QString& sPrefix);
    TestCups::RawQueues queues;
    QString OutputFile(const QString& sName) const { return home.Path(sName); }
    QString m_sOutName;
};

}

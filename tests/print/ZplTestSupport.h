#pragma once
// The ZPL II driver under test: a printer object holding it, an in-memory
// property bag, label objects made from member texts, and a reader of ~DG
// graphics written from the ZPL II compression table (apart from the driver).

#include "PrintTestSupport.h"
#include "PrintTestDoc.h"

#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "printers/classNWPPBagList.h"
#include "printers/zpl/classZPL.h"

#include <QImage>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <gtest/gtest.h>

// Lists of pieces compared as text, one piece a line.
#define EXPECT_PIECES(got, want) \
    EXPECT_EQ(QStringList(got).join(QLatin1Char('\n')).toStdString(), QStringList(want).join(QLatin1Char('\n')).toStdString())

namespace zpltest {

// One ~DG graphic of a stream: its name, bytes per row and the picture
// (black where a bit is 1), or an error text.
struct Graphic {
    QString name;
    int total = 0, bytesPerRow = 0;
    QImage image;
    QString error;
};
// Every ~DG download in the pieces of a stream (one piece a line).
QMap<QString, Graphic> ReadGraphics(const QStringList& pieces);
// One compressed graphic's rows into a picture.
Graphic DecodeRows(const QString& name, int total, int bytesPerRow, const QStringList& rows);

// Sets a stored member of an object from its text.
void Set(classAtom& a, const char* member, const QString& value);

struct Zpl : ::testing::Test {
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    printtest::CurrentDoc doc;
    QTemporaryDir tmp;
    // The program's property bag while the test runs, in memory.
    std::shared_ptr<classNWPPBagList> bag = std::make_shared<classNWPPBagList>();
    classPrinterMDI printer;
    classZPL drv;
    std::unique_ptr<classAtomCol> label = std::make_unique<classAtomCol>();
    void NewLabel() { label = std::make_unique<classAtomCol>(); }

    void SetUp() override;
    void TearDown() override;
    QString OutFile() const { return tmp.path() + QStringLiteral("/out.zpl"); }
    // An object of a kind from (x1, y1) to (x2, y2) inches, numbered nID, added to the label.
    classAtom& Add(int16_t kind, float x1, float y1, float x2, float y2, const QString& name, int16_t nID = 0);
    // A barcode of a symbology with a static value.
    classAtom& AddBarcode(int16_t sym, const QString& value, float x, float y, float w, float h, int16_t nID = 0);
    // Writes labels (each DrawCustom'd nLabels times, the first flagged first) into the file and
    // returns its pieces, one a line.
    QStringList Job(int nLabels = 1, bool bFirst = true);
    // The pieces of one label without the job's header and end.
    QStringList Fields(bool bFirst = true);
    QStringList ReadPieces() const;
};

}

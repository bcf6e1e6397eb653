#pragma once
// A small interpreter of the commands our EPL2, ZPL II and KRX drivers emit:
// where each drawing command puts ink on the label, in printer dots.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

namespace thermaltest {

// One drawing command's box (dots, label origin top left), what kind of
// command drew it and, for a barcode, its turn (0..3 quarter turns clockwise).
struct PlacedBox {
    QString command;
    QRect box;
    int turns = 0;
};

// What a stream draws, or an error text when a command is not one of ours or
// breaks its grammar.
struct StreamBoxes {
    QList<PlacedBox> boxes;
    QString error;
    QRect United() const;
};

// Code 128 modules of a value in subset B: start, data, check, stop.
int Code128BModules(int nChars);

// Linear barcodes are measured as Code 128 subset B values (the only linear
// symbology the placement check prints); 2D symbols by the area the stream
// states; graphics by where their decoded pictures are black (PCX through
// pcxtoppm, ~DG by its compression table).
StreamBoxes ReadEpl2(const QByteArray& stream);
StreamBoxes ReadKrx(const QByteArray& stream);
StreamBoxes ReadZpl(const QByteArray& stream);

}

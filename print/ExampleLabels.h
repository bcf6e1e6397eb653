#pragma once
// The example labels the program ships in its Examples folder: label files of the built kinds
// (text, serial numbers, dates, 1D and 2D barcodes, shapes, an embedded picture), written with
// the program's own label document code, the metadata file that lists them, and a JPEG
// thumbnail of each, drawn from the label file as written.

#include <QImage>
#include <QString>
#include <QStringList>

namespace ExampleLabels {
struct Example {
    QString fileName;      // "Shipping.lab"
    QString description;
};
// The examples, in the order the metadata file lists them.
const QList<Example>& All();

// Writes every example, its thumbnail and ExampleLabelsMetadata.idm into the folder. An empty
// text when done, else what failed.
QString WriteAll(const QString& sFolder);

// Reads a label file and draws its objects on one white label of its size at dpi dots per inch
// (a grey outline marks the label's edge). An empty text when done, else why not.
QString DrawLabelFile(const QString& sPath, int dpi, QImage& out);
// Reads a label file into a document of its own (no window): an empty text when it opened.
QString CheckLabelFile(const QString& sPath);
}

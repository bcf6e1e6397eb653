#pragma once
// The choose-layout question: two page layouts of one family and type side by side, the
// differing rows in bold; the answer is 1 for the first, 2 for the second (print's windows);
// without a window the first layout is taken.

#include <QList>
#include <QString>
#include <cstdint>

class classLayout;

namespace modChooseLayout {

// One of the twelve rows: its caption and the value of each column.
struct Row {
    QString sCaption;
    QString sValue[2];
    bool bBold = false;
};

// The explanation across the top of the window.
QString DirectiveText(const classLayout& objOne, int16_t nMode);
// The twelve rows, measures in the current document's unit.
QList<Row> Rows(const classLayout& objOne, const classLayout& objTwo);

int16_t ChooseLayout(const classLayout& objOne, const QString& sOne, const classLayout& objTwo, const QString& sTwo,
                     int16_t nMode);
}

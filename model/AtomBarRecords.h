#pragma once
// The records a barcode object hands to the barcode drawing library, with
// the Windows-1252 bytes their text fields point into. Bind() points the
// record's texts at the bytes; call it after the bytes change and before the
// record is used.

#include "barpaint/barpaint32.h"

#include <QByteArray>

struct AtomBarRecords {
    BarDrawRecord rec{};
    BarPdfInfo pdf{};
    BarMaxiInfo maxi{};
    BarDmOption dataMatrix{};
    BarBearerInfo bearer{};
    BarResolution optionPair{0, 0};

    QByteArray value;
    QByteArray caption;
    QByteArray fontName;
    QByteArray postalCode;
    QByteArray countryCode;
    QByteArray serviceClass;

    void Bind()
    {
        rec.sData = value.constData();
        rec.sCaption = caption.constData();
        rec.sFontName = fontName.constData();
        maxi.sPostalCode = postalCode.constData();
        maxi.sCountryCode = countryCode.constData();
        maxi.sServiceClass = serviceClass.constData();
    }
};

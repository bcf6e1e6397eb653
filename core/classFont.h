#pragma once
// The barcode fonts the program brings (GLIXOA.DLL, GLIXOB.DLL, GLIXMR.DLL in the program
// folder): made available to this process only while it runs (application fonts), and taken
// away again at the end. A font file that is missing or not a font is traced and left out.

#include <QList>
#include <QString>
#include <cstdint>

class classFont {
public:
    // The barcode font files, in the order start-up adds them.
    static const QStringList& BarcodeFontFiles();

    // fontFolder: where the font files lie (empty: the program folder).
    explicit classFont(const QString& fontFolder = {});
    ~classFont();
    classFont(const classFont&) = delete;
    classFont& operator=(const classFont&) = delete;

    // Registers a font file (name without folder); the number of font families it added, 0
    // when none (traced).
    int16_t AddFnt(const QString& sFontFile);
    // Removes every font this object registered, in the order they were added.
    void RemoveAll();
    // The font files registered now, in their order.
    QStringList Registered() const;
    // The families a registered file gave.
    QStringList Families(const QString& sFontFile) const;

private:
    int16_t RemoveFnt(const QString& sFontFile);
    int16_t IndexOfFnt(const QString& sFontFile) const;

    struct Entry {
        QString file;
        int id;
        QStringList families;
    };
    QString m_sFolder;
    QList<Entry> m_colFonts;
};

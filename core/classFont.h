#pragma once
// The barcode fonts the program brings (the OCR-B of EAN and UPC captions, in the fonts folder of
// the program folder): made available to this process only while it runs (application fonts),
// and taken away again at the end. A font file that is missing while its family is installed on
// the machine is only noted in the trace; one that is missing otherwise, or is not a font, is
// traced as an error and left out.

#include <QList>
#include <QString>
#include <cstdint>

class classFont {
public:
    // The barcode font files, in the order start-up adds them.
    static const QStringList& BarcodeFontFiles();
    // The family a barcode font file holds; empty for another file.
    static QString BarcodeFontFamily(const QString& sFontFile);
    // Where the program keeps its fonts: the fonts folder of the program folder.
    static QString ProgramFontFolder();

    // fontFolder: where the font files lie (empty: the program's font folder).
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

// The program-wide instance while the program runs (owned by start-up).
extern classFont* g_Font;

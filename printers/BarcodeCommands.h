#pragma once
// A printer language's barcode commands as one table: for each program
// symbology, the command that draws it and the parameters that command takes.
// A symbology without a row has no command in the language.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace BarcodeCommands {

enum class Form : uint8_t {
    None,         // no command: the writer refuses the object
    Linear,       // a one-dimensional barcode command with a type name
    Pdf417,       // the language's PDF417 command (PDF417 and MicroPDF)
    MaxiCode,
    DataMatrix,
};

struct Row {
    int16_t nSym;
    Form form = Form::None;
    // The type name; with the check digit set; with the UCC/EAN-128 option
    // (null: the option has no type, the label prints as one image).
    const char* type = "";
    const char* typeChecked = nullptr;   // null: as type
    const char* typeUccEan = "";         // "": as type
    // UPC/EAN: the value's lengths with a two- and a five-digit add-on.
    int8_t nAddOnTwo = 0, nAddOnFive = 0;
    // The language's command prints the human-readable line itself (the
    // driver draws no caption graphic).
    bool bOwnCaption = false;
    // Codabar: the program appends the check character when asked.
    bool bCodabarCheck = false;
    // PostNet: the value goes without its separators.
    bool bDigitsOnly = false;
};

class Table {
public:
    Table(std::initializer_list<Row> rows) : m_rows(rows) {}
    // The symbology's row; null when the language has none.
    const Row* Find(int16_t nSym) const
    {
        for (const Row& r : m_rows)
            if (r.nSym == nSym)
                return &r;
        return nullptr;
    }
    // The type name for the options the object has set.
    static const char* TypeOf(const Row& r, bool bCheck, bool bUccEan)
    {
        if (bUccEan && (r.typeUccEan == nullptr || *r.typeUccEan != '\0'))
            return r.typeUccEan;
        return bCheck && r.typeChecked ? r.typeChecked : r.type;
    }

private:
    std::vector<Row> m_rows;
};

}

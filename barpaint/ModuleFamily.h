#pragma once
// Families whose characters are module widths (Code 93, Code 128): elements
// are width digits times the module, no space between characters, quiet
// zones of ten modules.

#include "barpaint/BarFamily.h"

namespace BarPaint {

class ModuleFamily : public LinearFamily {
public:
    using LinearFamily::LinearFamily;

    float GetFullWidth(const uint8_t* pattern, int32_t length) override;
    float GetBarWidth(const uint8_t* pattern, int32_t length) override;
    void Elements(const uint8_t* pattern, int32_t length, std::vector<float>& widths) const override;

protected:
    // Element widths in modules of one character, as digits ("131112").
    virtual const char* Widths(uint8_t index) const = 0;
    int32_t Modules(uint8_t index) const;
};

class Code93Family : public ModuleFamily {
public:
    Code93Family(float module, float height, int32_t rotation, int32_t capHeight, int32_t capAlign)
        : ModuleFamily(module, height, rotation, capHeight, capAlign)
    {
    }
    int32_t TranslatePattern(const uint8_t* codes, int32_t length, uint8_t* out, int32_t outSize) override;

protected:
    const char* Widths(uint8_t index) const override;
};

class Code128Family : public ModuleFamily {
public:
    Code128Family(float module, float height, int32_t rotation, int32_t capHeight, int32_t capAlign,
                  int32_t symbology)
        : ModuleFamily(module, height, rotation, capHeight, capAlign), m_nSymbology(symbology)
    {
    }

protected:
    Translation Translate(uint8_t code) const override;
    const char* Widths(uint8_t index) const override;

private:
    int32_t m_nSymbology;
};

}

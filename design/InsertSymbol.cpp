#include "design/InsertSymbol.h"

#include "barform/barform32.h"
#include "core/SYMQ_API.h"
#include "platform/Codec1252.h"
#include "text/classPtResource.h"

#include <algorithm>

namespace InsertSymbol {

QList<Entry> AcceptedCharacters(int16_t nSymbology)
{
    QList<Entry> list;
    for (int32_t c = 0; c <= 255; ++c) {
        char buf[36] = {};
        int32_t len = 0;
        if (BC_CharCheck(nSymbology, c, 0, buf, int32_t(sizeof buf), &len) == 0)
            continue;
        len = std::clamp(len, int32_t(0), int32_t(sizeof buf - 1));
        list.append({Codec1252::Decode(buf, len), int16_t(c)});
    }
    return list;
}

QString CharacterOf(int16_t nCode)
{
    const char c = char(uint8_t(nCode));
    return Codec1252::Decode(&c, 1);
}

QString CharacterSetCaption(int16_t nSymbology)
{
    return g_objPtResource.Text(QStringLiteral("ID_FRM_INSSYM_CHAR_SET")) + u' ' + SYMQ_API::fnb_kSymbologyStr(nSymbology);
}

}

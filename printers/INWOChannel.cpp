/*
 * Encodes channel text, testing the whole string first so that a refusal leaves out untouched.
 */
#include "printers/INWOChannel.h"

#include "platform/Codec1252.h"

bool NWOChannels::EncodeText(const QString& text, QByteArray& out)
{
    if (!Codec1252::CanEncode(text))
        return false;
    out = Codec1252::Encode(text);
    return true;
}

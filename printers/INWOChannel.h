#pragma once
// The operation set of the thermal drivers' output channels: a port the
// program opens itself (classNWOPort), a raw CUPS job (classNWOSpool) or a
// file (classNWOFile). Every operation returns a 16-bit status, 0 when done;
// a channel reports its own failures before it returns the code. Text goes
// out one Windows-1252 byte per character.

#include <QString>
#include <cstdint>
#include <memory>

class QIODevice;

class INWOChannel {
public:
    virtual ~INWOChannel() = default;
    virtual QString sClassName() const = 0;
    virtual int16_t OpenTarget() = 0;
    virtual int16_t Blurt(const QString& sOutTxt) = 0;
    virtual int16_t BlurtByte(uint8_t bByte) = 0;
    // Copies lSrcFileSize bytes from the source's current position.
    virtual int16_t BlurtChunk(QIODevice& src, int32_t lSrcFileSize) = 0;
    virtual int16_t CloseTarget() = 0;
};

namespace NWOChannels {
// Error numbers of the channels' own failures.
inline constexpr int16_t kErrDeviceIO = 57;      // a write or close the system refused
inline constexpr int16_t kErrNoByteCode = 5;     // a character without a Windows-1252 byte
inline constexpr int16_t kErrShortSource = 62;   // the source ended before the count
inline constexpr int16_t kErrNotOpen = 1;        // written while closed

// Encodes text as the channels send it; false when a character has no byte.
bool EncodeText(const QString& text, QByteArray& out);
}

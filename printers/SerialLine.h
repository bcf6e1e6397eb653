#pragma once
// Line settings of an open serial device that the serial port class does
// not give: any baud rate (the kernel's "other" rate) and the rates the line
// can take.

#include <cstdint>

namespace SerialLine {
// True when the rate is one of the fixed rates of a serial line.
bool IsStandardRate(int32_t nBaud);
// The fixed rate nearest to nBaud (the lower one on a tie).
int32_t NearestStandardRate(int32_t nBaud);
// Sets the output and input rate of the open line fd to nBaud, fixed or
// not; false when the device refuses it.
bool SetRate(int fd, int32_t nBaud);
// The output rate the line fd has; 0 when it cannot be read.
int32_t Rate(int fd);
}

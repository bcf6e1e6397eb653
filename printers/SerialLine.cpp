/*
 * Sets and reads a serial line's speed as a plain number through the kernel's termios2. The fixed
 * list serves only the two lookup functions; SetRate does not consult it, so other rates can be
 * tried too.
 */
#include "printers/SerialLine.h"

// The kernel's own termios2 (its rate fields): not with <termios.h> in one file.
#include <asm/ioctls.h>
#include <asm/termbits.h>

#include <cstdlib>

extern "C" int ioctl(int fd, unsigned long request, ...);

namespace {
// The fixed rates of a Linux serial line (the B... codes).
constexpr int32_t kRates[] = {50,     75,     110,     134,     150,     200,     300,     600,     1200,
                              1800,   2400,   4800,    9600,    19200,   38400,   57600,   115200,  230400,
                              460800, 500000, 576000,  921600,  1000000, 1152000, 1500000, 2000000, 2500000,
                              3000000, 3500000, 4000000};
}

namespace SerialLine {

bool IsStandardRate(int32_t nBaud)
{
    for (const int32_t r : kRates)
        if (r == nBaud)
            return true;
    return false;
}

int32_t NearestStandardRate(int32_t nBaud)
{
    // Ties keep the lower rate, as the list ascends and the test is strict: 14400 lies 4800 from
    // both 9600 and 19200 and gives 9600.
    int32_t best = kRates[0];
    for (const int32_t r : kRates)
        if (std::llabs(int64_t(r) - nBaud) < std::llabs(int64_t(best) - nBaud))
            best = r;
    return best;
}

bool SetRate(int fd, int32_t nBaud)
{
    if (nBaud <= 0)
        return false;
    termios2 t {};
    if (ioctl(fd, TCGETS2, &t) != 0)
        return false;
    t.c_cflag &= ~tcflag_t(CBAUD | (CBAUD << IBSHIFT));
    // BOTHER makes the kernel take the speed from the number fields; the shifted bits do the same
    // for input.
    t.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    t.c_ospeed = speed_t(nBaud);
    t.c_ispeed = speed_t(nBaud);
    if (ioctl(fd, TCSETS2, &t) != 0)
        return false;
    // A driver may settle on another rate, so the speed is read back. A failed read gives 0, which
    // cannot equal the positive rate asked for.
    return Rate(fd) == nBaud;
}

int32_t Rate(int fd)
{
    termios2 t {};
    if (ioctl(fd, TCGETS2, &t) != 0)
        return 0;
    return int32_t(t.c_ospeed);
}

}

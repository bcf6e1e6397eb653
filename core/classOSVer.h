#pragma once
// Facts about the operating system.

#include <QString>

class classOSVer {
public:
    // One line describing the operating system ("Linux 6.1.0 (Debian GNU/Linux 12 (bookworm)) x86_64").
    QString GetInfoString() const;
    // The NT family test of the original system: always True here.
    bool IsOSWinNT() const { return true; }
};

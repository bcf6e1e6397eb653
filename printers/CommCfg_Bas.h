#pragma once
// The serial settings string "baud,parity,data,stop" as the serial port
// settings dialog reads and writes it, and the dialog's choices.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace CommCfg_Bas {

struct Values {
    QString sBaud;        // "9600"
    QString sParity;      // one letter, or empty
    int16_t nData = -1;   // -1 when unreadable
    QString sStop;        // "1", "1.5", "2", or empty
};

// Splits a settings string; a data-bits character that is not a digit gives the defaults.
Values Parse(const QString& sSetup);
// "9600,N,8,1".
QString Build(const Values& v);
Values Defaults();
inline constexpr int16_t kDefaultFlow = 1;   // Xon/Xoff

const QStringList& BaudChoices();   // "110" ... "230400"
const QStringList& DataChoices();   // "4" ... "8"
const QStringList& StopChoices();   // "1", "1.5", "2"

// Shows the serial port settings dialog for a printer (the thermal printers' windows); true after
// OK, with the new settings and flow code. Without the windows nothing changes and the result is
// false.
bool ShowCommCfg(const QString& sPName, const QString& sPort, QString& ioSettings, int16_t& ioFlow);
}

/*
 * Keeps two drawing settings in one process-wide state and refreshes them from the current source
 * when they grow stale. ReadDrawSettings asks the source for the time and the values, and the
 * store reader turns registry text into numbers. A failed read or an unusable width falls back to
 * fixed defaults.
 */
#include "barpaint/DrawSettings.h"

#include "barpaint/BarPaintServices.h"

#include "platform/ServiceHook.h"
#include "platform/Settings.h"

namespace BarPaint {

namespace {
const char* const kKey = "Software\\Pellucor Technologies\\Veltrane";

// The settings as last read: program state, back to the start with the program-state reset.
struct State {
    int32_t writeToDC = 0;
    int32_t maxWidth = 5;
    uint32_t lastRead = 0;
};

State& state()
{
    static State s;
    // Runs once, on the first call. The lambda needs no capture because s is static.
    static const bool registered = (Services::OnReset([] { s = State{}; }), true);
    (void)registered;
    return s;
}

// Tries decimal, then hexadecimal after 0x: " 0x10 " gives 16. Absent or unreadable text gives 0.
int32_t DwordOf(const std::optional<QString>& text)
{
    if (!text)
        return 0;
    bool ok = false;
    const QString t = text->trimmed();
    int64_t v = t.toLongLong(&ok, 10);
    if (!ok && t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&ok, 16);
    return ok ? int32_t(v) : 0;
}
}

bool ReadDrawSettingsFromStore(int32_t& writeToDC, int32_t& maxWidthInches)
{
    using Settings::RegistryRoot;
    // A missing key leaves both outputs untouched, while a missing value under an existing key
    // reads as 0.
    if (!Settings::KeyExists(RegistryRoot::CurrentUser, QString::fromLatin1(kKey)))
        return false;
    writeToDC = DwordOf(Settings::ReadValue(RegistryRoot::CurrentUser, QString::fromLatin1(kKey),
                                            QStringLiteral("Write To DC")));
    maxWidthInches = DwordOf(Settings::ReadValue(RegistryRoot::CurrentUser, QString::fromLatin1(kKey),
                                                 QStringLiteral("Max Devezor Width")));
    return true;
}

void ReadDrawSettings(int32_t& writeToDC, int32_t& maxWidthInches)
{
    State& s = state();
    IDrawSettingsSource& source = BarPaintServices::DrawSettingsSource().Current();
    const uint32_t now = source.Ticks();
    // Unsigned subtraction survives the wrap of the tick counter: from 4294967290 to 10 is 16 ms.
    if (uint32_t(now - s.lastRead) > 3000u) {
        s.writeToDC = 0;
        s.maxWidth = 5;
        int32_t w = 0, m = 0;
        if (source.Read(w, m)) {
            s.writeToDC = w;
            s.maxWidth = m;
            // Advances on success only, so a failed read is tried again on the next call.
            s.lastRead = now;
        }
        if (s.maxWidth <= 0)
            s.maxWidth = 5;
    }
    writeToDC = s.writeToDC;
    maxWidthInches = s.maxWidth;
}

void ResetDrawSettings()
{
    State& s = state();
    s = State{};
}

}

/*
 * Keeps the changeable program title in one shared static, beside a fixed product name and a
 * version set at build time.
 */
#include "core/AppInfo.h"

namespace AppInfo {
namespace {
struct State {
    QString title = QStringLiteral("Pellucor Veltrane");
};
State& state()
{
    // Built on first use, so initialisers elsewhere can call in.
    static State s;
    return s;
}
}

QString ProgramTitle() { return state().title; }
void SetProgramTitle(const QString& title) { state().title = title; }
QString ProductName() { return QStringLiteral("Veltrane"); }
QString VersionText() { return QStringLiteral(VELTRANE_VERSION); }
}

/*
 * Gives callers one replaceable dialog service and turns message-box flags and file filters into
 * plain data. Current returns the service held in the slot, or a shared scripted one while the
 * slot is empty, so callers get an object either way. DefaultAnswer indexes the ordered list from
 * ButtonResults, and QtFilters reformats the pairs read by ParseFilter.
 */
#include "platform/DialogService.h"

#include "platform/ScriptedDialogService.h"
#include "platform/ServiceHook.h"

#include <QRegularExpression>

namespace {
ServiceSlot<DialogService>& installed() { return DialogService::Slot(); }

DialogService& unattended()
{
    static ScriptedDialogService service;
    return service;
}
}

DialogService::~DialogService()
{
    // Clears the slot only if it still holds this object, so destroying a replaced service does
    // not remove its successor.
    if (installed().Installed() == this)
        installed().Install(nullptr);
}

DialogService& DialogService::Current()
{
    DialogService* s = installed().Installed();
    return s ? *s : unattended();
}

ServiceSlot<DialogService>& DialogService::Slot()
{
    // Created on first use, so it is ready even for calls made during static initialisation.
    static ServiceSlot<DialogService> slot;
    return slot;
}

QList<int> DialogService::ButtonResults(int flags)
{
    // The order matters: DefaultAnswer uses the default button's index to pick from it.
    switch (Vb::ButtonsOf(flags)) {
    case Vb::vbOKCancel:
        return {Vb::vbOK, Vb::vbCancel};
    case Vb::vbAbortRetryIgnore:
        return {Vb::vbAbort, Vb::vbRetry, Vb::vbIgnore};
    case Vb::vbYesNoCancel:
        return {Vb::vbYes, Vb::vbNo, Vb::vbCancel};
    case Vb::vbYesNo:
        return {Vb::vbYes, Vb::vbNo};
    case Vb::vbRetryCancel:
        return {Vb::vbRetry, Vb::vbCancel};
    default:
        return {Vb::vbOK};
    }
}

int DialogService::DefaultAnswer(int flags)
{
    const QList<int> results = ButtonResults(flags);
    const int index = Vb::DefaultButtonIndexOf(flags);
    // A default button beyond the buttons shown falls back to the first, as Windows does.
    return index < results.size() ? results[index] : results.first();
}

QList<QPair<QString, QStringList>> DialogService::ParseFilter(const QString& filter)
{
    QList<QPair<QString, QStringList>> out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts are taken in pairs, and a description without patterns at the end is dropped:
    // "A|*.a|B" gives one entry.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns << p.trimmed();
        out.append({parts[i].trimmed(), patterns});
    }
    return out;
}

QStringList DialogService::QtFilters(const QString& filter)
{
    QStringList out;
    for (const auto& [description, patterns] : ParseFilter(filter)) {
        QStringList qtPatterns;
        for (const QString& p : patterns)
            qtPatterns << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
        // Qt reads the patterns from the last parentheses of the text: a description that ends
        // with its patterns in parentheses ("Label files (*.lab)") gets them once, in Qt's form;
        // other parentheses become brackets.
        QString text = description.trimmed();
        static const QRegularExpression trailing(QStringLiteral("\\s*\\([^()]*\\*[^()]*\\)$"));
        text.remove(trailing);
        text.replace(QLatin1Char('('), QLatin1Char('[')).replace(QLatin1Char(')'), QLatin1Char(']'));
        // "Data (old)" with "*.dat;*.*" becomes "Data [old] (*.dat *)".
        out << text + QStringLiteral(" (") + qtPatterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

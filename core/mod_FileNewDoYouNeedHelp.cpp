/*
 * Decides whether File New puts the wizard question and remembers the user's wish in the per-user
 * settings. Asking reads the setting first, shows the window only if that allows it, and stores
 * the tick box before the answer is returned.
 */
#include "core/mod_FileNewDoYouNeedHelp.h"

#include "core/CoreDialogService.h"
#include "core/ini.h"
#include "platform/Settings.h"
#include "platform/DialogService.h"

namespace mod_FileNewDoYouNeedHelp {
namespace {
const QString kSection = QStringLiteral("FileNewDoYouNeedHelp");
const QString kKey = QStringLiteral("BotherUser");

QString app() { return QString::fromLatin1(Settings::kProductName); }
}

bool GetBotherUser()
{
    const QString v = Settings::GetSetting(app(), kSection, kKey, QStringLiteral("True")).trimmed();
    // VB reads "False", "0" and "-1" as Booleans too; anything else keeps the question.
    return !(v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || v == QLatin1String("0"));
}

void SaveBotherUser(bool bBother)
{
    QString why;
    ini::Checked(Settings::SaveSetting(app(), kSection, kKey, bBother ? QStringLiteral("True") : QStringLiteral("False"), &why),
                 kSection + u'\\' + kKey, why);
}

int16_t AskAboutWizard()
{
    if (!GetBotherUser())
        return Vb::vbNo;
    const std::optional<Response> r = FileNewWindows().Current().AskAboutWizard();
    // Without a response the stored setting stays as it was.
    if (!r)
        return Vb::vbNo;
    // The box says "don't ask" and the setting says "ask", hence the negation: a ticked box stores
    // "False".
    SaveBotherUser(!r->bDontAsk);
    return r->nAnswer;
}
}

#include "core/mod_FileNewDoYouNeedHelp.h"

#include "core/ini.h"
#include "platform/Settings.h"
#include "platform/DialogService.h"
#include "platform/ServiceHook.h"

namespace mod_FileNewDoYouNeedHelp {
namespace {
const QString kSection = QStringLiteral("FileNewDoYouNeedHelp");
const QString kKey = QStringLiteral("BotherUser");

Dialog& dialog()
{
    static ServiceHook<Dialog> d;
    return *d;
}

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

void SetDialog(Dialog d) { dialog() = std::move(d); }

int16_t AskAboutWizard()
{
    if (!GetBotherUser() || !dialog())
        return Vb::vbNo;
    const Response r = dialog()();
    SaveBotherUser(!r.bDontAsk);
    return r.nAnswer;
}
}

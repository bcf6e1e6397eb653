/*
 * Builds web addresses from a domain kept in the settings and opens them in the user's browser.
 * The home page address is made from the domain and the learning page address from the home page,
 * and both are built again on each call, so a changed setting counts at once. Opening goes through
 * one function that checks the address first. A refused address goes to the error trace, while a
 * browser that does not start brings up a message box; both return false.
 */
#include "core/classWebVisit.h"

#include "core/AppInfo.h"
#include "core/CoreUrl.h"
#include "core/classTrace.h"
#include "core/ini.h"
#include "platform/DialogService.h"
#include "text/PtText.h"

#include <QUrl>

QString classWebVisit::WebDomain() const
{
    const QString section = QString::fromLatin1(kSettingsSection);
    // With TargetLang "enUS" the key is "Domain_enUS". A missing or blank value there falls
    // through to the plain "Domain" key.
    QString domain = ini::ReadIniValue(section, QStringLiteral("Domain_") + TargetLang, QString()).trimmed();
    if (domain.isEmpty())
        domain = ini::ReadIniValue(section, QStringLiteral("Domain"), QString::fromLatin1(kDefaultDomain)).trimmed();
    return domain;
}

QString classWebVisit::sPellucorDevEzorHomePage() const
{
    QString d = WebDomain();
    if (!d.contains(QStringLiteral("://")))
        d.prepend(QStringLiteral("https://"));
    // All trailing slashes go, because the learning page puts its own "/" after this text.
    while (d.endsWith(QLatin1Char('/')))
        d.chop(1);
    return d;
}

QString classWebVisit::sPellucorDevEzorLearningPage() const
{
    return sPellucorDevEzorHomePage() + QStringLiteral("/") + QStringLiteral("devezor_education") + QStringLiteral("/");
}

bool classWebVisit::VisitPellucorDevEzor() { return VisitThisURL(sPellucorDevEzorHomePage()); }

bool classWebVisit::VisitThisURL(const QString& strTargetURL)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classWebVisit::VisitThisURL() ") + strTargetURL);
    const QUrl url(strTargetURL, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        classTrace::Current().SysError(QStringLiteral("classWebVisit::") + QStringLiteral("VisitThisURL()"),
                                       TraceErr{5, QStringLiteral("Not a web address: ") + strTargetURL,
                                                AppInfo::ProductName()});
        return false;
    }
    if (!CoreUrl::Open(url)) {
        // No browser is set up on this system: the user gets the address to open elsewhere.
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("classWebVisit::VisitThisURL() no web browser could be started for ")
                                      + strTargetURL);
        DialogService::Current().MsgBox(PtText("ID_CLS_WEBVISIT_NO_BROWSER") + QStringLiteral("\r\n\r\n") +
                                            url.toString(),
                                        Vb::vbExclamation | Vb::vbOKOnly, AppInfo::ProgramTitle());
        return false;
    }
    return true;
}

/*
 * Puts together a technical-support request, copies it to the clipboard and opens a mailto link in
 * the user's mail program. Email_TechSupport runs the steps in order and stops with its own result
 * code at an empty body, a declined question or a mail program that does not open. The link
 * carries just the address and the subject, so the request text reaches the mail by pasting.
 */
#include "core/classEmailTS.h"

#include "core/AppInfo.h"
#include "core/CoreMsgBox.h"
#include "core/CoreUrl.h"
#include "core/classTrace.h"
#include "core/ini.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>
#include <QUrlQuery>

QString classEmailTS::SupportMailbox() const
{
    // Trimmed so that stray blanks in the setting do not end up in the mail address.
    return ini::ReadIniValue(QString::fromLatin1(kSettingsSection), QStringLiteral("SupportMail"),
                             QString::fromLatin1(kDefaultMailbox))
        .trimmed();
}

QString classEmailTS::RequestText(const QString& sProduct, const QString& sBody) const
{
    const QString crlf = QStringLiteral("\r\n");
    QString s;
    // The first line break ends the prompt; the other three leave blank lines for the answer.
    s += QStringLiteral("Please describe the problem here:") + crlf + crlf + crlf + crlf;
    s += QStringLiteral("Your name:") + crlf;
    s += QStringLiteral("Your telephone number:") + crlf + crlf;
    s += sProduct + QStringLiteral(" version ") + AppInfo::VersionText() + crlf + crlf;
    s += sBody;
    return s;
}

int16_t classEmailTS::Email_TechSupport(const QString& sProduct, const QString& sConfirm, const QString& sBody)
{
    if (sBody.isEmpty()) {
        classTrace::Current().LogicErr(QStringLiteral("classEmailTS"), QStringLiteral("Email_TechSupport()"),
                                       QStringLiteral("sBody is empty"), false);
        return kNoBody;
    }
    // An empty sConfirm skips the question and goes straight on.
    if (!sConfirm.isEmpty()) {
        int32_t flags = CoreMsgBox::vbYesNo | CoreMsgBox::vbQuestion;
        if (!HelpFile.isEmpty())
            flags |= CoreMsgBox::vbMsgBoxHelpButton;
        if (CoreMsgBox::Show(sConfirm, flags, sProduct.toUpper()) != CoreMsgBox::vbYes)
            return kDeclined;
    }
    const QString text = RequestText(sProduct, sBody);
    // The clipboard needs a QGuiApplication; in a process with another kind of application object
    // the copy is skipped.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(text);

    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(SupportMailbox());
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("subject"), sProduct + QStringLiteral(" technical support request"));
    url.setQuery(q);
    if (!CoreUrl::Open(url)) {
        classTrace::Current().SysError(QStringLiteral("classEmailTS::Email_TechSupport()"),
                                       TraceErr{53, QStringLiteral("No mail program could be started for ")
                                                        + SupportMailbox(),
                                                AppInfo::ProductName()});
        return kNoMailProgram;
    }
    // Means that the link was opened; whether the user sends the mail is not known here.
    return kSent;
}

#include "core/classCmdLine.h"

#include "platform/source/OdbcSource.h"

classCmdLine* g_CmdLine = nullptr;

QStringList classCmdLine::Tokenize(const QString& sCommand)
{
    QStringList tokens;
    QString t;
    bool inToken = false;
    QChar sep = u' ';
    for (const QChar c : sCommand) {
        if (c == u'"')
            sep = (sep == u' ') ? QChar(u'"') : QChar(u' ');
        if (c != sep) {
            if (c != u'"')
                t += c;
            inToken = true;
        } else {
            if (inToken)
                tokens << t;
            t.clear();
            inToken = false;
        }
    }
    if (!t.isEmpty())
        tokens << t;
    return tokens;
}

QString classCmdLine::JoinArguments(const QStringList& args)
{
    QStringList parts;
    for (const QString& a : args) {
        QString s = a;
        s.remove(u'"');
        parts << ((s.isEmpty() || s.contains(u' ')) ? u'"' + s + u'"' : s);
    }
    return parts.join(u' ');
}

void classCmdLine::classCmdLine_Setup(const QString& sCommand)
{
    m_sCommand = sCommand;
    m_colTokens << Tokenize(sCommand);
}

bool classCmdLine::CFlag(const QString& sTargetFlag) const
{
    const QString want = sTargetFlag.toUpper();
    for (const QString& t : m_colTokens)
        if (t.toUpper() == want)
            return true;
    return false;
}

QString classCmdLine::CParm(const QString& sTargetFlag) const
{
    const QString want = sTargetFlag.toUpper();
    for (int i = 0; i < m_colTokens.size(); ++i)
        if (m_colTokens[i].toUpper() == want)
            return i + 1 < m_colTokens.size() ? m_colTokens[i + 1] : QString();
    return {};
}

QString classCmdLine::IParm(int16_t nIndex) const
{
    if (nIndex < 1 || nIndex > m_colTokens.size())
        return {};
    return m_colTokens[nIndex - 1];
}

QString classCmdLine::MaskedForTrace(const QString& sCommand)
{
    const QStringList tokens = Tokenize(sCommand);
    QStringList out;
    for (int i = 0; i < tokens.size(); ++i) {
        QString t = tokens[i];
        if (i > 0 && tokens[i - 1].compare(QLatin1String("-PW"), Qt::CaseInsensitive) == 0)
            t = QStringLiteral("****");
        // Password entries of a connect text, braced ones whole.
        if (source::ConnectWithoutPassword(t) != t) {
            QString masked;
            qsizetype from = 0;
            for (const source::ConnectEntry& e : source::ParseConnect(t)) {
                if (!source::IsPasswordKeyword(e.key))
                    continue;
                masked += t.mid(from, e.start - from) + t.mid(e.start, t.indexOf(u'=', e.start) - e.start + 1)
                    + QStringLiteral("****");
                from = e.end;
            }
            t = masked + t.mid(from);
        }
        out << t;
    }
    return JoinArguments(out);
}

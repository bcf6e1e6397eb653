#include "core/classCmdLine.h"

#include "platform/ResetToStart.h"
#include "platform/source/OdbcSource.h"

#include <cstring>

classCmdLine* g_CmdLine = nullptr;

namespace {
// Part of the program-state reset: no command line read.
const bool kCmdLineReset = Services::ResetToStart(g_CmdLine);
}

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

QList<std::pair<qsizetype, qsizetype>> classCmdLine::PasswordSpans(const QString& sPrevious, const QString& sToken)
{
    if (sPrevious.compare(QLatin1String("-PW"), Qt::CaseInsensitive) == 0)
        return {{0, sToken.size()}};
    QList<std::pair<qsizetype, qsizetype>> spans;
    // Password entries of a connect text, braced ones whole.
    if (source::ConnectWithoutPassword(sToken) == sToken)
        return spans;
    for (const source::ConnectEntry& e : source::ParseConnect(sToken)) {
        if (!source::IsPasswordKeyword(e.key))
            continue;
        const qsizetype value = sToken.indexOf(u'=', e.start) + 1;
        spans.append({value, e.end - value});
    }
    return spans;
}

QString classCmdLine::MaskedForTrace(const QString& sCommand)
{
    const QStringList tokens = Tokenize(sCommand);
    QStringList out;
    for (int i = 0; i < tokens.size(); ++i) {
        QString t = tokens[i];
        const auto spans = PasswordSpans(i > 0 ? tokens[i - 1] : QString(), t);
        for (auto s = spans.crbegin(); s != spans.crend(); ++s)
            t.replace(s->first, s->second, QStringLiteral("****"));
        out << t;
    }
    return JoinArguments(out);
}

void classCmdLine::HidePasswordsInArguments(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        char* arg = argv[i];
        if (!arg)
            continue;
        const QString token = QString::fromLocal8Bit(arg);
        const auto spans = PasswordSpans(argv[i - 1] ? QString::fromLocal8Bit(argv[i - 1]) : QString(), token);
        if (spans.isEmpty())
            continue;
        const size_t length = std::strlen(arg);
        // Characters map to bytes through the text before them; when the text does not come
        // back byte for byte, the whole argument goes.
        if (token.toLocal8Bit() != QByteArray(arg, qsizetype(length))) {
            std::memset(arg, 'x', length);
            continue;
        }
        for (const auto& [start, count] : spans) {
            const qsizetype from = token.left(start).toLocal8Bit().size();
            const qsizetype to = token.left(start + count).toLocal8Bit().size();
            std::memset(arg + from, 'x', size_t(to - from));
        }
    }
}

#pragma once
// Splits a command text into tokens and answers the questions start-up asks about it.
// Only the blank separates; double quotes group blanks into a token and are dropped.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

class classCmdLine {
public:
    // Stores the text and appends its tokens to the list (a second call appends after the first's).
    void classCmdLine_Setup(const QString& sCommand);
    QString sCommand() const { return m_sCommand; }
    // True when a token equals the switch (case ignored).
    bool CFlag(const QString& sTargetFlag) const;
    // The token after the first one equal to the switch; empty when absent or last.
    QString CParm(const QString& sTargetFlag) const;
    // The token at a position counted from 1; empty outside 1..Count.
    QString IParm(int16_t nIndex) const;
    int16_t Count() const { return static_cast<int16_t>(m_colTokens.size()); }
    const QStringList& Tokens() const { return m_colTokens; }

    static QStringList Tokenize(const QString& sCommand);
    // The arguments of a process joined into one command text; arguments holding a blank
    // (or nothing) are quoted so that the text tokenizes back into the same list.
    static QString JoinArguments(const QStringList& args);
    // The command text as a trace may show it: the value after "-PW" and any "PWD=" part of a
    // token are replaced by asterisks.
    static QString MaskedForTrace(const QString& sCommand);
    // Where a token holds a password, as (start, length) in its characters: the whole token
    // after "-PW", the value of each "PWD=" part of a connect text.
    static QList<std::pair<qsizetype, qsizetype>> PasswordSpans(const QString& sPrevious, const QString& sToken);
    // Overwrites those passwords in the process's own arguments (what the process list shows),
    // as they are read: once the program has its copy of them.
    static void HidePasswordsInArguments(int argc, char** argv);

private:
    QString m_sCommand;
    QStringList m_colTokens;
};

extern classCmdLine* g_CmdLine;

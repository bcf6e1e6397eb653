/*
 * Keeps the recently used files as a list of paths without case-insensitive duplicates, and turns
 * it into numbered menu captions. Add and Remove change the list and end in OrderList, which hands
 * fresh captions to the filler given to Setup, unless bar mode is on. LoadFromSettings rebuilds
 * the list through Add, and SaveToSettings replaces the stored section with the current entries.
 */
#include "core/ini.h"
#include "core/classRecent.h"

#include "core/COMutils.h"
#include "core/CommonApp.h"
#include "core/classTrace.h"
#include "platform/Settings.h"

#include <QFileInfo>

namespace {
void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classRecent::") + s);
}
const QString kSection = QStringLiteral("MRU_Files");
}

classRecent::classRecent() { trace(QStringLiteral("Initialize")); }

classRecent::~classRecent() { trace(QStringLiteral("Terminate()")); }

void classRecent::Setup(MenuFiller filler, int16_t nBarStart)
{
    trace(QStringLiteral("Setup"));
    m_bBarMode = nBarStart >= 0;
    m_nBarStart = m_bBarMode ? nBarStart : 0;
    // An empty filler keeps the one from an earlier call, so the mode can be changed alone.
    if (filler)
        m_filler = std::move(filler);
}

// Gives a position from 1, so 0 can mean "not found" and Add can test the result directly.
int classRecent::IndexOfFile(const QString& sName) const
{
    const QString up = sName.toUpper();
    for (int i = 0; i < m_colFiles.size(); ++i)
        if (m_colFiles[i].toUpper() == up)
            return i + 1;
    return 0;
}

void classRecent::Add(const QString& sFilename, int16_t nPos)
{
    trace(QStringLiteral("Add ") + sFilename);
    if (const int i = IndexOfFile(sFilename))
        m_colFiles.removeAt(i - 1);
    else if (m_nMaxCount > 0)
        while (m_colFiles.size() >= m_nMaxCount)
            m_colFiles.removeLast();
    // A maximum of 0 or less stores nothing, though a matching entry has already been removed
    // above.
    if (m_nMaxCount <= 0)
        return;
    if (nPos == 1)
        m_colFiles.append(sFilename);
    else
        m_colFiles.prepend(sFilename);
    OrderList();
}

void classRecent::Remove(const QString& sName)
{
    trace(QStringLiteral("Remove ") + sName);
    m_colFiles.removeOne(sName);
    OrderList();
}

void classRecent::OrderList()
{
    // In bar mode the filler is not called; the owner has to fetch Captions itself.
    if (m_bBarMode)
        return;
    if (m_filler)
        m_filler(Captions());
}

void classRecent::Dump() const { trace(QStringLiteral("Dump")); }

QString classRecent::GetText(int16_t nIndex) const
{
    return (nIndex >= 1 && nIndex <= m_colFiles.size()) ? m_colFiles[nIndex - 1] : QString();
}

QStringList classRecent::Captions() const
{
    QStringList c;
    for (int k = 0; k < m_colFiles.size(); ++k)
        c << QStringLiteral("&") + QString::number(k + 1) + MenuText(m_colFiles[k]);
    return c;
}

QString classRecent::MenuText(const QString& sFile)
{
    const QString p = CommonApp::GetAppPath(true);
    if (!p.isEmpty() && sFile.startsWith(p))
        return u' ' + sFile.mid(p.size());
    return u' ' + COMutils::AbbreviatePath(sFile);
}

void classRecent::LoadFromSettings()
{
    for (int i = 1;; ++i) {
        const QString f = Settings::GetSetting(QString::fromLatin1(Settings::kProductName), kSection, QString::number(i));
        // The first missing number ends the list, so stored numbers must run from 1 without gaps.
        if (f.isEmpty())
            break;
        if (QFileInfo::exists(f))
            Add(f, 1);
    }
    // Add has refreshed the menu for each file; this call also covers a load that added nothing.
    OrderList();
}

void classRecent::SaveToSettings() const
{
    QString why;
    // The old section goes first: saving 3 entries over 5 would otherwise leave "4" and "5" to be
    // loaded again.
    if (!ini::Checked(Settings::DeleteSetting(QString::fromLatin1(Settings::kProductName), kSection, {}, &why), kSection, why))
        return;
    for (int i = 0; i < m_colFiles.size(); ++i)
        if (!ini::WriteIniValue(kSection, QString::number(i + 1), m_colFiles[i]))
            return;
}

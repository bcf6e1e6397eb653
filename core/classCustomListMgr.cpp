#include "core/classCustomListMgr.h"

#include "core/classTrace.h"
#include "core/classSerialCalculator.h"
#include "platform/Codec1252.h"
#include "platform/Folders.h"
#include "platform/Vb.h"
#include "platform/VbError.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>


// ---------------------------------------------------------------- one list --

classCustomListItem::classCustomListItem(QString folder, QString fileName)
    : m_sFolder(std::move(folder)), m_sFileName(std::move(fileName))
{
}

void classCustomListItem::LoadTheFile()
{
    m_entries.clear();
    m_bLoaded = false;
    QFile file(QDir(m_sFolder).filePath(m_sFileName));
    if (!file.open(QIODevice::ReadOnly))
        throw VbError(53, QStringLiteral("File not found: %1").arg(file.fileName()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw VbError(57, QStringLiteral("Device I/O error reading %1").arg(file.fileName()));
    // Lines end at CR LF, LF or a lone CR, as a text read line by line does.
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        m_entries.append(Codec1252::Decode(bytes.constData() + start, end - start).trimmed());
        if (end < n && bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    m_bLoaded = true;
}

void classCustomListItem::CacheTheFile()
{
    if (m_bLoaded)
        return;
    try {
        LoadTheFile();
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("classCustomListItem::LoadTheFile()"));
    }
}

const QStringList& classCustomListItem::List()
{
    CacheTheFile();
    return m_entries;
}

QString classCustomListItem::GetLoopThruElement(double dblIndexZB, double dblStepIncrementValue,
                                                double dblIncEveryThisManyLabels, QString* sProblem)
{
    CacheTheFile();
    try {
        if (m_entries.isEmpty())
            throw VbError(11, QStringLiteral("The user-defined list \"%1\" has no entries.").arg(m_sFileName));
        classSerialCalculator calc;
        calc.m_dblSeed = 1;
        calc.m_intDirection = 0;
        calc.m_dblStep = dblStepIncrementValue;
        calc.m_dblEvery = dblIncEveryThisManyLabels;
        const double v = calc.FigureSerialNumberResult(dblIndexZB + 1, true);
        const int32_t n = static_cast<int32_t>(m_entries.size());
        int32_t p = Vb::CLng(v) % n;
        if (p == 0)
            p = n;
        if (p < 1)
            throw VbError(9, QStringLiteral("The user-defined list \"%1\" has no entry at position %2.")
                                 .arg(m_sFileName)
                                 .arg(p));
        return m_entries.at(p - 1);
    } catch (const VbError& e) {
        if (sProblem)
            *sProblem = e.Description();
        return QStringLiteral("?err?");
    }
}

// ------------------------------------------------------------- the manager --

QString classCustomListMgr::DefaultFolder()
{
    return QDir(Folders::DataFolder()).filePath(QStringLiteral("UserDefinedLists"));
}

classCustomListMgr::classCustomListMgr(const QString& sFolder)
    : m_sFolder(sFolder.isEmpty() ? DefaultFolder() : sFolder)
{
    QDir().mkpath(m_sFolder);
    Scan();
}

void classCustomListMgr::Scan()
{
    QDir dir(m_sFolder);
    if (!dir.exists())
        throw VbError(76, QStringLiteral("Path not found: %1").arg(m_sFolder));
    QList<std::shared_ptr<classCustomListItem>> lists;
    const QStringList files = dir.entryList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : files) {
        if (name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
            lists.append(std::make_shared<classCustomListItem>(m_sFolder, name));
    }
    m_lists = std::move(lists);
}

bool classCustomListMgr::DoesIDExist(const QString& strID) const
{
    return GetRefToListItem(strID) != nullptr;
}

const QList<std::shared_ptr<classCustomListItem>>& classCustomListMgr::List(bool bRefresh)
{
    if (bRefresh)
        Scan();
    return m_lists;
}

void classCustomListMgr::ShowListMgrDlg() const
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_sFolder));
}

std::shared_ptr<classCustomListItem> classCustomListMgr::GetRefToListItem(const QString& strID) const
{
    for (const auto& item : m_lists) {
        if (item->ID() == strID)
            return item;
    }
    return nullptr;
}

QString classCustomListMgr::GetListItemLoopThruElement(const QString& strID, double dblIndexZB,
                                                       double dblStepIncrementValue,
                                                       double dblIncEveryThisManyLabels, QString* sProblem)
{
    const auto item = GetRefToListItem(strID);
    if (!item) {
        if (sProblem)
            *sProblem = QStringLiteral("The user-defined list \"%1\" was not found in the folder %2.")
                            .arg(strID, QDir::toNativeSeparators(m_sFolder));
        return QStringLiteral("?");
    }
    return item->GetLoopThruElement(dblIndexZB, dblStepIncrementValue, dblIncEveryThisManyLabels, sProblem);
}

QString classCustomListMgr::GetListItemElement(const QString& strID, int16_t intIndex1B)
{
    const auto item = GetRefToListItem(strID);
    if (!item)
        return {};
    const QStringList& entries = item->List();
    if (intIndex1B < 1 || intIndex1B > entries.size())
        return {};
    return entries.at(intIndex1B - 1);
}

QList<QStringList> classCustomListMgr::PreviewRows(const QString& strPickListID)
{
    QList<QStringList> rows;
    if (strPickListID.isEmpty())
        return rows;
    const auto item = GetRefToListItem(strPickListID);
    if (!item)
        return rows;
    const QStringList& entries = item->List();
    int32_t number = 0;
    for (const QString& entry : entries)
        rows.append({QString::number(++number), entry});
    return rows;
}

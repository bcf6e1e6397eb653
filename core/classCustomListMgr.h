#pragma once
// User-defined lists: text files in the UserDefinedLists folder of the data
// folder, one entry a line (trimmed; empty lines count). A list's identifier is
// its file name with the extension, compared case-sensitively.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class classCustomListItem {
public:
    classCustomListItem(QString folder, QString fileName);

    // The identifier: the file name, e.g. "Sizes.txt".
    const QString& ID() const { return m_sFileName; }
    // The entries, reading the file first when it has not been read completely.
    const QStringList& List();
    bool IsLoaded() const { return m_bLoaded; }

    // The entry for the label with zero-based number dblIndexZB when the list
    // advances by dblStepIncrementValue entries every dblIncEveryThisManyLabels
    // labels; "?err?" when it cannot be formed (empty list, bad step or every).
    QString GetLoopThruElement(double dblIndexZB, double dblStepIncrementValue, double dblIncEveryThisManyLabels,
                               QString* sProblem = nullptr);

private:
    void CacheTheFile();
    void LoadTheFile();

    QString m_sFolder;
    QString m_sFileName;
    QStringList m_entries;
    bool m_bLoaded = false;
};

class classCustomListMgr {
public:
    // Creates the lists folder when it is missing and scans it.
    explicit classCustomListMgr(const QString& sFolder = {});

    static QString DefaultFolder();
    const QString& Folder() const { return m_sFolder; }

    bool DoesIDExist(const QString& strID) const;
    // The lists in folder order; with bRefresh the folder is scanned again first.
    const QList<std::shared_ptr<classCustomListItem>>& List(bool bRefresh = false);
    // Opens the lists folder in the desktop's file manager; returns at once.
    void ShowListMgrDlg() const;
    // The list with the identifier, or null.
    std::shared_ptr<classCustomListItem> GetRefToListItem(const QString& strID) const;

    // The entry for a label; "?" when no list has the identifier, "?err?" when
    // the entry cannot be formed. sProblem, when given, receives what went wrong.
    QString GetListItemLoopThruElement(const QString& strID, double dblIndexZB, double dblStepIncrementValue,
                                       double dblIncEveryThisManyLabels, QString* sProblem = nullptr);
    // The entry at the 1-based position; empty when unknown or out of range.
    QString GetListItemElement(const QString& strID, int16_t intIndex1B);

    // Rows of the list preview: the 1-based number as text and the entry.
    QList<QStringList> PreviewRows(const QString& strPickListID);

    // Problems of a print job are reported once per list: ReportOnce returns
    // True the first time a list's problem is met since ResetJobReports.
    void ResetJobReports() { m_reported.clear(); }
    bool ReportOnce(const QString& strID) { return !m_reported.contains(strID) && (m_reported.insert(strID), true); }

private:
    void Scan();

    QString m_sFolder;
    QList<std::shared_ptr<classCustomListItem>> m_lists;
    QSet<QString> m_reported;
};


#pragma once
// The list of label files used last, most recent first, and the captions of the numbered
// entries of the File menus. The windows give it a menu filler; it calls it after every change.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class classRecent {
public:
    classRecent();
    ~classRecent();

    // Called with the captions ("&1 name", ...) after every change outside toolbar-menu mode.
    using MenuFiller = std::function<void(const QStringList& captions)>;
    // Without an index: the menu-array mode; with one: toolbar-menu mode starting there.
    void Setup(MenuFiller filler = {}, int16_t nBarStart = -1);
    int16_t Count() const { return static_cast<int16_t>(m_colFiles.size()); }
    // nPos 1 appends after the last entry (rebuilding the stored order); any other nPos puts
    // the file in front. An entry equal to it ignoring case is removed first; otherwise a
    // full list loses its oldest entry.
    void Add(const QString& sFilename, int16_t nPos = 0);
    // Removes the entry equal to the name (case-sensitive).
    void Remove(const QString& sName);
    void OrderList();
    void Dump() const;
    int16_t MaxCount() const { return m_nMaxCount; }
    void SetMaxCount(int16_t n) { m_nMaxCount = n; }
    // The entry at a position from 1; empty outside 1..Count.
    QString GetText(int16_t nIndex) const;
    int16_t GetAtBarStart() const { return m_nBarStart; }
    bool IsBarMode() const { return m_bBarMode; }
    // The menu captions of the entries, in list order.
    QStringList Captions() const;
    // The caption text of one entry: " " and the path relative to the program folder, or
    // the shortened path.
    static QString MenuText(const QString& sFile);

    // The stored list: per-user section "MRU_Files", values "1", "2", ... (existing files only).
    void LoadFromSettings();
    void SaveToSettings() const;

    const QStringList& Files() const { return m_colFiles; }

private:
    int IndexOfFile(const QString& sName) const;

    QStringList m_colFiles;
    int16_t m_nMaxCount = 8;
    bool m_bBarMode = false;
    int16_t m_nBarStart = 0;
    MenuFiller m_filler;
};

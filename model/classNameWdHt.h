#pragma once
// A barcode object's name with the width and height of its caption graphic,
// as a thermal driver measured it. The drivers keep one list of these; a
// name occurs in it at most once.

#include <QList>
#include <QString>

class classNameWdHt {
public:
    QString sName() const { return m_sName; }
    void sName(const QString& s) { m_sName = s; }
    float fWidth() const { return m_fWidth; }
    void fWidth(float f) { m_fWidth = f; }
    float fHeight() const { return m_fHeight; }
    void fHeight(float f) { m_fHeight = f; }

private:
    QString m_sName;
    float m_fWidth = 0;
    float m_fHeight = 0;
};

// The caption sizes of a driver, found by exact, case-sensitive name.
class NameWdHtList {
public:
    // The entry of that name, or null.
    const classNameWdHt* Find(const QString& sName) const;
    // The width and height of that name; false, leaving them as passed, when it has none.
    bool Get(const QString& sName, float& fWidth, float& fHeight) const;
    // Records a size: the first entry of the name takes it, or a new entry is
    // appended when the name has none.
    void Record(const QString& sName, float fWidth, float fHeight);
    int Count() const { return int(m_items.size()); }
    const classNameWdHt& at(int i) const { return m_items.at(i); }
    void Clear() { m_items.clear(); }

private:
    QList<classNameWdHt> m_items;
};

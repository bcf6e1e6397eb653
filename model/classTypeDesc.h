#pragma once
// One label-stock type of a stock family with its description, and the key
// under which the Page Setup dialog lists it.

#include <QList>
#include <QString>

class classTypeDesc {
public:
    // Stores the three texts; called once, right after the record is made.
    void Setup(const QString& sKey, const QString& sType, const QString& sDesc);
    QString sKey() const { return m_sKey; }
    QString sType() const { return m_sType; }
    QString sDesc() const { return m_sDesc; }

    // The key of a type: the type, " - " and the description when the
    // trimmed description is not empty, else the type alone.
    static QString KeyFor(const QString& sType, const QString& sDesc);

private:
    QString m_sKey, m_sType, m_sDesc;
};

// The types of one stock family, keyed by their key (compared without
// case, as the list's keys are), in the order added.
class TypeDescList {
public:
    // Adds the record of a type and description; false (and nothing added)
    // when a record has the same key already.
    bool Add(const QString& sType, const QString& sDesc);
    // The record of a key, or null.
    const classTypeDesc* Find(const QString& sKey) const;
    int Count() const { return int(m_items.size()); }
    const classTypeDesc& at(int i) const { return m_items.at(i); }
    void Clear() { m_items.clear(); }

private:
    QList<classTypeDesc> m_items;
};

#pragma once
// An ordered collection with optional text keys, as the description's lists
// keep their records: items stay in insertion order, a key finds one item,
// and adding a key that is already there fails with 457. Keys compare with
// letter case.

#include "platform/VbError.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

template <class T>
class KeyedCollection {
    struct Entry {
        QString key;
        std::shared_ptr<T> item;
    };

public:
    static constexpr int32_t kErrKeyInUse = 457;
    static constexpr int32_t kErrInvalidKey = 5;

    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }

    // Appends an item; an empty key adds it without one.
    T& Add(std::shared_ptr<T> item, const QString& key = {})
    {
        if (!key.isEmpty() && IndexOf(key) >= 0)
            throw VbError(kErrKeyInUse, QStringLiteral("This key is already associated with an element of this collection"),
                          QStringLiteral("Collection"));
        m_items.push_back({key, std::move(item)});
        return *m_items.back().item;
    }
    T& Add(T item, const QString& key = {}) { return Add(std::make_shared<T>(std::move(item)), key); }
    // Inserts an item right after the item under afterKey: 457 when the key is
    // taken, 5 when no item has afterKey; nothing is inserted then.
    T& InsertAfter(std::shared_ptr<T> item, const QString& key, const QString& afterKey)
    {
        const int after = IndexOf(afterKey);
        if (after < 0)
            throw VbError(kErrInvalidKey, QStringLiteral("Invalid procedure call or argument"), QStringLiteral("Collection"));
        if (!key.isEmpty() && IndexOf(key) >= 0)
            throw VbError(kErrKeyInUse, QStringLiteral("This key is already associated with an element of this collection"),
                          QStringLiteral("Collection"));
        return *m_items.insert(m_items.begin() + after + 1, Entry{key, std::move(item)})->item;
    }
    // Inserts an item at a position from 0 (the end when beyond it).
    T& InsertAt(int index, std::shared_ptr<T> item, const QString& key)
    {
        if (!key.isEmpty() && IndexOf(key) >= 0)
            throw VbError(kErrKeyInUse, QStringLiteral("This key is already associated with an element of this collection"),
                          QStringLiteral("Collection"));
        const auto pos = m_items.begin() + std::clamp<ptrdiff_t>(index, 0, static_cast<ptrdiff_t>(m_items.size()));
        return *m_items.insert(pos, Entry{key, std::move(item)})->item;
    }

    // The index (from 0) of the item under a key, -1 when none.
    int IndexOf(const QString& key) const
    {
        for (size_t i = 0; i < m_items.size(); ++i)
            if (!key.isEmpty() && m_items[i].key == key)
                return static_cast<int>(i);
        return -1;
    }
    T* Find(const QString& key) const
    {
        const int i = IndexOf(key);
        return i < 0 ? nullptr : m_items[static_cast<size_t>(i)].item.get();
    }
    bool Contains(const QString& key) const { return IndexOf(key) >= 0; }

    T& At(int index) const { return *m_items.at(static_cast<size_t>(index)).item; }
    std::shared_ptr<T> Shared(int index) const { return m_items.at(static_cast<size_t>(index)).item; }
    QString KeyAt(int index) const { return m_items.at(static_cast<size_t>(index)).key; }

    // Removes the item under a key; 5 when there is none.
    void Remove(const QString& key)
    {
        const int i = IndexOf(key);
        if (i < 0)
            throw VbError(kErrInvalidKey, QStringLiteral("Invalid procedure call or argument"), QStringLiteral("Collection"));
        RemoveAt(i);
    }
    void RemoveAt(int index) { m_items.erase(m_items.begin() + index); }
    void Clear() { m_items.clear(); }

    struct Iterator {
        typename std::vector<Entry>::const_iterator it;
        T& operator*() const { return *it->item; }
        Iterator& operator++()
        {
            ++it;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return it != o.it; }
    };
    Iterator begin() const { return {m_items.begin()}; }
    Iterator end() const { return {m_items.end()}; }

private:
    std::vector<Entry> m_items;
};

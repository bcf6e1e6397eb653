#pragma once
// What the filter and the sort of a criterion share: the on/off switch, the
// dirty flag, the ordered expressions with their count, the snapshot the
// editor's Cancel goes back to, and the dropping of expressions whose table
// the description no longer has.
//
// Derived supplies `static E DefaultExpr()`, `static QString GetDefaultLogical()`
// and `void SetLogical(int, const QString&)`.

#include "core/classTrace.h"
#include "platform/VbError.h"
#include "platform/jet/Recordset.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

template <class Derived, class E>
class CriteriaExprs {
public:
    bool Enabled() const { return m_bEnabled; }
    void SetEnabled(bool b) { m_bEnabled = b; }
    bool IsDirty() const
    {
        trace(QStringLiteral("IsDirty ") + (m_bDirty ? QStringLiteral("True") : QStringLiteral("False")));
        return m_bDirty;
    }
    void SetDirty(bool b)
    {
        m_bDirty = b;
        trace(QStringLiteral("SetDirty ") + (b ? QStringLiteral("True") : QStringLiteral("False")));
    }

    int16_t ExprCount() const { return m_nCount; }
    // Shrinking drops expressions; growing appends default ones; 0 keeps the
    // entries (none in use).
    void SetExprCount(int16_t n)
    {
        const int16_t old = m_nCount;
        m_nCount = std::max<int16_t>(n, 0);
        if (m_nCount == 0)
            return;
        m_exprs.resize(static_cast<size_t>(m_nCount) + m_slack);
        for (int i = old; i < m_nCount; ++i)
            at(i) = Derived::DefaultExpr();
    }
    const E& Expr(int i) const { return m_exprs.at(static_cast<size_t>(i)); }

    void StoreVals()
    {
        m_snapshot.enabled = m_bEnabled;
        m_snapshot.count = m_nCount;
        m_snapshot.exprs.assign(m_exprs.begin(), m_exprs.begin() + m_nCount);
        m_snapshot.taken = true;
    }

    void ReStoreVals()
    {
        if (!m_snapshot.taken)
            return;
        m_bEnabled = m_snapshot.enabled;
        if (m_exprs.size() < static_cast<size_t>(m_snapshot.count) + m_slack)
            m_exprs.resize(static_cast<size_t>(m_snapshot.count) + m_slack);
        m_nCount = m_snapshot.count;
        std::copy(m_snapshot.exprs.begin(), m_snapshot.exprs.end(), m_exprs.begin());
    }

protected:
    // slack: entries kept past the count.
    CriteriaExprs(const char* className, size_t slack) : m_class(className), m_slack(slack) {}

    void trace(const QString& s) const
    {
        if (g_bTraceOn)
            classTrace::Current().Log(QString::fromLatin1(m_class) + QStringLiteral("::") + s);
    }

    E& at(int i)
    {
        if (i < 0 || static_cast<size_t>(i) >= m_exprs.size())
            throw VbError(9, QStringLiteral("Subscript out of range"), QString::fromLatin1(m_class));
        return m_exprs[static_cast<size_t>(i)];
    }

    // One default expression, disabled, clean, no snapshot.
    void reset()
    {
        m_exprs.clear();
        m_nCount = 0;
        SetExprCount(1);
        m_bEnabled = false;
        m_snapshot = {};
        SetDirty(false);
    }

    // Drops the expressions whose table is not kept; the last one left ends
    // the list, and a list left empty gets one default expression back (the
    // editor and OK rely on one).
    void dropOrphans(const std::function<bool(const QString&)>& tableKept)
    {
        for (int i = 0; i < m_nCount;) {
            if (tableKept(m_exprs[static_cast<size_t>(i)].TableName)) {
                ++i;
                continue;
            }
            m_exprs.erase(m_exprs.begin() + i);
            m_exprs.push_back(E{});
            SetExprCount(static_cast<int16_t>(m_nCount - 1));
        }
        if (m_nCount > 0)
            static_cast<Derived*>(this)->SetLogical(m_nCount - 1, Derived::GetDefaultLogical());
        else
            SetExprCount(1);
    }

    // Sizes the list for the rows of a query (at most 32767) and stands the
    // set on its first row; false when it has none.
    bool sizeForRows(jet::Recordset& rs)
    {
        if (rs.Eof())
            return false;
        rs.MoveLast();
        const int32_t n = rs.RecordCount();
        rs.MoveFirst();
        SetExprCount(static_cast<int16_t>(std::min<int32_t>(n, 32767)));
        return true;
    }

    bool m_bEnabled = false;
    bool m_bDirty = false;
    int16_t m_nCount = 0;
    std::vector<E> m_exprs;

private:
    struct Snapshot {
        bool enabled = false;
        int16_t count = 0;
        std::vector<E> exprs;
        bool taken = false;
    };
    const char* m_class;
    size_t m_slack;
    Snapshot m_snapshot;
};

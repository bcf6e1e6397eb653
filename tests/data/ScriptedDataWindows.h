/*
 * Routes requests for data and QuickBooks windows to callbacks set by a test. Constructing either
 * struct puts it in its service slot, and each override then looks up its callback at the moment
 * of the call, so callbacks can be set or changed after construction. The slot is given the
 * object's own address, so the object must stay where it was built.
 */
#pragma once
// Data windows a test scripts, installed while they live (the ones installed before come back
// afterwards): each window the test sets runs in place of the real one; the others
// show nothing and their callers take the default.

#include "data/DataWindowService.h"
#include "data/EDSCriteria.h"

#include <functional>

struct ScriptedDataWindows : IDataWindows {
    std::function<bool(classEDS&, const QString& sDBName, const QString& sShownName, QWidget*)> createTable;
    std::function<bool(classEDS&, QWidget*)> links;
    std::function<std::optional<OdbcChoice>(QWidget*)> chooseOdbc;

    std::optional<bool> ShowCreateTable(classEDS& eds, const QString& sDBName, const QString& sShownName,
                                        QWidget* parent) override
    {
        return createTable ? std::optional(createTable(eds, sDBName, sShownName, parent)) : std::nullopt;
    }
    std::optional<bool> ShowLinks(classEDS& eds, QWidget* parent) override
    {
        return links ? std::optional(links(eds, parent)) : std::nullopt;
    }
    // The return value says whether a window was scripted; an empty choice with true means it ran
    // and nothing was chosen.
    bool ChooseOdbcSource(QWidget* parent, std::optional<OdbcChoice>& choice) override
    {
        if (!chooseOdbc)
            return false;
        choice = chooseOdbc(parent);
        return true;
    }

private:
    // Declared last, so it is destroyed first: the slot lets go of this object before the
    // callbacks are gone.
    ServiceSlot<IDataWindows>::Scoped m_installed{DataWindows(), this};
};

struct ScriptedQuickBooksWindows : IQuickBooksWindows {
    std::function<void(QBFilterModel&, QBFilterResult&)> filter;
    std::function<bool()> bgWarning;
    std::function<void(IQBDataSource&)> refetchQuestion;
    std::function<void(const QString&)> statusCount;

    bool ShowFilter(QBFilterModel& m, QBFilterResult& r) override
    {
        if (!filter)
            return false;
        filter(m, r);
        return true;
    }
    void SetStatusCount(const QString& s) override
    {
        if (statusCount)
            statusCount(s);
    }
    // An empty optional means no script, which differs from a scripted answer of false.
    std::optional<bool> ShowBgWarning() override { return bgWarning ? std::optional(bgWarning()) : std::nullopt; }
    bool ShowRefetchQuestion(IQBDataSource& eds) override
    {
        if (!refetchQuestion)
            return false;
        refetchQuestion(eds);
        return true;
    }

private:
    ServiceSlot<IQuickBooksWindows>::Scoped m_installed{QuickBooksWindows(), this};
};

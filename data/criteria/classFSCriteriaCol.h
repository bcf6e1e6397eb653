#pragma once
// The named filter and sort criteria of one data-source description, in one
// ordered collection keyed by name and kind digit ("No Filter1"), and what the
// description does with them: the built-in "No Filter" and "No Sort", the
// defaults, proposed names, the WHERE and ORDER BY bodies, and the label
// file's FSCriteria, FilterNew and SortNew tables.

#include "data/EDSCriteria.h"
#include "data/KeyedCollection.h"
#include "data/criteria/classFSCriteria.h"

class classFSCriteriaCol : public IEDSCriteria {
public:
    KeyedCollection<classFSCriteria> Items;

    static QString NoFilterName();   // "No Filter"
    static QString NoSortName();     // "No Sort"

    // IEDSCriteria
    void SetOwner(classEDS* eds) override { m_eds = eds; }
    int Count() const override { return Items.Count(); }
    void Clear() override { Items.Clear(); }
    QString DefaultName(int32_t nKind) const override
    {
        const classFSCriteria* c = defaultOf(nKind);
        return c ? c->Name : QString();
    }
    QString WhereBody(const QString& sName, int32_t nPromptMode, const SqlNames& names) override;
    QString OrderByBody(const QString& sName, const SqlNames& names) override;
    void CheckOrphans(classEDS& eds) override;
    void CreateTables(jet::Database& db) override;
    void SaveData(jet::Database& db) override;
    void OpenData(jet::Database& db, int32_t nCount) override;
    void OpenDataPre500(jet::Database& db, classEDS& eds) override;
    void AfterRead(classEDS& eds) override;

    classEDS* Owner() const { return m_eds; }

    // Adds "No Filter" and "No Sort" when the collection holds fewer than two
    // criteria. What it holds stays; a built-in entry is the default of its
    // kind only when its kind has none.
    void SetupNoFilterAndNoSortCriteria();
    classFSCriteria* GetDefaultFS(int32_t nKind) const;
    QString GetDefaultFSName(int32_t nKind) const;   // "" when the kind has no default
    classFSCriteria* GetNamedFS(int32_t nKind, const QString& sName) const;
    bool FSExists(const QString& sName, int32_t nKind) const { return namedOf(nKind, sName) != nullptr; }
    // Makes the named criterion the only default of its kind; an unknown name changes nothing.
    bool ReSetDefaultFSCriteria(const QString& sName, int32_t nKind);
    QString GetNewName(int32_t nKind) const;
    // Whether the named filter (the default one for "", whose name is written
    // back) asks a value at print time.
    bool ContainsPrompt(QString& sFilterName) const;
    // The display texts of the default filter and sort.
    QString GetFilterCriteria(int32_t nPromptMode) const;
    QString GetSortCriteria() const;
    // A clicked column header of the record grid becomes the default sort.
    void AddSortFromClickedColumnHeader(QString& sSortName, const QString& sFieldName, bool bAsc);
    // The name of the criterion of the kind right before the named one ("" when none).
    QString PredecessorName(const QString& sName, int32_t nKind) const;
    // Whether the default filter selects records: switched on with a condition.
    bool IsDataSourceFiltered() const;
    // The block of the label summary: the default filter's, then the default sort's.
    QString GetSummary() const;

private:
    // The look-ups of GetDefaultFS and GetNamedFS without their trace line.
    classFSCriteria* defaultOf(int32_t nKind) const;
    classFSCriteria* namedOf(int32_t nKind, const QString& sName) const;
    classEDS* m_eds = nullptr;
};

// The program's own criteria of a description (null when a test installed others).
classFSCriteriaCol* CriteriaOf(const classEDS& eds);

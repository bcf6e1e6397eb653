#pragma once
// A label document with an object list and units, saved and opened in a
// temporary folder, with scripted answers to every question.

#include "core/classUnits.h"
#include "model/AtomRecord.h"
#include "model/UnitsTableOwner.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace labtest {

inline std::shared_ptr<AtomRecord> MakeAtom(int32_t id, const QString& name, double x = 0)
{
    auto a = std::make_shared<AtomRecord>();
    a->nAtomID = id;
    a->nAtomType = static_cast<int16_t>(1 + id % 7);
    a->sName = name;
    a->dX1 = x;
    a->dY1 = x / 2;
    a->dX2 = x + 1.25;
    a->dY2 = x + 0.5;
    a->sProps = QStringLiteral("Font=Arial;Size=%1").arg(8 + id % 5);
    return a;
}

// One document window: the document and its table owners.
struct Doc {
    classLabel label;
    classAtomCol objects;
    classUnits units;
    UnitsTableOwner unitsOwner{units};
    int undoClears = 0;
    QStringList recent;

    Doc()
    {
        label.Owners().Set(LabelTableSlot::Objects, &objects);
        label.Owners().Set(LabelTableSlot::Units, &unitsOwner);
        label.Hooks().undoClear = [this] { ++undoClears; };
        label.Hooks().addRecent = [this](const QString& f) { recent.append(f); };
        label.SetCheckLabVer(true);
    }
    void Fill(int count)
    {
        // Numbers deliberately out of order: the file keeps list order.
        for (int i = 0; i < count; ++i)
            objects.AddAtom(MakeAtom((i * 7919) % 30011 + 1, QStringLiteral("Obj%1").arg(count - i), i * 0.1));
    }
};

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Saves a document of `count` objects to path (no questions asked).
inline void SaveLabel(const QString& path, int count, const QString& password = {})
{
    ScriptedDialogService dlg;
    ScopedDialogService scope(&dlg);
    Doc doc;
    doc.Fill(count);
    doc.label.LabFN = path;
    if (!password.isEmpty()) {
        doc.label.SetHasPassword(true);
        doc.label.SetLabPwd(password);
    }
    // The file does not exist yet: Save As with the same name.
    dlg.Push(ScriptedDialogService::File(path));
    ASSERT_TRUE(doc.label.SaveTheFile(false));
}

// Rewrites the version stamp of a saved file.
inline void Stamp(const QString& path, int major, int minor, int revision, int schema, const QString& password = {})
{
    jet::Database db = jet::Database::Open(path, {.exclusive = true, .readOnly = false, .password = password});
    db.Execute(QStringLiteral("UPDATE \"Project\" SET \"nLABFileVersion_Major\"=?, \"nLABFileVersion_Minor\"=?, "
                              "\"nLABFileVersion_Revision\"=?, \"nDB_Ver\"=?"),
               {major, minor, revision, schema});
    db.Close();
}

inline bool AnyQuestionContains(const ScriptedDialogService& dlg, const QString& text)
{
    for (const DialogQuestion& q : dlg.Questions())
        if (q.text.contains(text) || q.title.contains(text))
            return true;
    return false;
}

}

#pragma once
// A label document with an object list and units, saved and opened in a
// temporary folder, with scripted answers to every question.

#include "core/classUnits.h"
#include "model/classAtom.h"
#include "model/UnitsTableOwner.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace labtest {

// A label object of a kind, named and placed as the insert tool would; its
// number comes from the program-wide counter.
inline std::shared_ptr<classAtom> MakeAtom(const QString& name, double x = 0, int16_t kind = AtomKind::Text)
{
    auto a = std::make_shared<classAtom>();
    a->AtomSetUp(kind, float(x), float(x / 2), float(x + 1.25), float(x + 0.5), false);
    a->StoreMemberText(*classAtom::FindMember("m_sName"), name);
    a->StoreMemberText(*classAtom::FindMember("m_nFontSize"), QString::number(8 + int(x * 10) % 5));
    return a;
}

inline classAtom& AsAtom(const std::shared_ptr<AtomRow>& row)
{
    auto* a = dynamic_cast<classAtom*>(row.get());
    if (!a)
        throw std::logic_error("not a label object");
    return *a;
}

// Every stored member and the picture bytes of two objects are equal.
inline ::testing::AssertionResult SameStored(const classAtom& a, const classAtom& b)
{
    for (const AtomMemberInfo& m : classAtom::MemberTable()) {
        if (m.stored() && !a.MemberEquals(m, b))
            return ::testing::AssertionFailure() << a.GetName().toStdString() << " " << m.name << ": "
                                                 << a.MemberText(m).toStdString()
                                                 << " != " << b.MemberText(m).toStdString();
    }
    if (a.GetPictureData() != b.GetPictureData())
        return ::testing::AssertionFailure() << a.GetName().toStdString() << " PictureData differs";
    return ::testing::AssertionSuccess();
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
        // Every kind, names out of alphabetical order: the file keeps list order.
        for (int i = 0; i < count; ++i)
            objects.AddAtom(MakeAtom(QStringLiteral("Obj%1").arg(count - i), i * 0.1, int16_t(1 + i % 7)));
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

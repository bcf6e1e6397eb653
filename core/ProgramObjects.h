#pragma once
// The program-wide objects made at start-up, in their fixed order, and the thirteen
// current-document references. Each subsystem registers the factory of its class; start-up
// creates the objects in table order. An object whose factory is not registered is not
// created: it is listed as unavailable, and the features that need it say so.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace ProgramObjects {

struct Entry {
    int nOrder;            // creation order (6 to 30; 1 to 5 are made by start-up itself)
    const char* sGlobal;   // the global that owns it ("g_Boss")
    const char* sClass;    // its class ("classBoss")
    const char* sCurrent;  // the current-document reference it stands in for ("g_Units"), or null
};

// The objects 6 to 30, in creation order.
const QList<Entry>& Table();

using Factory = std::function<std::shared_ptr<void>()>;
void RegisterFactory(const QString& sGlobal, Factory factory);
bool HasFactory(const QString& sGlobal);
// How a document's own object of a global learns the document's identifier (its InternalID);
// DocumentObjects::NewForDocument calls it on each new object.
using DocumentIdSetter = std::function<void(void* object, int16_t nID)>;
void RegisterDocumentIdSetter(const QString& sGlobal, DocumentIdSetter setter);
void SetDocumentId(const QString& sGlobal, void* object, int16_t nID);
void ClearFactories();   // tests

struct CreateResult {
    QStringList created;       // globals made, in order
    QStringList unavailable;   // globals without a factory, in order
};
// Creates every object of the table in order (ReleaseAll first to start over). A factory that
// throws leaves its object missing; the error goes to the caller's report callback.
CreateResult CreateAll(const std::function<void(const QString& sGlobal)>& onFailure = {});
// Creates one object outside the table (g_EDSStag, made early); False when unavailable.
bool CreateOne(const QString& sGlobal);
// Releases them in the reverse order.
void ReleaseAll();
std::shared_ptr<void> Get(const QString& sGlobal);
// A new instance from a global's factory, not kept here (a document's own object); null when
// the class is not available.
std::shared_ptr<void> Make(const QString& sGlobal);

template <class T>
T* As(const QString& sGlobal) { return static_cast<T*>(Get(sGlobal).get()); }

}

// The thirteen current-document references: while no document window is active they point
// at the stand-alone set; the active document window points them at its own set.
class DocumentObjects {
public:
    // The names of the thirteen references, in their fixed order.
    static const QStringList& Names();
    // The stand-alone set (the *Stag objects of the program-wide table), identifier 0.
    static DocumentObjects StandAlone();
    // A new set for a document: one new object of each available class, in the order a
    // document window makes them.
    static DocumentObjects NewForDocument(int16_t nID);
    // The stand-alone global of a reference ("g_Units" -> "g_UnitsStag").
    static QString StandAloneGlobal(const QString& sCurrent);

    int16_t ID() const { return m_nID; }

    std::shared_ptr<void> Get(const QString& sCurrent) const;
    void Set(const QString& sCurrent, std::shared_ptr<void> p);
    bool operator==(const DocumentObjects& o) const { return m_refs == o.m_refs; }

private:
    std::map<QString, std::shared_ptr<void>> m_refs;
    int16_t m_nID = 0;
};

namespace CurrentDocument {
// Points the thirteen references at a set.
void PointAt(const DocumentObjects& set);
void PointAtStandAlone();
const DocumentObjects& Current();
std::shared_ptr<void> Ref(const QString& sCurrent);
// The identifier of the current document (0: the stand-alone set is current).
int16_t ID();
template <class T>
T* As(const QString& sCurrent) { return static_cast<T*>(Ref(sCurrent).get()); }
}

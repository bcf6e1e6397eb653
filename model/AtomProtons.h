#pragma once
// The linked sub-values of a MaxiCode barcode (postal code, country code, class of service):
// hidden objects of its document, found by the barcode's base name and their number, and made
// when missing.

#include <QString>
#include <cstdint>
#include <functional>

class classAtom;
class classAtomCol;
class IAtomDocument;

namespace AtomProtons {
// Sub-value nProtonID (1 to 3) of the barcode in the document, made with its default value when
// missing; null (a logic error reported for sRoutine) when the document cannot hold it.
classAtom* FindOrAdd(IAtomDocument* pDoc, const classAtom& nucleus, int16_t nProtonID, const QString& sRoutine);
// Makes sub-value nProtonID of the barcode whose base name is sParentName in the list.
classAtom* AddProton(classAtomCol& list, int16_t nProtonID, const QString& sParentName);
// The list's operations on a barcode's sub-values by property (42 postal code, 43 country code,
// 44 class of service); SetProton_SValue takes the sub-value's number itself.
int16_t GetProton_SVType(classAtomCol& list, int16_t nPropertyID, classAtom& TheNucleus);
// The sub-value's value ("???" with nRetError set for another property or a sub-value that
// cannot be made); nUtilityParam is the barcode's MaxiCode mode.
QString GetProton_SValue(classAtomCol& list, int16_t nPropertyID, int16_t nUtilityParam, bool bStaticOnly,
                         int16_t nWorkPal, classAtom& TheNucleus, int16_t& nRetError);
void SetProton_SValue(classAtomCol& list, int16_t nProtonID, classAtom& TheNucleus, const QString& sValue);
// The Source dialog of the sub-value behind the property (nothing for another property).
void ShowProtonSource(classAtomCol& list, int16_t nPropertyID, classAtom& TheNucleus);
// Walks every object of the list and its applicable properties 0 to 48; writes nothing (an entry
// of the hidden debug menu).
void Debug1(const classAtomCol& list);
}

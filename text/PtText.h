#pragma once
// The catalogue text of an identifier given by name or by value: PtText("ID_BTN_CANCEL") is
// g_objPtResource.ID_BTN_CANCEL(). Every name the sources write as a literal is checked against
// the catalogue (tests/text/CatalogueNamesTest.cpp).

#include "text/classPtResource_ids.h"

#include <QString>

// The text of the identifier named sId (compared without case); empty when unknown.
QString PtText(const char* sId);
QString PtText(PtId id);

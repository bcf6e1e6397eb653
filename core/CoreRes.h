#pragma once
// Catalogue texts for the core services, fetched by identifier name.

#include <QString>

// The catalogue text of an identifier ("ID_UNKNOWN_WORD").
QString CoreRes(const char* sId);

#pragma once
// What core reads of the layers above that is not a window: the Options dialog's host (the
// controller registers itself; without it the options are read from and written to the settings
// store) and the description of the current document's data source (installed by the data
// layer; without it the naming rules of an Access source apply), and how a new document's mouse
// handler learns the document's identifier (installed with the program's objects). The
// program-state reset removes them.

#include "platform/ServiceHook.h"

#include <cstdint>
#include <functional>

class IOptionsHost;
class classMickey;
namespace COMDB {
struct SourceNaming;
using SourceNamingProvider = std::function<SourceNaming()>;
}

// The Options dialog's host (not owned); nothing installed: the settings-store host answers
// (OptionsModel::Host).
ServiceSlot<IOptionsHost>& OptionsHost();
// What describes the current document's data source; empty: an Access source.
COMDB::SourceNamingProvider& SourceNamingProvider();
// How a document's own mouse handler learns the document's identifier (its InternalID); empty:
// it is not told.
std::function<void(classMickey&, int16_t nID)>& MickeyDocumentIdSetter();

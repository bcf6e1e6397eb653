#include "design/DesignObjects.h"

#include "core/ProgramObjects.h"
#include "design/classDesigner.h"
#include "design/classMickey.h"
#include "design/classToolBox.h"

namespace DesignObjects {

void RegisterFactories()
{
    auto reg = [](const char* g, ProgramObjects::Factory f) {
        const QString name = QString::fromLatin1(g);
        if (!ProgramObjects::HasFactory(name))
            ProgramObjects::RegisterFactory(name, std::move(f));
    };
    reg("g_ToolBox", [] { return std::make_shared<classToolBox>(); });
    reg("g_MickeyStag", [] { return std::make_shared<classMickey>(); });
    reg("g_DesignerStag", [] { return std::make_shared<classDesigner>(); });
    // A document's mouse handler carries the document's identifier.
    ProgramObjects::RegisterDocumentIdSetter(QStringLiteral("g_MickeyStag"), [](void* p, int16_t nID) {
        static_cast<classMickey*>(p)->InternalID(nID);
    });
}

}

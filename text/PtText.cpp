/*
 * Forwards both lookups to g_objPtResource, passing the name as a Latin-1 view.
 */
#include "text/PtText.h"

#include "text/classPtResource.h"

QString PtText(const char* sId) { return g_objPtResource.Text(QLatin1StringView(sId)); }

QString PtText(PtId id) { return g_objPtResource.Text(id); }

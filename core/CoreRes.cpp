#include "core/CoreRes.h"

#include "text/classPtResource.h"

QString CoreRes(const char* sId) { return g_objPtResource.Text(QLatin1StringView(sId)); }

#include "printers/ThermalBag.h"

#include "printers/PrinterObjects.h"
#include "printers/classNWPPBagList.h"

namespace ThermalBag {

int32_t GetLong(int16_t nClassID, const QString& sPrinter, int16_t nProp, int32_t lDefault)
{
    int32_t v = lDefault;
    if (classNWPPBagList* b = ProgramObjects::PBagList())
        b->RetrieveLong(nClassID, sPrinter, nProp, v);
    return v;
}

void PutLong(int16_t nClassID, const QString& sPrinter, int16_t nProp, int32_t v)
{
    if (classNWPPBagList* b = ProgramObjects::PBagList())
        b->PersistLong(nClassID, sPrinter, nProp, v);
}

float GetSingle(int16_t nClassID, const QString& sPrinter, int16_t nProp, float fDefault)
{
    float v = fDefault;
    if (classNWPPBagList* b = ProgramObjects::PBagList())
        b->RetrieveSingle(nClassID, sPrinter, nProp, v);
    return v;
}

void PutSingle(int16_t nClassID, const QString& sPrinter, int16_t nProp, float v)
{
    if (classNWPPBagList* b = ProgramObjects::PBagList())
        b->PersistSingle(nClassID, sPrinter, nProp, v);
}

QString GetString(int16_t nClassID, const QString& sPrinter, int16_t nProp, const QString& sDefault)
{
    QString v = sDefault;
    if (classNWPPBagList* b = ProgramObjects::PBagList())
        b->RetrieveString(nClassID, sPrinter, nProp, v);
    return v;
}

void PutString(int16_t nClassID, const QString& sPrinter, int16_t nProp, const QString& s)
{
    if (classNWPPBagList* b = ProgramObjects::PBagList())
        b->PersistString(nClassID, sPrinter, nProp, s);
}

void Save()
{
    if (classNWPPBagList* b = ProgramObjects::PBagList())
        b->PBag_SaveFile();
}

}

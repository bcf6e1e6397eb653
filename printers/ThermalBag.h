#pragma once
// A thermal driver's per-printer settings in the program's property bag
// (g_PBagList), keyed by language, printer name and property number. Without
// a bag, or without an entry, a get gives the default and a set does nothing.

#include <QString>
#include <cstdint>

namespace ThermalBag {
int32_t GetLong(int16_t nClassID, const QString& sPrinter, int16_t nProp, int32_t lDefault);
void PutLong(int16_t nClassID, const QString& sPrinter, int16_t nProp, int32_t v);
float GetSingle(int16_t nClassID, const QString& sPrinter, int16_t nProp, float fDefault);
void PutSingle(int16_t nClassID, const QString& sPrinter, int16_t nProp, float v);
QString GetString(int16_t nClassID, const QString& sPrinter, int16_t nProp, const QString& sDefault);
void PutString(int16_t nClassID, const QString& sPrinter, int16_t nProp, const QString& s);
// Writes the bag's file.
void Save();
}

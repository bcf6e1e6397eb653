#pragma once
// The operation set every printer-language driver (ZPL II, EPL2, KRX)
// answers. A printer object owns one driver per language and calls the one
// whose language identifier it holds; the driver keeps a non-owning back
// reference to that printer object (SavePtrRef / PreTerminateCleanup).
//
// Drivers register a factory per language; a printer object creates one
// driver of every registered language when it is made (ZPL II, EPL2, KRX
// order).

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class classAtomCol;
class classPrinterMDI;
class IProgressPrinting;
namespace jet {
class Database;
}

class IThermalDriver {
public:
    virtual ~IThermalDriver() = default;

    // 1 ZPL II, 2 EPL2, 3 KRX.
    virtual int16_t nNWPClassID() const = 0;
    virtual void SavePtrRef(classPrinterMDI* pPrinter) = 0;
    virtual void PreTerminateCleanup() = 0;

    // --- job (16-bit statuses, 0 for success) ---
    [[nodiscard]] virtual int16_t StartDoc() = 0;
    // bRetCustomLang False (status 0) when the label prints as one image.
    [[nodiscard]] virtual int16_t DrawCustom(bool& bRetCustomLang, classAtomCol& bucket, bool bFirstLabelOfJob,
                               IProgressPrinting* clsGress) = 0;
    [[nodiscard]] virtual int16_t PrintJob_PageIsDone() = 0;
    [[nodiscard]] virtual int16_t NewPage() = 0;
    [[nodiscard]] virtual int16_t EndDoc(int16_t nBlankLabels) = 0;
    [[nodiscard]] virtual int16_t KillDoc() = 0;
    virtual void PrintJob_End() = 0;

    // --- what the printer object defers to the driver ---
    virtual bool bTextRender_At00() const { return false; }
    virtual int32_t lPrinterResH() const = 0;
    virtual int32_t lPrinterResV() const = 0;
    virtual int32_t lMaxCopies() const = 0;
    virtual float fPageWidth() const = 0;
    virtual float fPageHeight() const = 0;
    virtual float fOffsetLeft() const = 0;
    virtual float fOffsetTop() const = 0;
    virtual int16_t nOrientation() const = 0;
    virtual QString GetSummary() const = 0;

    // --- label-specific settings ---
    virtual bool IsDirty() const = 0;
    virtual void NLO_NewData() = 0;
    virtual void NLO_OpenData(jet::Database& db) = 0;
    virtual void NLO_SaveData(jet::Database& db) = 0;
    // Copies the settings of a driver of the same language.
    virtual void NLO_EquateMeTo(const IThermalDriver& other) = 0;

    // --- screens and display texts ---
    virtual void ShowSetupScreen() = 0;
    virtual QString sDisp_PrinterLoc() const = 0;
    virtual QString sNWP_DispSettings() const = 0;
};

namespace ThermalDrivers {
using Factory = std::function<std::unique_ptr<IThermalDriver>()>;
// Registers the driver of a language (1 ZPL II, 2 EPL2, 3 KRX); an empty
// factory removes it.
void Register(int16_t nNWPClassID, Factory factory);
// One new driver of every registered language, in language order.
std::vector<std::unique_ptr<IThermalDriver>> MakeAll();
// The registered factories, in language order (one creation step each).
std::vector<Factory> Factories();
}

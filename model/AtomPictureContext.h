#pragma once
// What picture objects read from the rest of the program while drawing and
// loading: the label's origin on the surface, the printer's picture path, the
// data source's folder and the header scan length of pictures in binary
// columns. The document window, the print job and the data-source model
// install their providers; tests set them directly. Without providers the
// origin is the working palette's margins, the printer path draws on its target like the other
// targets, the data-source folder is empty and the scan length is 120.

#include <QString>
#include <cstdint>
#include <functional>

class DeviceContext;
namespace Imaging {
struct Picture;
}

namespace AtomPictureContext {

struct Providers {
    // The working palette's label margins (inches): where the label's origin lies on the surface.
    std::function<void(float& fLeft, float& fTop)> labelMargins;
    // The printer's resolution in dots per inch (classPrinterMDI::DAP_GetXYRes).
    std::function<void(int32_t& nResX, int32_t& nResY)> printerResolution;
    // The printer's preparation of the working picture for a size in device
    // pixels (classPrinterMDI::DAP_SizeGrayize); its result is not used.
    std::function<void(Imaging::Picture& work, int32_t w, int32_t h)> printerSizeGrayize;
    // Draws the working picture on the printer (classPrinterMDI::DAP_Render);
    // 0 or an error number.
    std::function<int32_t(DeviceContext& target, int16_t nAtomID, int32_t x, int32_t y, int32_t w, int32_t h,
                          const Imaging::Picture& work)>
        printerRender;
    // The folder of the current data source (classEDS::GetDatabasePath).
    std::function<QString()> dataSourceFolder;
    // How far into a binary column the bitmap signature is looked for (setting EDSPicHdrLen).
    std::function<int16_t()> edsPicHdrLen;
};

void Set(const Providers& providers);
const Providers& Get();
void Reset();

void LabelMargins(float& fLeft, float& fTop);
QString DataSourceFolder();
int16_t EDSPicHdrLen();

}

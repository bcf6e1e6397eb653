// Printer helpers over CUPS: device capabilities through a named library,
// orientation or paper size of a printer's page, a printer's driver name.

#include "barpaint/barpaint32.h"

#include "platform/DeviceContext.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <cups/cups.h>
#include <dlfcn.h>

#include <cstring>
#include <memory>

namespace {

struct DestDeleter {
    void operator()(cups_dest_t* d) const { cupsFreeDests(1, d); }
};
using Dest = std::unique_ptr<cups_dest_t, DestDeleter>;

Dest OpenPrinter(const char* name)
{
    if (!name || !*name)
        return Dest();
    return Dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name, nullptr));
}

struct Library {
    void* handle = nullptr;
    ~Library()
    {
        if (handle)
            dlclose(handle);
    }
};

// The paged device a context draws on (a PDF page or a printer), if any.
QPagedPaintDevice* PagedDevice(DeviceContext* dc)
{
    if (!dc)
        return nullptr;
    if (QPdfWriter* w = dc->PdfWriter())
        return w;
    if (QPainter* p = dc->Painter())
        return dynamic_cast<QPagedPaintDevice*>(p->device());
    return nullptr;
}

}

BARPAINT32_API int32_t fnZx_DevCap(const char* library, const char* device, const char* port, int16_t capability,
                                   char* output, const void* settings)
{
    if (!library || !*library)
        return 0;
    Library lib;
    lib.handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!lib.handle)
        return 0;
    using DeviceCapabilitiesFn = int32_t (*)(const char*, const char*, int16_t, char*, const void*);
    auto fn = reinterpret_cast<DeviceCapabilitiesFn>(dlsym(lib.handle, "DeviceCapabilities"));
    if (!fn)
        return 0;
    return fn(device, port, capability, output, settings);
}

BARPAINT32_API int32_t fnZx_SetDocProp(DeviceContext* hdc, void* /*window*/, const char* printerName, int16_t value,
                                       int16_t property)
{
    const Dest dest = OpenPrinter(printerName);
    if (!dest)
        return 0;
    QPagedPaintDevice* paged = PagedDevice(hdc);
    if (paged && property == 1) {
        // DMORIENT_PORTRAIT 1, DMORIENT_LANDSCAPE 2.
        QPageLayout layout = paged->pageLayout();
        layout.setOrientation(value == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
        paged->setPageLayout(layout);
    } else if (paged && property == 2) {
        const QPageSize size(QPageSize::id(int(value)));
        if (size.isValid())
            paged->setPageSize(size);
    }
    return 1;
}

BARPAINT32_API int32_t fnZx_GetPrnDrvName(const char* printerName, char* buffer, int32_t nBufLen)
{
    if (!buffer || nBufLen < 0)
        return 0;
    const Dest dest = OpenPrinter(printerName);
    if (!dest)
        return 0;
    const char* model = cupsGetOption("printer-make-and-model", dest->num_options, dest->options);
    if (!model)
        model = "";
    // A name shorter than the buffer comes with its NUL; a longer one fills the buffer, cut,
    // without one. Nothing is written past the buffer.
    const size_t length = std::strlen(model);
    const size_t size = size_t(nBufLen);
    if (length < size)
        std::memcpy(buffer, model, length + 1);
    else
        std::memcpy(buffer, model, size);
    return 1;
}

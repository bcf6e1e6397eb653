#pragma once
// The page bitmap of thermal jobs that print as one image (the main
// window's hidden picture box picDIB): one program-wide white image sized
// to the page at the printer's resolution, with a drawing context in inches
// from the page's top left corner. The objects of a sheet draw on it; the
// thermal driver reads it when the sheet is done. The always-as-bitmap
// picture path of office printers uses it as its source bitmap.

#include <QImage>
#include <memory>

class DeviceContext;

class PageBitmap {
public:
    static PageBitmap& Current();

    // Clears the bitmap to white and sizes it to widthIn x heightIn inches at
    // dpiX x dpiY dots per inch (one pixel per printer dot). The drawing
    // context's scale is inches.
    void Reset(double widthIn, double heightIn, int dpiX, int dpiY);
    // Takes a picture (the bitmap sizes itself to it); Clear() removes it.
    void SetPicture(const QImage& image);
    void Clear();

    const QImage& Image() const { return m_image; }
    QImage& Image() { return m_image; }
    // The drawing context of the current bitmap; null before Reset.
    DeviceContext* Dc() { return m_dc.get(); }
    double WidthInches() const { return m_widthIn; }
    double HeightInches() const { return m_heightIn; }

private:
    QImage m_image;
    std::unique_ptr<DeviceContext> m_dc;
    double m_widthIn = 0;
    double m_heightIn = 0;
};

/*
 * Keeps one shared page image and the drawing context tied to it; Reset rebuilds both, while
 * SetPicture and Clear leave no context behind.
 */
#include "print/PageBitmap.h"

#include "platform/DeviceContext.h"

#include <cmath>

PageBitmap& PageBitmap::Current()
{
    static PageBitmap bitmap;
    return bitmap;
}

void PageBitmap::Reset(double widthIn, double heightIn, int dpiX, int dpiY)
{
    // The context draws on m_image through a pointer, so it goes before the image is replaced.
    m_dc.reset();
    m_widthIn = widthIn;
    m_heightIn = heightIn;
    // A size that rounds to zero still gets one pixel.
    const int w = std::max(1, int(std::lround(widthIn * dpiX)));
    const int h = std::max(1, int(std::lround(heightIn * dpiY)));
    m_image = QImage(w, h, QImage::Format_RGB32);
    m_image.setDotsPerMeterX(int(std::lround(dpiX / 0.0254)));
    m_image.setDotsPerMeterY(int(std::lround(dpiY / 0.0254)));
    m_image.fill(Qt::white);
    m_dc = std::make_unique<DeviceContext>(&m_image, dpiX, dpiY);
    m_dc->SetScaleMode(Gdi::vbInches);
}

void PageBitmap::SetPicture(const QImage& image)
{
    m_dc.reset();
    m_image = image.convertToFormat(QImage::Format_RGB32);
    m_widthIn = m_heightIn = 0;
}

void PageBitmap::Clear()
{
    m_dc.reset();
    m_image = QImage();
    m_widthIn = m_heightIn = 0;
}

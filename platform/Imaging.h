#pragma once
// Picture files: decoding, the resolution a file records, quarter turns and
// colour reduction, with failures reported as numbers 20000 to 20100.
//
// BMP, JPEG, PNG, TIFF and GIF (and whatever else the Qt image plugins read)
// are decoded by QImageReader; PCX by our own reader (Pcx.h). The format is
// taken from the file's content, never from its name, so temporary copies
// without an extension load as well. WMF and EPS are recognised but not
// decoded: they give kErrUnsupported.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

namespace Imaging {

// Error numbers of the imaging layer.
inline constexpr int32_t kErrFileNotFound = 20001;   // the file does not exist or cannot be opened
inline constexpr int32_t kErrRead = 20002;           // reading the file failed
inline constexpr int32_t kErrUnsupported = 20003;    // a format that is not decoded (WMF, EPS, unknown)
inline constexpr int32_t kErrInvalid = 20004;        // a known format with damaged or truncated data
inline constexpr int32_t kErrNoImage = 20005;        // an operation on an empty picture
inline constexpr int32_t kErrConvert = 20006;        // the colour reduction failed
inline constexpr int32_t kErrRotate = 20007;         // the turn failed (not a quarter turn, no memory)
inline constexpr int32_t kErrRender = 20008;         // drawing on the target failed
inline constexpr int32_t kErrWrite = 20009;          // writing a picture file failed

// A short sentence for an error number of this layer; empty for other numbers.
QString ErrorText(int32_t nError);

// A decoded picture with the resolution its file records.
struct Picture {
    QImage image;
    double dpiX = 0;     // dots per inch recorded by the file; 0 when it records none
    double dpiY = 0;
    int16_t bits = 0;    // bits per pixel of the picture as decoded

    bool IsNull() const { return image.isNull(); }
    int Width() const { return image.width(); }
    int Height() const { return image.height(); }
    void Clear() { *this = Picture(); }
};

// The format of a file from its first bytes: "bmp", "jpeg", "png", "tiff",
// "gif", "pcx", "wmf", "eps", or empty when none of these.
QByteArray DetectFormat(const QByteArray& head);

// The resolution (dots per inch) that the file's header records for its
// format; 0 and 0 when it records none.
void RecordedResolution(const QByteArray& bytes, const QByteArray& format, double& dpiX, double& dpiY);

// Bits per pixel of a decoded image: 1, 4, 8, 16, 24 or 32.
int16_t BitsOf(const QImage& image);

// Decodes the first page or frame of a picture file. Returns 0, or an error
// number of this layer with a sentence in detail.
int32_t Load(const QString& sFile, Picture& out, QString* detail = nullptr);
int32_t LoadData(const QByteArray& bytes, Picture& out, QString* detail = nullptr);

// Turns the picture by nAngle hundredths of a degree, clockwise for positive
// values; the picture is resized to hold the turned image. Only quarter turns
// are taken (others give kErrRotate). The resolutions follow the axes.
int32_t Rotate(Picture& picture, int32_t nAngle);

// Reduces the picture to nBits bits per pixel (16, 8 or 4; fewer are taken as
// 4) with error-diffusion dithering. 0 or kErrConvert.
int32_t ColorRes(Picture& picture, int nBits);

// Halftones the picture to black and white (error diffusion), kept as a
// 32-bit image of black and white pixels. 0, kErrNoImage or kErrConvert.
int32_t Halftone(Picture& picture);

// A GIF89a file of an 8-bit picture (Format_Indexed8; others are converted with Qt's
// reduction): its colour table padded to 256 entries and, for nTransparent 0 to 255, that
// entry marked transparent. Every pixel is its own 9-bit code, with a clear code every 250
// pixels so the code width never grows, which any decoder reads.
QByteArray EncodeGif(const QImage& indexed, int nTransparent = -1);

}

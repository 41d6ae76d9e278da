#pragma once
// The frame index a shown picture carries in its barcode; -1 when the picture is too small for one.

#include <vxstream/TestPattern.h>

#include <QImage>

#include <cstdint>
#include <vector>

inline int ReadPictureBarcode(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<uint8_t> luma(static_cast<size_t>(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y)
    {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            luma[static_cast<size_t>(y * image.width() + x)] = static_cast<uint8_t>(
                ((66 * qRed(line[x]) + 129 * qGreen(line[x]) + 25 * qBlue(line[x]) + 128) >> 8) + 16);
    }
    return vxs::ReadBarcode(luma.data(), image.width(), image.width(), image.height());
}

/*
 * Draws a synthetic colour-bar picture with captions and hands it out as a QImage, a JPEG file or
 * JPEG bytes. All three ways go through Render, so the same caption and size show the same
 * picture. Render paints in layers, each over the one before: bars and a tinted band, the picture
 * levels, a black box with four caption lines, the overlay texts and last the privacy masks. Text
 * is made of filled squares, one for each set dot of a 5 x 7 glyph.
 */
#include "CTestPicture.h"

#include <vxstream/TestPattern.h>

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QSaveFile>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>

#include <algorithm>

namespace QuadrelSim
{

namespace
{

struct PictureSize
{
    int width;
    int height;
};

// Indexed by picture size code.
constexpr PictureSize kSizes[] = {
    {352, 288},   {176, 144},  {704, 576},   {1600, 1200}, {800, 600},  {1280, 720},  {640, 480},
    {1280, 960},  {1600, 900}, {1920, 1080}, {2560, 1920}, {1600, 304}, {2048, 1536}, {2448, 2048},
    {2448, 1200}, {2448, 800}, {1024, 768},  {1280, 1024}, {960, 576},  {1920, 1080},
};

void FillRect(QImage& image, int x, int y, int w, int h, QRgb colour)
{
    const int x0 = std::max(0, x), x1 = std::min(image.width(), x + w);
    const int y0 = std::max(0, y), y1 = std::min(image.height(), y + h);
    for (int row = y0; row < y1; ++row)
    {
        // The cast needs 32 bits a pixel, as Format_RGB32 has. Label passes its caller's image on
        // to here, so that image must be of a 32-bit format too.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(line + x0, line + x1, colour);
    }
}

void DrawText(QImage& image, int x, int y, int scale, const std::string& text)
{
    for (unsigned char c : text)
    {
        // Text is cut at a whole character: at scale 1 in a 176 wide image, a glyph at x 172 would
        // end at 177, so drawing stops.
        if (x + 5 * scale > image.width())
            return;
        // A UTF-8 sequence shows as one '?'.
        if (c >= 0x80 && c < 0xC0)
            continue;
        // One byte a row from the top; bit 0x10 is the left column and 0x01 the right.
        const uint8_t* rows = vxs::GlyphRows(c >= 0x80 ? '?' : static_cast<char>(c));
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (rows[row] & (0x10 >> col))
                    FillRect(image, x + col * scale, y + row * scale, scale, scale, qRgb(255, 255, 255));
        x += 6 * scale;
    }
}

// Brighter with each level above the middle, greyer with each level of saturation below it.
void ApplyLevels(QImage& image, int brightness, int saturation)
{
    if (brightness == 6 && saturation == 6)
        return;
    // Each level is 20 steps of 255: level 10 adds 80, level 0 takes away 120.
    const int offset = (std::clamp(brightness, 0, 10) - 6) * 20;
    const int keep = std::clamp(saturation, 0, 10);
    for (int row = 0; row < image.height(); ++row)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < image.width(); ++x)
        {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            const int grey = (r * 299 + g * 587 + b * 114) / 1000;
            // Moves each colour away from or towards its grey by keep/6. With grey 100 and no
            // offset, a channel of 200 becomes 150 at level 3, 100 at level 0, and 266 cut to 255
            // at level 10.
            auto level = [&](int c) { return std::clamp(grey + (c - grey) * keep / 6 + offset, 0, 255); };
            line[x] = qRgb(level(r), level(g), level(b));
        }
    }
}

QImage Render(int width, int height, const CTestPicture::Caption& caption)
{
    QImage image(width, height, QImage::Format_RGB32);
    static const QRgb bars[] = {qRgb(191, 191, 191), qRgb(191, 191, 0), qRgb(0, 191, 191), qRgb(0, 191, 0),
                                qRgb(191, 0, 191),   qRgb(191, 0, 0),   qRgb(0, 0, 191),   qRgb(16, 16, 16)};
    // Each width is the difference of two rounded edges, so the bars leave no gap when the width
    // is no multiple of 8: a width of 10 gives 1, 1, 1, 2, 1, 1, 1, 2.
    for (int i = 0; i < 8; ++i)
        FillRect(image, i * width / 8, 0, (i + 1) * width / 8 - i * width / 8, height, bars[i]);
    const int band = height / 6;
    FillRect(image, 0, height - band, width, band,
             QColor::fromHsv((caption.tint * 47) % 360, 200, 160).rgb());
    // Done before any caption is drawn, so the texts stay white and the boxes black at every
    // level.
    ApplyLevels(image, caption.brightness, caption.saturation);

    const int scale = std::max(1, height / 120);
    const int line = 9 * scale;
    const std::string time =
        QDateTime::fromMSecsSinceEpoch(caption.timeMs).toString("yyyy-MM-dd HH:mm:ss").toStdString();
    const std::string lines[] = {caption.device, caption.channel, caption.address, time};
    // In units of scale the box runs from 2 to 40, and the fourth line from 30 to 37. At height
    // 576 the scale is 4 and the box 152 pixels high.
    FillRect(image, scale * 2, scale * 2, width - scale * 4, line * 4 + scale * 2, qRgb(0, 0, 0));
    for (int i = 0; i < 4; ++i)
        DrawText(image, scale * 3, scale * 3 + i * line, scale, lines[i]);
    const double sx = width / 704.0;
    const double sy = height / 576.0;
    for (const CTestPicture::Caption::Overlay& overlay : caption.overlays)
        DrawText(image, static_cast<int>(overlay.x * sx), static_cast<int>(overlay.y * sy), scale,
                 overlay.text);
    // Painted last, so no text shows inside a privacy zone.
    for (const std::array<int, 4>& mask : caption.masks)
        FillRect(image, static_cast<int>(mask[0] * sx), static_cast<int>(mask[1] * sy),
                 static_cast<int>(mask[2] * sx + 0.5), static_cast<int>(mask[3] * sy + 0.5), qRgb(0, 0, 0));
    return image;
}

} // namespace

QImage CTestPicture::Picture(int width, int height, const Caption& caption)
{
    // At least 8 pixels wide, so that each of the eight bars keeps a column.
    return Render(std::max(8, width), std::max(8, height), caption);
}

void CTestPicture::Label(QImage& image, int x, int y, int scale, const std::string& text)
{
    DrawText(image, x, y, std::max(1, scale), text);
}

bool CTestPicture::Dimensions(int code, int* width, int* height)
{
    if (code < 0 || code >= static_cast<int>(sizeof(kSizes) / sizeof(kSizes[0])))
        return false;
    if (width)
        *width = kSizes[code].width;
    if (height)
        *height = kSizes[code].height;
    return true;
}

bool CTestPicture::SaveJpeg(const std::string& path, int sizeCode, int quality, const Caption& caption)
{
    int width = 0, height = 0;
    if (!Dimensions(sizeCode, &width, &height) || path.empty())
        return false;
    const QImage image = Render(width, height, caption);
    // QSaveFile writes to a temporary file and replaces the target at commit, so an older picture
    // at the path survives a failure.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "jpeg");
    static const int qualities[] = {90, 75, 50};
    writer.setQuality(qualities[std::clamp(quality, 0, 2)]);
    // A full disk may only show at the flush; the half-written picture is never put in place.
    if (!writer.write(image) || !file.flush() || file.error() != QFileDevice::NoError)
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool CTestPicture::EncodeJpeg(std::vector<uint8_t>* jpeg, int sizeCode, int quality, const Caption& caption)
{
    int width = 0, height = 0;
    if (!jpeg || !Dimensions(sizeCode, &width, &height))
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    static const int qualities[] = {90, 75, 50};
    writer.setQuality(qualities[std::clamp(quality, 0, 2)]);
    if (!writer.write(Render(width, height, caption)))
        return false;
    // Reached only after a full encode; on failure the caller's vector keeps its content.
    jpeg->assign(bytes.begin(), bytes.end());
    return true;
}

} // namespace QuadrelSim

/*
 * Draws a caption as blocky light text on a dark box into the top right of a picture, with the
 * frame's clock as its last line when the time is valid. Set only stores changed text and marks
 * the box stale; Paint rebuilds the box when text, scale or time differs from the last build, and
 * otherwise copies the kept one. SplitLines and RenderLines build that box, and Blit copies it in,
 * clipped to the picture. Paint gives way to the test patch and the barcode: it moves below the
 * one and draws nothing over the other. Neither Set nor Paint takes a lock.
 */
#include "CWorldCaption.h"

#include <vxstream/TestPattern.h>
#include <vxstream/VxStream.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace rendo
{

namespace
{

const QRgb BOX = qRgb(16, 16, 16);
const QRgb INK = qRgb(240, 240, 240);

// Splits at newlines and keeps empty lines, so a trailing newline adds a blank row. For "A\nB"
// (size 3), from goes 0, 2, 4 and the loop ends; the min turns find's npos into the text's end.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    while (from <= text.size())
    {
        const size_t end = std::min(text.find('\n', from), text.size());
        std::string line;
        // A UTF-8 sequence shows as one '?'.
        for (size_t i = from; i < end; ++i)
        {
            const auto c = static_cast<unsigned char>(text[i]);
            // Bytes 0x80 to 0xBF continue a sequence and are dropped; only the lead byte gives the
            // '?', so one character takes one cell.
            if (c < 0x80)
                line += static_cast<char>(c);
            else if (c >= 0xC0)
                line += '?';
        }
        lines.push_back(line);
        from = end + 1;
    }
    return lines;
}

// Lines right-aligned on a dark box, drawn into the picture of the last time when it has the size: a
// new one each second per port was an allocation of its own.
void RenderLines(const std::vector<std::string>& lines, int scale, QImage* image)
{
    size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    // Text of nothing but newlines, without a clock, ends here; the null image tells Paint to draw
    // nothing.
    if (longest == 0)
    {
        *image = QImage();
        return;
    }
    const int width = static_cast<int>(longest) * CWorldCaption::CELL_WIDTH * scale + scale;
    const int height = static_cast<int>(lines.size()) * CWorldCaption::LINE_HEIGHT * scale + scale;
    // A picture still shared with a copy is replaced, since writing to it would first duplicate
    // pixels that the fill overwrites anyway.
    if (image->size() != QSize(width, height) || image->format() != QImage::Format_RGB32 ||
        !image->isDetached())
        *image = QImage(width, height, QImage::Format_RGB32);
    image->fill(BOX);
    uchar* const bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const int top = scale + static_cast<int>(i) * CWorldCaption::LINE_HEIGHT * scale;
        // The longest line starts at scale, the left padding; one three characters shorter starts
        // three cells further right.
        int left = width - static_cast<int>(lines[i].size()) * CWorldCaption::CELL_WIDTH * scale;
        for (char c : lines[i])
        {
            // Glyphs are 7 rows of 5 bits, with 0x10 the leftmost column; each set bit becomes a
            // square of scale by scale pixels.
            const uint8_t* rows = vxs::GlyphRows(c);
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (rows[row] & (0x10 >> col))
                        for (int dy = 0; dy < scale; ++dy)
                        {
                            auto* line = reinterpret_cast<QRgb*>(bits + (top + row * scale + dy) * stride);
                            std::fill_n(line + left + col * scale, scale, INK);
                        }
            left += CWorldCaption::CELL_WIDTH * scale;
        }
    }
}

// Both images must have 32-bit pixels, as rows are copied as QRgb.
void Blit(QImage& image, const QImage& piece, int x, int y)
{
    const int x0 = std::max(0, x);
    const int x1 = std::min(image.width(), x + piece.width());
    const int y0 = std::max(0, y);
    const int y1 = std::min(image.height(), y + piece.height());
    // A negative width would become a huge size_t in the memcpy. An empty height needs no check,
    // as the loop then does not run.
    if (x1 <= x0)
        return;
    uchar* const to = image.bits(); // once: each row's own look-up checks for sharing again
    const uchar* const from = piece.constBits();
    const qsizetype toStride = image.bytesPerLine();
    const qsizetype fromStride = piece.bytesPerLine();
    for (int row = y0; row < y1; ++row)
        std::memcpy(reinterpret_cast<QRgb*>(to + row * toStride) + x0,
                    reinterpret_cast<const QRgb*>(from + (row - y) * fromStride) + (x0 - x),
                    static_cast<size_t>(x1 - x0) * sizeof(QRgb));
}

} // namespace

void CWorldCaption::Set(const std::string& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_dirty = true;
}

void CWorldCaption::Paint(QImage& image, const QRect& source, int frameHeight, uint32_t packedTime)
{
    // Only a device's stream carries a caption; plain clips show their picture untouched.
    if (image.isNull() || source.isEmpty() || m_text.empty())
        return;
    const int scale = ScaleFor(image.height());
    if (m_dirty || scale != m_scale || packedTime != m_time)
    {
        std::vector<std::string> lines = SplitLines(m_text);
        if (vxs::UnpackLocalTime(packedTime) >= 0)
        {
            // From the top bit down: 6 bits of years since 2000, 4 month, 5 day, 5 hour, 6 minute,
            // 6 second. Fields 24, 3, 5, 14, 7, 9 print as 2024-03-05 14:07:09.
            const uint32_t p = packedTime;
            char clock[32];
            std::snprintf(clock, sizeof(clock), "%04u-%02u-%02u %02u:%02u:%02u", 2000 + (p >> 26),
                          (p >> 22) & 15, (p >> 17) & 31, (p >> 12) & 31, (p >> 6) & 63, p & 63);
            lines.push_back(clock);
        }
        RenderLines(lines, scale, &m_image);
        m_scale = scale;
        m_time = packedTime;
        m_dirty = false;
    }
    if (m_image.isNull())
        return;
    // Where the patch and the barcode of the frame land in the picture.
    const double sx = static_cast<double>(image.width()) / source.width();
    const double sy = static_cast<double>(image.height()) / source.height();
    // Source pixels become picture pixels, less the crop's offset. The + 1 makes up for
    // truncation: at half size, an edge at 101 gives 50.5, then 51.
    const int patchRight = static_cast<int>((vxs::PATCH_X + vxs::PATCH_SIZE + 4 - source.left()) * sx) + 1;
    const int patchBottom = static_cast<int>((vxs::PATCH_Y + vxs::PATCH_SIZE + 4 - source.top()) * sy) + 1;
    const int codeRight =
        static_cast<int>((vxs::BARCODE_X + vxs::BARCODE_BITS * vxs::BARCODE_BLOCK + 4 - source.left()) * sx) +
        1;
    const int codeTop =
        static_cast<int>((frameHeight - vxs::BARCODE_BOTTOM - vxs::BARCODE_BLOCK - 4 - source.top()) * sy);
    const int margin = MARGIN * scale;
    const int x = image.width() - margin - m_image.width();
    int y = margin;
    // Both tests must hold, since a box that clears the patch on one axis does not touch it.
    if (x < patchRight && y < patchBottom)
        y = patchBottom + margin;
    // A picture too small for both: the barcode is what tests read.
    if (x < codeRight && y + m_image.height() > codeTop)
        return;
    Blit(image, m_image, x, y);
}

} // namespace rendo

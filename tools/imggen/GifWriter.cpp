/*
 * Builds a complete GIF in memory and writes it to disk in one go at the end. WriteGif89a lays
 * down the header, the palette and the loop block, then for each frame a control block and an
 * image whose pixels go through PaletteIndex into a CCodeWriter. PaletteIndex and the palette loop
 * are two halves of one formula and must change together.
 */
#include "GifWriter.h"

#include <QFile>
#include <QHash>

#include <cstdint>

namespace
{

// Packs variable-width codes least significant bit first into 255-byte sub-blocks.
class CCodeWriter
{
public:
    explicit CCodeWriter(QByteArray& out) : m_out(out) {}

    // At most 7 bits wait between calls, so a 9-bit code never fills more than 16 of the 32. Code
    // 256 on an empty buffer sends the byte 0 and leaves a single 1 bit waiting.
    void Put(int iCode, int iWidth)
    {
        m_uBits |= static_cast<uint32_t>(iCode) << m_iCount;
        m_iCount += iWidth;
        while (m_iCount >= 8)
        {
            Byte(static_cast<char>(m_uBits & 0xff));
            m_uBits >>= 8;
            m_iCount -= 8;
        }
    }

    // Call it once, after the last code: it pads the last byte with zero bits and adds the empty
    // sub-block that ends the image data.
    void Finish()
    {
        if (m_iCount > 0)
        {
            Byte(static_cast<char>(m_uBits & 0xff));
        }
        Flush();
        m_out.append('\0');
    }

private:
    // 255 is the most that a sub-block's one length byte can state.
    void Byte(char c)
    {
        m_block.append(c);
        if (m_block.size() == 255)
        {
            Flush();
        }
    }

    void Flush()
    {
        if (!m_block.isEmpty())
        {
            m_out.append(static_cast<char>(m_block.size()));
            m_out.append(m_block);
            m_block.clear();
        }
    }

    QByteArray& m_out;
    QByteArray m_block;
    uint32_t m_uBits = 0;
    int m_iCount = 0;
};

void Put16(QByteArray& out, int v)
{
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
}

// Quantises to 6 levels per channel (216 colours) so any picture fits one palette; index 255 is clear.
int PaletteIndex(QRgb px)
{
    if (qAlpha(px) < 128)
    {
        return 255;
    }
    // Rounds to the nearest of 0 to 5: 128 gives 767 / 255 = 3, shown as 3 * 51 = 153. The highest
    // index is 180 + 30 + 5 = 215, so no colour meets the clear index 255.
    auto level = [](int c) { return (c * 5 + 127) / 255; };
    return level(qRed(px)) * 36 + level(qGreen(px)) * 6 + level(qBlue(px));
}

} // namespace

bool WriteGif89a(const QString& strFile, const std::vector<QImage>& frames, int iDelay)
{
    if (frames.empty())
    {
        return false;
    }
    const int w = frames[0].width();
    const int h = frames[0].height();
    QByteArray out("GIF89a");
    Put16(out, w);
    Put16(out, h);
    out.append(static_cast<char>(0xf7)); // global colour table of 256 entries
    out.append('\0');
    out.append('\0');
    // Undoes PaletteIndex: 215 becomes white, while 216 to 255 are black filler.
    for (int i = 0; i < 256; ++i)
    {
        const int r = i < 216 ? (i / 36) * 51 : 0;
        const int g = i < 216 ? ((i / 6) % 6) * 51 : 0;
        const int b = i < 216 ? (i % 6) * 51 : 0;
        out.append(static_cast<char>(r));
        out.append(static_cast<char>(g));
        out.append(static_cast<char>(b));
    }
    // Application extension: loop forever.
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QImage& src : frames)
    {
        // Frames of another size are stretched to the first one's, and ARGB32 lets the lines be
        // read as QRgb below.
        const QImage img = src.convertToFormat(QImage::Format_ARGB32).scaled(w, h);
        out.append("\x21\xf9\x04", 3);
        out.append(static_cast<char>(0x09)); // restore to background, transparent index present
        Put16(out, iDelay);
        out.append(static_cast<char>(255));
        out.append('\0');
        out.append(',');
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, w);
        Put16(out, h);
        out.append('\0');
        // Every pixel is sent as a literal code; a clear code follows before the 9-bit table would
        // grow to 10 bits, so the decoder's table never needs more than 9 bits.
        const int iClear = 256;
        const int iEnd = 257;
        out.append(static_cast<char>(8));
        CCodeWriter codes(out);
        codes.Put(iClear, 9);
        int iSinceClear = 0;
        for (int y = 0; y < h; ++y)
        {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x)
            {
                codes.Put(PaletteIndex(line[x]), 9);
                // After a clear the table starts at 258 entries and the first code adds none, so
                // 250 literals bring it to 507, below the 512 where codes would widen.
                if (++iSinceClear == 250)
                {
                    codes.Put(iClear, 9);
                    iSinceClear = 0;
                }
            }
        }
        codes.Put(iEnd, 9);
        codes.Finish();
    }
    out.append(';');
    QFile file(strFile);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

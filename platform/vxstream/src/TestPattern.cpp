/*
 * Draws a synthetic video frame and reads its markings back, and converts audio samples to and
 * from mu-law. DrawTestFrame paints in layers through Canvas: bars, grain on luma, then letter,
 * patch and barcode on top. ReadBarcode and NearestVariant rely on the same positions and colours
 * as the drawing, so both sides have to change together. Nothing here keeps state, and equal
 * arguments give equal pictures.
 */
#include "vxstream/TestPattern.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace vxs
{

namespace
{

struct Yuv
{
    uint8_t y, u, v;
};

// Integer form of the BT.601 matrix, with weights scaled by 256 and 128 added for rounding. White
// gives y = 56228 / 256 + 16 = 235 and black gives 16, while equal r, g and b leave u and v at
// 128.
Yuv ToYuv(Rgb c)
{
    const int y = (66 * c.r + 129 * c.g + 25 * c.b + 128) / 256 + 16;
    const int u = (-38 * c.r - 74 * c.g + 112 * c.b + 128) / 256 + 128;
    const int v = (112 * c.r - 94 * c.g - 18 * c.b + 128) / 256 + 128;
    return {static_cast<uint8_t>(y), static_cast<uint8_t>(u), static_cast<uint8_t>(v)};
}

// The position in this table is the variant number that NearestVariant returns.
const Rgb VARIANT_COLOURS[4] = {{220, 30, 30}, {30, 200, 40}, {40, 60, 230}, {240, 220, 20}};

// 5 x 7 glyphs of A to D, one row a byte, bit 4 the leftmost column.
const uint8_t GLYPHS[4][7] = {
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},
    {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E},
    {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E},
};

// A 5 x 7 font, one byte per row, bit 4 the left column; drawn without any font of the system, so
// pictures come out the same with or without a GUI application.
struct Glyph
{
    char c;
    uint8_t rows[7];
};

// The '?' entry has to stay last, because GlyphOf falls back to the final element. Letters are
// stored in upper case only.
constexpr Glyph kGlyphs[] = {
    {' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}, {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}}, {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}}, {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}}, {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}}, {'A', {0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}}, {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}}, {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}}, {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}}, {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}}, {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}}, {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}}, {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}}, {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}}, {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}}, {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}}, {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}}, {'/', {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}}, {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {'#', {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A}}, {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
};

const Glyph& GlyphOf(char c)
{
    // The cast matters because toupper is undefined for negative values, which a plain char above
    // 127 can have.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs)
        if (g.c == upper)
            return g;
    return kGlyphs[sizeof(kGlyphs) / sizeof(kGlyphs[0]) - 1]; // '?' for anything else
}

// Fills rectangles given in luma pixels on all three planes and clips them to the picture. It
// borrows the caller's planes and frees nothing.
class Canvas
{
public:
    Canvas(int w, int h, uint8_t* y, int ys, uint8_t* u, int us, uint8_t* v, int vs)
        : m_w(w), m_h(h), m_y(y), m_u(u), m_v(v), m_ys(ys), m_us(us), m_vs(vs)
    {
    }

    void Fill(int x0, int y0, int w, int h, Yuv c)
    {
        // The far edges are taken before the near ones are clamped. A fill at x = -4 and 40 wide
        // must end at 36; clamping first would stretch it to 40.
        const int x1 = std::min(m_w, x0 + w);
        const int y1 = std::min(m_h, y0 + h);
        x0 = std::max(0, x0);
        y0 = std::max(0, y0);
        for (int row = y0; row < y1; ++row)
            std::memset(m_y + row * m_ys + x0, c.y, static_cast<size_t>(std::max(0, x1 - x0)));
        // Chroma has half the size, so the rectangle is rounded outwards: luma columns 3 and 4
        // touch chroma columns 1 and 2. Odd edges would thus tint neighbouring pixels, which is
        // why the drawing below keeps to even positions.
        for (int row = y0 / 2; row < (y1 + 1) / 2; ++row)
        {
            std::memset(m_u + row * m_us + x0 / 2, c.u,
                        static_cast<size_t>(std::max(0, (x1 + 1) / 2 - x0 / 2)));
            std::memset(m_v + row * m_vs + x0 / 2, c.v,
                        static_cast<size_t>(std::max(0, (x1 + 1) / 2 - x0 / 2)));
        }
    }

private:
    int m_w, m_h;
    uint8_t *m_y, *m_u, *m_v;
    int m_ys, m_us, m_vs;
};

} // namespace

Rgb VariantColour(int variant)
{
    // The second remainder folds negative numbers into 0..3 too: -1 becomes 3 and 5 becomes 1.
    return VARIANT_COLOURS[((variant % 4) + 4) % 4];
}

char VariantLetter(int variant)
{
    return static_cast<char>('A' + ((variant % 4) + 4) % 4);
}

const uint8_t* GlyphRows(char c)
{
    // Points into a constant table, so it stays valid for the whole run and must not be freed.
    return GlyphOf(c).rows;
}

void DrawTestFrame(int variant, int index, int width, int height, uint8_t* y, int yStride, uint8_t* u,
                   int uStride, uint8_t* v, int vStride)
{
    Canvas canvas(width, height, y, yStride, u, uStride, v, vStride);
    // Eight bars moving two pixels a frame; each variant starts them elsewhere.
    static const Rgb bars[8] = {{192, 192, 192}, {192, 192, 0}, {0, 192, 192}, {0, 192, 0},
                                {192, 0, 192},   {192, 0, 0},   {0, 0, 192},   {40, 40, 40}};
    // Even, so that a bar edge falls on a chroma sample, and at least 2, so that the division
    // below is never by zero.
    const int barWidth = std::max(2, width / 8) & ~1;
    // At width 640 a bar is 80 wide, so frame 10 of variant 1 shifts by 20 + 160 = 180 and its
    // left edge shows bar 2.
    const int shift = (index * 2 + variant * barWidth * 2) % width;
    for (int x = 0; x < width; x += 2)
    {
        const int bar = ((x + shift) / barWidth) % 8;
        canvas.Fill(x, 0, 2, height, ToYuv(bars[bar]));
    }
    // Sensor-like grain that changes every frame, so the clips use their bit rate as a camera's do.
    for (int row = 0; row < height; ++row)
    {
        // Only luma gets grain, and it comes before the letter, patch and barcode so that those
        // stay flat and readable.
        uint8_t* line = y + row * yStride;
        for (int x = 0; x < width; ++x)
        {
            // A hash of position and frame number instead of a random generator makes the grain
            // repeatable. The unsigned products wrap by design.
            uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(row) * 19349663u ^
                         static_cast<uint32_t>(index) * 83492791u;
            h ^= h >> 13;
            h *= 0x5bd1e995u;
            h ^= h >> 15;
            // The low four bits give an offset from -8 to 7, and the clamp keeps the sum in the
            // limited luma range.
            const int value = line[x] + static_cast<int>(h & 15) - 8;
            line[x] = static_cast<uint8_t>(std::clamp(value, 16, 235));
        }
    }
    // Letter, centred, on a dark box.
    const int scale = std::max(2, height / 24) & ~1;
    // At 640 x 480 the scale is 20, so the letter is 100 x 140 and starts at 270, 170. The dark
    // box adds one scale step on each side.
    const int glyphW = 5 * scale;
    const int glyphH = 7 * scale;
    const int gx = (width - glyphW) / 2 & ~1;
    const int gy = (height - glyphH) / 2 & ~1;
    canvas.Fill(gx - scale, gy - scale, glyphW + 2 * scale, glyphH + 2 * scale, ToYuv({16, 16, 16}));
    // The letter comes from GLYPHS and not from the font behind GlyphRows, so changing that font
    // leaves the test picture alone.
    const uint8_t* glyph = GLYPHS[((variant % 4) + 4) % 4];
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            if (glyph[row] & (0x10 >> col))
                canvas.Fill(gx + col * scale, gy + row * scale, scale, scale, ToYuv({240, 240, 240}));
    // Variant patch with a dark frame, so its mean is read from a clean area.
    canvas.Fill(PATCH_X - 4, PATCH_Y - 4, PATCH_SIZE + 8, PATCH_SIZE + 8, ToYuv({0, 0, 0}));
    canvas.Fill(PATCH_X, PATCH_Y, PATCH_SIZE, PATCH_SIZE, ToYuv(VariantColour(variant)));
    // Barcode: bit 7 first, white for 1, on a black strip.
    const int by = height - BARCODE_BOTTOM - BARCODE_BLOCK;
    canvas.Fill(BARCODE_X - 4, by - 4, BARCODE_BITS * BARCODE_BLOCK + 8, BARCODE_BLOCK + 8, ToYuv({0, 0, 0}));
    for (int bit = 0; bit < BARCODE_BITS; ++bit)
    {
        // Only the low eight bits are drawn, so frame 300 carries the same barcode as frame 44.
        const bool one = (index >> (BARCODE_BITS - 1 - bit)) & 1;
        canvas.Fill(BARCODE_X + bit * BARCODE_BLOCK, by, BARCODE_BLOCK, BARCODE_BLOCK,
                    one ? ToYuv({255, 255, 255}) : ToYuv({0, 0, 0}));
    }
}

int ReadBarcode(const uint8_t* y, int yStride, int width, int height)
{
    // The smallest picture that holds all the blocks is 144 x 32.
    if (!y || width < BARCODE_X + BARCODE_BITS * BARCODE_BLOCK || height < BARCODE_BOTTOM + BARCODE_BLOCK)
        return -1;
    const int by = height - BARCODE_BOTTOM - BARCODE_BLOCK;
    int value = 0;
    for (int bit = 0; bit < BARCODE_BITS; ++bit)
    {
        // Mean of the block's inner 8 x 8, away from coding noise at its edges.
        int sum = 0;
        const int x0 = BARCODE_X + bit * BARCODE_BLOCK + 4;
        for (int row = by + 4; row < by + 12; ++row)
            for (int col = x0; col < x0 + 8; ++col)
                sum += y[row * yStride + col];
        // Drawn white is luma 235 and black is 16, so 128 separates them with room for coding
        // loss. Each step shifts the earlier bits up, which makes the leftmost block bit 7.
        value = (value << 1) | (sum / 64 > 128 ? 1 : 0);
    }
    // The result lies in 0..255, so a caller following a longer clip has to compare modulo 256.
    return value;
}

int NearestVariant(Rgb mean)
{
    int best = -1;
    // The limit on the squared distance equals 60 off in every channel, and a match must be below
    // it. A mean of 200, 50, 50 is 1200 away from the first colour and gives 0, while a mid grey
    // of 128 is too far from all four and gives -1.
    int bestDistance = 60 * 60 * 3;
    for (int i = 0; i < 4; ++i)
    {
        const Rgb c = VARIANT_COLOURS[i];
        const int d = (c.r - mean.r) * (c.r - mean.r) + (c.g - mean.g) * (c.g - mean.g) +
                      (c.b - mean.b) * (c.b - mean.b);
        if (d < bestDistance)
        {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

uint8_t MuLawEncode(int16_t sample)
{
    constexpr int BIAS = 0x84;
    constexpr int CLIP = 32635;
    // Widened to int because -32768 has no positive counterpart in 16 bits.
    int s = sample;
    const int sign = s < 0 ? 0x80 : 0;
    if (s < 0)
        s = -s;
    // The clip limit plus the bias is 32767, so the sum fits in 15 bits. The bias also lifts even
    // silence to 132, so bit 7 or a higher bit is always set.
    s = std::min(s, CLIP) + BIAS;
    int exponent = 7;
    // Finds the highest set bit: bit 14 means exponent 7 and bit 7 means 0. The four bits below it
    // become the mantissa.
    for (int mask = 0x4000; (s & mask) == 0 && exponent > 0; mask >>= 1)
        --exponent;
    const int mantissa = (s >> (exponent + 3)) & 0x0F;
    // The code is stored inverted. Sample 1000 becomes 1132 with the bias, giving exponent 3 and
    // mantissa 1, so 0x31 is stored as 0xCE; silence is 0xFF.
    return static_cast<uint8_t>(~(sign | (exponent << 4) | mantissa));
}

int16_t MuLawDecode(uint8_t code)
{
    code = static_cast<uint8_t>(~code);
    const int sign = code & 0x80;
    const int exponent = (code >> 4) & 0x07;
    const int mantissa = code & 0x0F;
    // Rebuilds the middle of the step and takes the bias off again: 0xCE gives (8 + 132) << 3 =
    // 1120, less 132 is 988 for the original 1000. The largest result is 32124, so it fits in 16
    // bits.
    const int magnitude = ((mantissa << 3) + 0x84) << exponent;
    return static_cast<int16_t>(sign ? 0x84 - magnitude : magnitude - 0x84);
}

} // namespace vxs

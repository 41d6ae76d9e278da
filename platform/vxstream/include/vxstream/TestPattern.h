#pragma once
// The test picture every clip shows: moving bars, the variant letter, a variant-coloured patch and a
// barcode of the frame index, which the player and the tests read back from decoded frames.

#include <cstdint>

namespace vxs
{

constexpr int BARCODE_BITS = 8;
constexpr int BARCODE_BLOCK = 16;
constexpr int BARCODE_X = 16;      // left edge of the first block
constexpr int BARCODE_BOTTOM = 16; // distance of the blocks' lower edge from the bottom
constexpr int PATCH_SIZE = 32;
constexpr int PATCH_X = 16;
constexpr int PATCH_Y = 16;

struct Rgb
{
    uint8_t r, g, b;
};

// Variants 0..3 are A..D.
Rgb VariantColour(int variant);
char VariantLetter(int variant);
// Seven rows of a 5 x 7 glyph, bit 4 the left column; upper case, digits and some signs, '?' for
// anything else. Drawn without a font of the system, so pictures are the same everywhere.
const uint8_t* GlyphRows(char c);

// Draws frame `index` of a variant into YUV 4:2:0 planes (BT.601, limited range). Even sizes.
void DrawTestFrame(int variant, int index, int width, int height, uint8_t* y, int yStride, uint8_t* u,
                   int uStride, uint8_t* v, int vStride);

// The frame index from a luma plane; -1 when the picture is too small for the barcode.
int ReadBarcode(const uint8_t* y, int yStride, int width, int height);
// The variant whose colour is nearest the mean of a patch; -1 when none is near.
int NearestVariant(Rgb mean);

// G.711 mu-law.
uint8_t MuLawEncode(int16_t sample);
int16_t MuLawDecode(uint8_t code);

} // namespace vxs

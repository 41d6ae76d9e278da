#pragma once
// Bilinear scaling of an 8-bit 4:2:0 picture straight into RGB32, eight output pixels at a time.
// The general converter spends most of a small tile's time in its horizontal filter; this one blends
// the two source rows an output row needs first and then picks pixel pairs with byte shuffles.

#include <cstdint>
#include <vector>

namespace rendo
{

// Eight output pixels of a row: where their source pixel pairs start and the shuffles that gather them,
// in one, two or four loads of 16 bytes.
struct YuvScaleGroup
{
    int32_t parts;
    int32_t base[4];
    uint8_t mask[4][16];
    uint8_t weights[16]; // (64 - w, w) per output pixel
};

class CYuvScaler
{
public:
    // True when this processor has what the fast path needs.
    static bool Available();

    // Sets up for a source of width x height pixels shown at outWidth x outHeight. False when the fast
    // path does not take these sizes (a reduction beyond 1/15, an empty size); the caller converts
    // another way then.
    bool Prepare(int width, int height, int outWidth, int outHeight);

    // planes point at the first pixel of the region (Y, U, V); out is outHeight rows of outWidth
    // 0xffRRGGBB pixels. Prepare must have returned true.
    void Scale(const uint8_t* const planes[3], const int strides[3], uint8_t* out, int outStride);

private:
    using Group = YuvScaleGroup;
    struct Tap
    {
        int32_t first, second;
        uint8_t weight; // of the second row, 0..64
    };

    static bool MakeGroups(int width, int outWidth, std::vector<Group>* groups);
    static void MakeTaps(int height, int outHeight, std::vector<Tap>* taps);

    int m_width = 0, m_height = 0, m_outWidth = 0, m_outHeight = 0;
    std::vector<Group> m_luma, m_chroma;
    std::vector<Tap> m_lumaRows, m_chromaRows;
    std::vector<uint8_t> m_rows; // the blended Y, U and V rows, padded for 16-byte loads
    std::vector<uint8_t> m_tail; // the last, partial group of a row
};

} // namespace rendo

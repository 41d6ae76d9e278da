/*
 * Scales a 4:2:0 picture and converts it to 32-bit RGB in one pass, one output row at a time.
 * Prepare turns the sizes into tables: for every eight output pixels the byte shuffles and
 * weights, and for every output row the two source rows to mix. Scale blends those rows into
 * m_rows, picks and weighs pixel pairs from them, and converts the result to RGB. Chroma goes
 * straight to the output size with tables of its own. Prepare has to succeed before Scale, and
 * Scale writes into the object's buffers, so one object cannot serve two threads at once.
 */
#include "CYuvScaler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include <immintrin.h>

#define VX_SSSE3 __attribute__((target("ssse3")))
#define VX_AVX2 __attribute__((target("avx2")))

namespace rendo
{

namespace
{

constexpr int WEIGHT_ONE = 64; // 6-bit weights: a pixel pair times its weights stays within int16
constexpr int PAD = 32;        // room behind a row for the 16-byte loads of its last group

// Twice as wide where the processor has it; the same results.
bool HasAvx2()
{
    // The processor is asked once, in the thread-safe initialisation of the static; later calls
    // read the stored answer.
    static const bool avx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return avx2;
}

// Does only the whole blocks of 32 bytes and returns how many bytes that was, so that BlendRows
// can carry on from there: n = 100 gives 96.
VX_AVX2 int BlendRowsWide(const uint8_t* a, const uint8_t* b, int weight, int n, uint8_t* out)
{
    // Each 16-bit lane holds the first row's weight in its low byte and the second's in its high
    // byte, the order in which the unpacking below pairs the pixels. A weight of 16 gives 48 and
    // 16.
    const __m256i weights = _mm256_set1_epi16(static_cast<int16_t>((WEIGHT_ONE - weight) | (weight << 8)));
    const __m256i round = _mm256_set1_epi16(WEIGHT_ONE / 2);
    int i = 0;
    for (; i + 32 <= n; i += 32)
    {
        const __m256i va = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
        const __m256i vb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
        __m256i lo = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(va, vb), weights);
        __m256i hi = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(va, vb), weights);
        // Adding 32 before the shift by 6 rounds to nearest. Pixels 100 and 200 with weight 16
        // give 4800 + 3200 + 32 = 8032, and 8032 >> 6 = 125.
        lo = _mm256_srli_epi16(_mm256_add_epi16(lo, round), 6);
        hi = _mm256_srli_epi16(_mm256_add_epi16(hi, round), 6);
        // Unpacking and packing both stay within the 128-bit halves, so the bytes come back in
        // their first order without a permute.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

// Source position of output pixel i (pixel centres line up), split into the two source pixels and the
// second one's weight.
void SourcePair(int i, int in, int out, int* first, int* second, int* weight)
{
    // For 4 pixels shown as 8, output 1 lies at 1.5 * 4 / 8 - 0.5 = 0.25: pixels 0 and 1 with
    // weight 16. Output 0 lies at -0.25, left of the first centre, and takes pixel 0 alone.
    const double x = (i + 0.5) * in / out - 0.5;
    int x0 = 0;
    int w = 0;
    if (x > 0)
    {
        x0 = static_cast<int>(x);
        w = static_cast<int>(std::lround((x - x0) * WEIGHT_ONE));
        // A fraction that rounds up to a full weight means the next pixel alone: 2.995 becomes
        // pixel 3 with weight 0. The weight therefore stays within 0 to 63.
        if (w == WEIGHT_ONE)
        {
            ++x0;
            w = 0;
        }
    }
    // At the far edge the last pixel stands for both members of the pair, so neither index leaves
    // the source.
    if (x0 >= in - 1)
    {
        x0 = in - 1;
        w = 0;
    }
    *first = x0;
    *second = std::min(x0 + 1, in - 1);
    *weight = w;
}

// Mixes n bytes of two rows as (a * (64 - weight) + b * weight + 32) >> 6. The 32-byte, 16-byte
// and single steps must all round alike, or a row would show where one takes over from the other.
VX_SSSE3 void BlendRows(const uint8_t* a, const uint8_t* b, int weight, int n, uint8_t* out)
{
    // Only the first row counts here, or both are the same row, as at the bottom edge; the formula
    // would give back a unchanged, so a copy will do.
    if (weight == 0 || a == b)
    {
        std::memcpy(out, a, static_cast<size_t>(n));
        return;
    }
    const int keep = WEIGHT_ONE - weight;
    const __m128i weights = _mm_set1_epi16(static_cast<int16_t>(keep | (weight << 8)));
    const __m128i round = _mm_set1_epi16(WEIGHT_ONE / 2);
    int i = HasAvx2() ? BlendRowsWide(a, b, weight, n, out) : 0;
    for (; i + 16 <= n; i += 16)
    {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        __m128i lo = _mm_maddubs_epi16(_mm_unpacklo_epi8(va, vb), weights);
        __m128i hi = _mm_maddubs_epi16(_mm_unpackhi_epi8(va, vb), weights);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, round), 6);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, round), 6);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    // Finishes the up to 15 bytes that fill no block, which also keeps the loads from reading past
    // the end of the source rows.
    for (; i < n; ++i)
        out[i] = static_cast<uint8_t>((a[i] * keep + b[i] * weight + WEIGHT_ONE / 2) >> 6);
}

} // namespace

// Scale and its helpers are compiled for SSSE3 instructions, so they must not run when this is
// false.
bool CYuvScaler::Available()
{
    static const bool available = (__builtin_cpu_init(), __builtin_cpu_supports("ssse3"));
    return available;
}

// Builds one group per eight output pixels, the last one perhaps partial: 20 pixels make 3 groups.
// For outputs past the row's end the last pixel's position is repeated, so a partial group still
// refers to real source pixels.
bool CYuvScaler::MakeGroups(int width, int outWidth, std::vector<Group>* groups)
{
    groups->assign(static_cast<size_t>((outWidth + 7) / 8), Group{});
    for (size_t g = 0; g < groups->size(); ++g)
    {
        Group& group = (*groups)[g];
        int first[8], second[8], weight[8];
        for (int k = 0; k < 8; ++k)
            SourcePair(std::min(static_cast<int>(g) * 8 + k, outWidth - 1), width, outWidth, &first[k],
                       &second[k], &weight[k]);
        // As few loads as take every pair: eight outputs from one, four from each of two, or two each.
        group.parts = 4;
        // Source positions never decrease with k, so the last second minus the first first is the
        // span of a load. At half size the pairs cover pixels 0 to 15 and one load is enough; at a
        // third they run from 1 to 23, and two loads cover 1 to 11 and 13 to 23.
        if (second[7] - first[0] < 16)
            group.parts = 1;
        else if (second[3] - first[0] < 16 && second[7] - first[4] < 16)
            group.parts = 2;
        std::memset(group.mask, 0x80, sizeof(group.mask)); // 0x80: the shuffle writes zero
        for (int k = 0; k < 8; ++k)
        {
            // Outputs are dealt to the parts in order: with two parts 0-3 and 4-7, with four parts
            // two each, so output 5 belongs to part 2. The first output of a part fixes where its
            // load starts.
            const int part = k * group.parts / 8;
            if (k % (8 / group.parts) == 0)
                group.base[part] = first[k];
            const int base = group.base[part];
            // Only the four-part case can fail here, since the other two were chosen by this same
            // limit.
            if (second[k] - base >= 16)
                return false; // two neighbouring outputs more than 15 source pixels apart
            // The pair goes to bytes 2k and 2k + 1, where its weights also lie, so one
            // multiply-add yields output k in 16-bit lane k.
            group.mask[part][2 * k] = static_cast<uint8_t>(first[k] - base);
            group.mask[part][2 * k + 1] = static_cast<uint8_t>(second[k] - base);
            group.weights[2 * k] = static_cast<uint8_t>(WEIGHT_ONE - weight[k]);
            group.weights[2 * k + 1] = static_cast<uint8_t>(weight[k]);
        }
    }
    return true;
}

// Has one entry per output row for chroma as well as luma. Neighbouring rows can get equal
// entries, as those beyond the edge centres do, and Scale then keeps its blended chroma.
void CYuvScaler::MakeTaps(int height, int outHeight, std::vector<Tap>* taps)
{
    taps->resize(static_cast<size_t>(outHeight));
    for (int y = 0; y < outHeight; ++y)
    {
        int first = 0, second = 0, weight = 0;
        SourcePair(y, height, outHeight, &first, &second, &weight);
        (*taps)[static_cast<size_t>(y)] = {first, second, static_cast<uint8_t>(weight)};
    }
}

bool CYuvScaler::Prepare(int width, int height, int outWidth, int outHeight)
{
    // Unchanged sizes keep the tables, so this can be called before each picture at little cost.
    if (width == m_width && height == m_height && outWidth == m_outWidth && outHeight == m_outHeight)
        return true;
    // Cleared before anything can fail: half-built tables must not match a later request for the
    // old sizes.
    m_width = m_height = m_outWidth = m_outHeight = 0;
    if (width < 2 || height < 2 || outWidth < 1 || outHeight < 1)
        return false;
    // Rounded up, since an odd edge has a chroma sample too: 5 pixels have 3.
    const int chromaWidth = (width + 1) / 2;
    const int chromaHeight = (height + 1) / 2;
    if (!MakeGroups(width, outWidth, &m_luma) || !MakeGroups(chromaWidth, outWidth, &m_chroma))
        return false;
    MakeTaps(height, outHeight, &m_lumaRows);
    MakeTaps(chromaHeight, outHeight, &m_chromaRows);
    // One buffer holds the Y, U and V rows, each with its own padding. A group may start at the
    // row's last pixel, and its 16-byte load then reads 15 bytes beyond it; the masks never pick
    // those bytes.
    m_rows.assign(static_cast<size_t>(width + PAD + 2 * (chromaWidth + PAD)), 0);
    m_tail.assign(32, 0);
    // The sizes are stored last, when all tables fit them.
    m_width = width;
    m_height = height;
    m_outWidth = outWidth;
    m_outHeight = outHeight;
    return true;
}

namespace
{

// Eight output samples of one blended row, as 16-bit values.
VX_SSSE3 inline __m128i Pick(const uint8_t* row, const YuvScaleGroup& g)
{
    __m128i pairs = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + g.base[0])),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(g.mask[0])));
    // Each output byte is selected by one part's mask and zero in the others, so OR joins the
    // parts.
    for (int p = 1; p < g.parts; ++p)
        pairs = _mm_or_si128(
            pairs, _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + g.base[p])),
                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(g.mask[p]))));
    const __m128i sum =
        _mm_maddubs_epi16(pairs, _mm_loadu_si128(reinterpret_cast<const __m128i*>(g.weights)));
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(WEIGHT_ONE / 2)), 6);
}

// Limited-range BT.601 to 0xffRRGGBB, eight pixels: 32 bytes at out.
VX_SSSE3 inline void StoreRgb(__m128i y, __m128i u, __m128i v, uint8_t* out)
{
    // y * 1.164 in 6-bit fixed point (y * 257 * 18997 >> 16), less the black level and plus rounding.
    __m128i luma = _mm_mulhi_epu16(_mm_or_si128(_mm_slli_epi16(y, 8), y), _mm_set1_epi16(18997));
    // With these constants y = 16 gives 1191 - 1160 = 31, which shifts down to 0, and y = 235
    // gives 17506 - 1160 = 16346, which shifts down to 255.
    luma = _mm_sub_epi16(luma, _mm_set1_epi16(1160));
    const __m128i d = _mm_sub_epi16(u, _mm_set1_epi16(128));
    const __m128i e = _mm_sub_epi16(v, _mm_set1_epi16(128));
    const __m128i r = _mm_srai_epi16(_mm_adds_epi16(luma, _mm_mullo_epi16(e, _mm_set1_epi16(102))), 6);
    const __m128i g =
        _mm_srai_epi16(_mm_subs_epi16(_mm_subs_epi16(luma, _mm_mullo_epi16(d, _mm_set1_epi16(25))),
                                      _mm_mullo_epi16(e, _mm_set1_epi16(52))),
                       6);
    // The saturating add matters here: y = 255 and u = 255 sum to 17836 + 16383 = 34219, which
    // would wrap to a negative 16-bit value and turn full blue into none.
    const __m128i b = _mm_srai_epi16(_mm_adds_epi16(luma, _mm_mullo_epi16(d, _mm_set1_epi16(129))), 6);
    // Packing clamps each colour to 0..255. In memory the bytes run B, G, R, 0xFF, which reads as
    // 0xffRRGGBB on this little-endian processor.
    const __m128i bg = _mm_unpacklo_epi8(_mm_packus_epi16(b, b), _mm_packus_epi16(g, g));
    const __m128i ra = _mm_unpacklo_epi8(_mm_packus_epi16(r, r), _mm_set1_epi8(static_cast<char>(0xFF)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi16(bg, ra));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_unpackhi_epi16(bg, ra));
}

VX_AVX2 inline __m256i LoadTwo(const void* low, const void* high)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(static_cast<const __m128i*>(low))),
                                   _mm_loadu_si128(static_cast<const __m128i*>(high)), 1);
}

// Pick for two groups at once, one in each half. Parts a group does not use shuffle in zeros.
VX_AVX2 inline __m256i PickTwo(const uint8_t* row, const YuvScaleGroup& a, const YuvScaleGroup& b)
{
    // The group with fewer parts has base 0 for the rest, so its surplus loads read the start of
    // the row, which is always there.
    const int parts = std::max(a.parts, b.parts);
    __m256i pairs =
        _mm256_shuffle_epi8(LoadTwo(row + a.base[0], row + b.base[0]), LoadTwo(a.mask[0], b.mask[0]));
    for (int p = 1; p < parts; ++p)
        pairs = _mm256_or_si256(pairs, _mm256_shuffle_epi8(LoadTwo(row + a.base[p], row + b.base[p]),
                                                           LoadTwo(a.mask[p], b.mask[p])));
    const __m256i sum = _mm256_maddubs_epi16(pairs, LoadTwo(a.weights, b.weights));
    return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(WEIGHT_ONE / 2)), 6);
}

// StoreRgb for sixteen pixels: 64 bytes at out.
VX_AVX2 inline void StoreRgbTwo(__m256i y, __m256i u, __m256i v, uint8_t* out)
{
    // The arithmetic has to match StoreRgb step for step, because an odd last group of the same
    // row goes through that one.
    __m256i luma = _mm256_mulhi_epu16(_mm256_or_si256(_mm256_slli_epi16(y, 8), y), _mm256_set1_epi16(18997));
    luma = _mm256_sub_epi16(luma, _mm256_set1_epi16(1160));
    const __m256i d = _mm256_sub_epi16(u, _mm256_set1_epi16(128));
    const __m256i e = _mm256_sub_epi16(v, _mm256_set1_epi16(128));
    const __m256i r =
        _mm256_srai_epi16(_mm256_adds_epi16(luma, _mm256_mullo_epi16(e, _mm256_set1_epi16(102))), 6);
    const __m256i g = _mm256_srai_epi16(
        _mm256_subs_epi16(_mm256_subs_epi16(luma, _mm256_mullo_epi16(d, _mm256_set1_epi16(25))),
                          _mm256_mullo_epi16(e, _mm256_set1_epi16(52))),
        6);
    const __m256i b =
        _mm256_srai_epi16(_mm256_adds_epi16(luma, _mm256_mullo_epi16(d, _mm256_set1_epi16(129))), 6);
    // Packing and interleaving stay within each half: pixels 0-3 and 8-11 in lo, 4-7 and 12-15 in hi.
    const __m256i bg = _mm256_unpacklo_epi8(_mm256_packus_epi16(b, b), _mm256_packus_epi16(g, g));
    const __m256i ra =
        _mm256_unpacklo_epi8(_mm256_packus_epi16(r, r), _mm256_set1_epi8(static_cast<char>(0xFF)));
    const __m256i lo = _mm256_unpacklo_epi16(bg, ra);
    const __m256i hi = _mm256_unpackhi_epi16(bg, ra);
    // 0x20 joins the two low halves into pixels 0-7 and 0x31 the two high halves into pixels 8-15.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_permute2x128_si256(lo, hi, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32), _mm256_permute2x128_si256(lo, hi, 0x31));
}

// Converts the row's groups two at a time; returns how many it did.
VX_AVX2 size_t ConvertRowWide(const uint8_t* yRow, const uint8_t* uRow, const uint8_t* vRow,
                              const YuvScaleGroup* luma, const YuvScaleGroup* chroma, size_t groups,
                              uint8_t* dst)
{
    // An odd group is left over: of 5 groups this does 4, and Scale converts the fifth.
    size_t g = 0;
    for (; g + 2 <= groups; g += 2)
        StoreRgbTwo(PickTwo(yRow, luma[g], luma[g + 1]), PickTwo(uRow, chroma[g], chroma[g + 1]),
                    PickTwo(vRow, chroma[g], chroma[g + 1]), dst + 32 * g);
    return g;
}

} // namespace

VX_SSSE3 void CYuvScaler::Scale(const uint8_t* const planes[3], const int strides[3], uint8_t* out,
                                int outStride)
{
    // The three row pointers must follow the layout that Prepare gave m_rows.
    const int chromaWidth = (m_width + 1) / 2;
    uint8_t* const yRow = m_rows.data();
    uint8_t* const uRow = yRow + m_width + PAD;
    uint8_t* const vRow = uRow + chromaWidth + PAD;
    const size_t full = static_cast<size_t>(m_outWidth / 8);
    const int rest = m_outWidth % 8;
    // No table entry has -1, so the first row always blends its chroma.
    int chromaFirst = -1, chromaSecond = -1, chromaWeight = -1;
    for (int y = 0; y < m_outHeight; ++y)
    {
        const Tap& l = m_lumaRows[static_cast<size_t>(y)];
        BlendRows(planes[0] + static_cast<std::ptrdiff_t>(l.first) * strides[0],
                  planes[0] + static_cast<std::ptrdiff_t>(l.second) * strides[0], l.weight, m_width, yRow);
        const Tap& c = m_chromaRows[static_cast<size_t>(y)];
        // When enlarging, successive rows may need the same chroma mix; uRow and vRow still hold
        // it then.
        if (c.first != chromaFirst || c.second != chromaSecond || c.weight != chromaWeight)
        {
            BlendRows(planes[1] + static_cast<std::ptrdiff_t>(c.first) * strides[1],
                      planes[1] + static_cast<std::ptrdiff_t>(c.second) * strides[1], c.weight, chromaWidth,
                      uRow);
            BlendRows(planes[2] + static_cast<std::ptrdiff_t>(c.first) * strides[2],
                      planes[2] + static_cast<std::ptrdiff_t>(c.second) * strides[2], c.weight, chromaWidth,
                      vRow);
            chromaFirst = c.first;
            chromaSecond = c.second;
            chromaWeight = c.weight;
        }
        uint8_t* dst = out + static_cast<std::ptrdiff_t>(y) * outStride;
        size_t g =
            HasAvx2() ? ConvertRowWide(yRow, uRow, vRow, m_luma.data(), m_chroma.data(), full, dst) : 0;
        for (; g < full; ++g)
            StoreRgb(Pick(yRow, m_luma[g]), Pick(uRow, m_chroma[g]), Pick(vRow, m_chroma[g]), dst + 32 * g);
        if (rest)
        {
            // The last group's pixels past the row land on the start of the next row, which is written
            // after it: only the last row's go through a copy.
            const bool spill = y + 1 < m_outHeight && m_outWidth >= 8 && outStride == m_outWidth * 4;
            // At width 20 the third group starts at byte 64 of an 80-byte row and writes 32 bytes,
            // 16 of them into the next row. That needs rows without a gap, and at least 8 pixels
            // so that the excess fits in one row.
            uint8_t* const tail = spill ? dst + 32 * full : m_tail.data();
            StoreRgb(Pick(yRow, m_luma[full]), Pick(uRow, m_chroma[full]), Pick(vRow, m_chroma[full]), tail);
            if (!spill)
                std::memcpy(dst + 32 * full, m_tail.data(), static_cast<size_t>(rest) * 4);
        }
    }
}

} // namespace rendo

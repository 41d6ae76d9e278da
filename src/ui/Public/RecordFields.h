#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Fields of a device record held as its bytes: unsigned little-endian numbers of 1, 2 or 4 bytes at an
// offset, and single bits of them. Records are read field by field, never cast to a struct, so a
// record of a device never depends on this program's layout or byte order. A field that would reach
// past the record reads 0 and is not written.

inline bool RecordFieldFits(size_t nSize, size_t nOffset, int iWidth)
{
    return (iWidth == 1 || iWidth == 2 || iWidth == 4) && nOffset <= nSize &&
           static_cast<size_t>(iWidth) <= nSize - nOffset;
}

inline uint32_t ReadRecordField(std::span<const uint8_t> record, size_t nOffset, int iWidth)
{
    if (!RecordFieldFits(record.size(), nOffset, iWidth))
        return 0;
    uint32_t nValue = 0;
    for (int i = iWidth - 1; i >= 0; --i)
        nValue = (nValue << 8) | record[nOffset + static_cast<size_t>(i)];
    return nValue;
}

// Only the field's own bytes change; a value wider than the field keeps its low bytes.
inline void WriteRecordField(std::span<uint8_t> record, size_t nOffset, int iWidth, uint32_t nValue)
{
    if (!RecordFieldFits(record.size(), nOffset, iWidth))
        return;
    for (int i = 0; i < iWidth; ++i)
        record[nOffset + static_cast<size_t>(i)] = static_cast<uint8_t>(nValue >> (8 * i));
}

inline uint8_t ReadU8(std::span<const uint8_t> record, size_t nOffset)
{
    return static_cast<uint8_t>(ReadRecordField(record, nOffset, 1));
}
inline uint16_t ReadU16(std::span<const uint8_t> record, size_t nOffset)
{
    return static_cast<uint16_t>(ReadRecordField(record, nOffset, 2));
}
inline uint32_t ReadU32(std::span<const uint8_t> record, size_t nOffset)
{
    return ReadRecordField(record, nOffset, 4);
}

inline bool ReadRecordBit(std::span<const uint8_t> record, size_t nOffset, int iWidth, int iBit)
{
    return iBit >= 0 && iBit < 8 * iWidth && ((ReadRecordField(record, nOffset, iWidth) >> iBit) & 1u) != 0;
}

inline void WriteRecordBit(std::span<uint8_t> record, size_t nOffset, int iWidth, int iBit, bool bOn)
{
    if (iBit < 0 || iBit >= 8 * iWidth)
        return;
    const uint32_t nMask = 1u << iBit;
    const uint32_t nValue = ReadRecordField(record, nOffset, iWidth);
    WriteRecordField(record, nOffset, iWidth, bOn ? nValue | nMask : nValue & ~nMask);
}

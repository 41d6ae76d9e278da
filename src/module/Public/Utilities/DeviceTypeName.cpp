/*
 * Translates a device-type code into its display name. The names sit in a constant table ordered
 * by code, and GetDeviceTypeName finds a row by binary search, so the order of the rows is part of
 * the lookup and not just a matter of looks.
 */
#include "Utilities.h"

#include <algorithm>
#include <iterator>

namespace Vexmira
{

namespace
{
// One row of the table. The name points to a string literal, so it stays valid for the whole run
// and nobody frees it.
struct DeviceTypeName
{
    // The search key. Codes need not be consecutive (21 is followed by 30), which is why the code
    // cannot serve as an index into the table.
    uint32_t uCode;
    const char* pszName;
};

// Sorted by code.
const DeviceTypeName s_aDeviceTypeNames[] = {
    {1, "DVR"},
    {2, "ATM DVR"},
    {3, "Video Server"},
    {4, "Decoder"},
    {5, "Matrix"},
    {6, "Hybrid DVR"},
    {7, "Mobile DVR"},
    {8, "Encoder Card"},
    {9, "DVR Lite"},
    {10, "DVR Plus"},
    {11, "DVR Pro"},
    {12, "DVR Compact"},
    {13, "ATM DVR Plus"},
    {14, "Video Server Plus"},
    {15, "Decoder Plus"},
    {16, "Matrix Plus"},
    {17, "Encoder"},
    {18, "Encoder Plus"},
    {19, "Encoder Pro"},
    {20, "Encoder Rack"},
    {21, "Encoder Compact"},
    {30, "IP Camera"},
    {31, "IP Dome"},
    {32, "IP Box Camera"},
    {33, "IP Bullet Camera"},
    {34, "IP Fisheye Camera"},
    {35, "IP PTZ Camera"},
    {36, "IP Thermal Camera"},
    {37, "IP Panoramic Camera"},
    {38, "IP Mini Dome"},
    {39, "IP Cube Camera"},
    {40, "IP Camera Plus"},
    {41, "IP Dome Plus"},
    {42, "IP Box Camera Plus"},
    {43, "IP Bullet Camera Plus"},
    {44, "IP PTZ Camera Plus"},
    {45, "IP Camera Pro"},
    {46, "IP Dome Pro"},
    {47, "IP Bullet Camera Pro"},
    {48, "IP PTZ Camera Pro"},
    {49, "IP Thermal Camera Pro"},
    {50, "IP Camera Lite"},
    {60, "Analytics Camera"},
    {61, "Analytics Dome"},
    {62, "Analytics Encoder"},
    {63, "Analytics DVR"},
    {64, "Traffic Camera"},
    {65, "Traffic Encoder"},
    {66, "Plate Camera"},
    {67, "Counting Camera"},
    {68, "Analytics Server"},
    {69, "Analytics NVR"},
    {70, "Analytics Camera Pro"},
    {71, "Analytics Dome Pro"},
    {72, "Analytics Encoder Pro"},
    {73, "Analytics DVR Pro"},
    {74, "Traffic Camera Pro"},
    {75, "Plate Camera Pro"},
    {90, "HD DVR"},
    {91, "HD DVR Plus"},
    {92, "HD DVR Pro"},
    {93, "HD Encoder"},
    {94, "HD Encoder Plus"},
    {95, "HD Encoder Pro"},
    {96, "HD Hybrid DVR"},
    {97, "HD Mobile DVR"},
    {98, "HD ATM DVR"},
    {99, "HD Video Server"},
    {100, "SDI Encoder"},
    {101, "SDI DVR"},
    {102, "SDI Decoder"},
    {103, "Fibre Encoder"},
    {104, "Fibre Decoder"},
    {105, "SDI Encoder Plus"},
    {120, "Network Keyboard"},
    {121, "Alarm Host"},
    {122, "Alarm Host Plus"},
    {123, "Access Controller"},
    {124, "Intercom Unit"},
    {125, "Storage Server"},
    {126, "Storage Array"},
    {127, "Stream Server"},
    {128, "Transcoder"},
    {129, "Video Wall Controller"},
    {130, "Display Controller"},
    {131, "Multi-Screen Controller"},
    {132, "Control Centre Unit"},
    {133, "Audio Encoder"},
    {134, "Audio Decoder"},
    {150, "NVR Lite"},
    {151, "NVR"},
    {152, "NVR Plus"},
    {153, "NVR Pro"},
    {154, "NVR Rack"},
    {155, "Hybrid NVR"},
    {156, "Mobile NVR"},
    {157, "PoE NVR"},
    {158, "PoE NVR Plus"},
    {159, "Analytics NVR Plus"},
    {160, "Storage NVR"},
    {161, "Storage NVR Pro"},
    {195, "Decoder Card"},
    {196, "Decoder Rack"},
    {197, "Decoder Pro"},
    {198, "Matrix Decoder"},
    {199, "Video Wall Decoder"},
    {200, "HD Decoder"},
    {201, "Multi-Channel Decoder"},
    {202, "Decoder Switch"},
};
} // namespace

// A new code must be inserted at its place in the order: a row out of order can hide itself or
// others from the search. The result is a copy that the caller owns.
std::string GetDeviceTypeName(uint32_t uCode)
{
    const auto* pEnd = std::end(s_aDeviceTypeNames);
    // Finds the first row whose code is not below uCode: 31 gives its own row, 25 gives the row of
    // 30, and 203 gives pEnd.
    const auto* pFound =
        std::lower_bound(std::begin(s_aDeviceTypeNames), pEnd, uCode,
                         [](const DeviceTypeName& row, uint32_t code) { return row.uCode < code; });
    // The end is tested first because pEnd must not be dereferenced. The second test catches the
    // gaps: 25 stops at the row of 30, the codes differ, and the answer is "Unknown".
    if (pFound == pEnd || pFound->uCode != uCode)
        return "Unknown";
    return pFound->pszName;
}

} // namespace Vexmira

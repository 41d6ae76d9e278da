#pragma once
// Where a PTZ camera of the world looks. Its scene is the test picture repeated in every direction, and
// the picture at its home position (no turn, no zoom) is exactly one copy of it: a camera turned or
// zoomed shows another part of the scene, which the player draws from the decoded picture. The view
// rides in a padding packet in front of the frames it holds for.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vxs
{

struct CameraView
{
    double x = 0;    // the centre's offset from home, in picture widths (positive: to the right)
    double y = 0;    // in picture heights (positive: down)
    double zoom = 1; // 1 shows a whole picture's worth of the scene

    bool IsHome() const { return x == 0 && y == 0 && zoom == 1; }
    bool operator==(const CameraView&) const = default;
};

// "VXVW", then x, y and zoom as signed 16.16 fixed point: home reads back exactly as home.
void AppendViewPacket(std::vector<uint8_t>& out, const CameraView& view, uint32_t stamp, uint32_t packedTime);
// False when the padding is not a view.
bool ReadViewPayload(const uint8_t* data, size_t length, CameraView* view);

// A camera's brightness and saturation levels (1-10; 6, the middle, leaves the picture as shot).
struct PictureLevels
{
    int32_t brightness = 6;
    int32_t saturation = 6;

    bool IsMiddle() const { return brightness == 6 && saturation == 6; }
    bool operator==(const PictureLevels&) const = default;
};

// "VXLV", then brightness and saturation as signed 32-bit levels.
void AppendLevelsPacket(std::vector<uint8_t>& out, const PictureLevels& levels, uint32_t stamp,
                        uint32_t packedTime);
// False when the padding is not levels.
bool ReadLevelsPayload(const uint8_t* data, size_t length, PictureLevels* levels);

// One plane of a YUV 4:2:0 picture (plane 0 luma) at the levels, as the camera's own adjustment gives
// them: each brightness level above or below the middle lifts or lowers luma by a step, up to the ends of
// the range; saturation scales the colour difference.
void DrawLevelsPlane(const PictureLevels& levels, int plane, const uint8_t* source, int sourceStride,
                     int width, int height, uint8_t* target, int targetStride);

// One plane of a picture as the view shows it (nearest sample; a chroma plane with its own sizes).
void DrawViewPlane(const CameraView& view, const uint8_t* source, int sourceStride, int width, int height,
                   uint8_t* target, int targetStride);

} // namespace vxs

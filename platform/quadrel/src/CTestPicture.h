#pragma once
// The test picture a device "captures": colour bars with the device, channel and time written on it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QImage;

namespace QuadrelSim
{

class CTestPicture
{
public:
    struct Caption
    {
        std::string device;  // name
        std::string channel; // e.g. "CH 01"
        std::string address; // address:port
        int64_t timeMs = 0;  // world time
        int tint = 0;        // varies the band colour per channel
        // The channel's picture levels (1-10, 6 leaves the picture as it is).
        int brightness = 6;
        int saturation = 6;
        // What the channel burns in, at device positions of a 704 x 576 picture scaled to the picture's
        // size: texts (the name, the date and time, the text overlays) and privacy zones filled black.
        struct Overlay
        {
            int x = 0;
            int y = 0;
            std::string text;
        };
        std::vector<Overlay> overlays;
        std::vector<std::array<int, 4>> masks; // x, y, width, height
    };

    // Width and height of a picture size code; false for an unknown code.
    static bool Dimensions(int code, int* width, int* height);
    // Writes a JPEG file (quality 0 best, 1 better, 2 normal); leaves no file behind on failure.
    static bool SaveJpeg(const std::string& path, int sizeCode, int quality, const Caption& caption);
    // The same picture as JPEG bytes in memory.
    static bool EncodeJpeg(std::vector<uint8_t>* jpeg, int sizeCode, int quality, const Caption& caption);
    // The picture of any size, and white text of the picture's font drawn onto an image.
    static QImage Picture(int width, int height, const Caption& caption);
    static void Label(QImage& image, int x, int y, int scale, const std::string& text);
};

} // namespace QuadrelSim

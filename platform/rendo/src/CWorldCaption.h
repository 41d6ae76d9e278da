#pragma once
// What the simulated device writes over its picture: its caption (device and channel name) and its
// clock at the top right, kept clear of the colour patch and the barcode that tests read (and of the
// foot, where the program names its windows). Drawn once a second into a small picture that is only
// copied onto each frame.

#include <QImage>
#include <QRect>

#include <cstdint>
#include <string>

namespace rendo
{

class CWorldCaption
{
public:
    // Lines split by '\n'; empty for none (and then no clock either).
    void Set(const std::string& text);
    // image: the rendered frame; source: the part of the frame it shows; frameHeight: the frame's.
    void Paint(QImage& image, const QRect& source, int frameHeight, uint32_t packedTime);

    // Layout, in pixels of the rendered picture at a scale of 1 (2 from 400 rows up).
    static constexpr int MARGIN = 2;
    static constexpr int CELL_WIDTH = 6;
    static constexpr int LINE_HEIGHT = 9;
    static int ScaleFor(int height) { return height >= 400 ? 2 : 1; }

private:
    std::string m_text;
    QImage m_image;
    int m_scale = 0;
    uint32_t m_time = 0xFFFFFFFFu;
    bool m_dirty = true;
};

} // namespace rendo

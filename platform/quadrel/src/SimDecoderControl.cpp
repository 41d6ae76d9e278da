// SimControl for decoders: the kept display configuration of an output and a picture of what it shows.

#include "CSimDecoder.h"
#include "CSimDevice.h"
#include "CSimWorld.h"
#include "CTestPicture.h"
#include <quadrel/SimControl.h>

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace QuadrelSim
{

namespace DecoderPictures
{

// These texts go out unchanged to callers and into the picture. RenderDecoderOutput also compares
// a window's text with CONNECT_FAILED to choose the cell colour, so use the constants and not
// copies of the words.
constexpr const char* NO_SOURCE = "no source";
constexpr const char* CONNECT_FAILED = "connect failed";

// One window's content, copied out so that it can be used after the device access has ended. The
// camera fields are set only when decoding is true; otherwise cameraDevice stays -1.
struct WindowView
{
    std::string text;
    bool decoding = false;
    int cameraDevice = -1;
    int cameraChannel = 0;
};

// The big screen an output is joined into: "screen N cell K of RxC", empty when it is free.
std::string JoinOf(const CSimDecoder& decoder, int outputNo)
{
    for (const auto& [screen, bytes] : decoder.m_mapJoins)
    {
        // Joins are kept as raw bytes, so a record shorter than the struct is skipped before the
        // copy below could read past its end.
        if (bytes.size() < sizeof(QDR_JOIN_CFG))
            continue;
        QDR_JOIN_CFG join;
        std::memcpy(&join, bytes.data(), sizeof(join));
        if (join.enable != 1)
            continue;
        for (const QDR_JOIN_MEMBER& member : join.members)
        {
            // Positions 0 and 255 mark an unused member entry. The first match in map order wins:
            // output 5 at position 3 of a 2x2 screen 2 gives "screen 2 cell 3 of 2x2".
            if (member.position != 0 && member.position != 255 && member.outputNo == outputNo)
                return "screen " + std::to_string(screen) + " cell " + std::to_string(member.position) +
                       " of " + std::to_string(join.rowColumn[0]) + "x" + std::to_string(join.rowColumn[1]);
        }
    }
    return {};
}

// What the output's windows show, with the world locked; false for no such decoder or output.
bool ViewOf(int id, int outputNo, std::vector<WindowView>* views, std::string* join = nullptr)
{
    bool found = false;
    // All reading of the decoder happens inside this callback, because the output and source
    // pointers refer to live device state. Only copies leave it, through views and join.
    World().OnDevice(id,
                     [&](CSimDevice& device)
                     {
                         if (device.Setup().kind != DeviceKind::Decoder)
                             return;
                         CSimDecoder& decoder = device.m_decoder;
                         // A decoder's state is built on first use, so a device that has not been
                         // touched yet must be built before its outputs can be looked up.
                         if (!decoder.IsBuilt())
                             decoder.Build(device.Setup());
                         const CSimDecoder::Output* output = decoder.FindOutput(outputNo);
                         if (!output)
                             return;
                         found = true;
                         if (join)
                             *join = JoinOf(decoder, outputNo);
                         const int64_t now = World().Clock().Now();
                         const QDR_MATRIX_DISPLAY_CFG_V41& d = output->display;
                         std::vector<int> windows;
                         // enlargedWindow counts from 1 and any value outside 1 to 36 means no
                         // enlargement. A value of 3 shows index 2 alone. Otherwise mode 4 gives
                         // indexes 0 to 3, mode 0 still gives one window, and a mode above 36 is
                         // cut to 36, which also bounds the index into joinChannels.
                         if (output->enlargedWindow > 0 && output->enlargedWindow <= 36)
                             windows.push_back(output->enlargedWindow - 1);
                         else
                             for (uint32_t w = 0;
                                  w < std::max<uint32_t>(1, std::min<uint32_t>(d.windowMode, 36)); ++w)
                                 windows.push_back(static_cast<int>(w));
                         for (int w : windows)
                         {
                             WindowView view;
                             // In mode 0 no channel is looked up, so the single window made for it
                             // reads NO_SOURCE.
                             const CSimDecoder::Source* shown =
                                 d.windowMode == 0 ? nullptr : decoder.ShownSource(d.joinChannels[w], now);
                             if (!shown)
                                 view.text = NO_SOURCE;
                             else if (shown->verdict != CSimDecoder::Verdict::Decoding)
                                 view.text = CONNECT_FAILED;
                             else
                             {
                                 view.text = shown->cameraName;
                                 view.decoding = true;
                                 view.cameraDevice = shown->cameraDevice;
                                 view.cameraChannel = shown->cameraChannel;
                             }
                             views->push_back(view);
                         }
                     });
    return found;
}

} // namespace DecoderPictures

// Returns the raw bytes of the output's display struct, copied while the device is accessible. The
// result is empty when the device is missing, is no decoder or lacks that output.
std::vector<uint8_t> PeekDisplayCfg(int id, int output)
{
    std::vector<uint8_t> bytes;
    World().OnDevice(id,
                     [&](CSimDevice& device)
                     {
                         if (device.Setup().kind != DeviceKind::Decoder)
                             return;
                         if (!device.m_decoder.IsBuilt())
                             device.m_decoder.Build(device.Setup());
                         if (const CSimDecoder::Output* o = device.m_decoder.FindOutput(output))
                         {
                             const auto* p = reinterpret_cast<const uint8_t*>(&o->display);
                             bytes.assign(p, p + sizeof(o->display));
                         }
                     });
    return bytes;
}

// Gives one text for each window ViewOf lists, in the same order, so an enlarged window yields a
// single entry. An empty list means the device or output was not found.
std::vector<std::string> DecoderOutputTexts(int id, int output)
{
    std::vector<DecoderPictures::WindowView> views;
    std::vector<std::string> texts;
    if (DecoderPictures::ViewOf(id, output, &views))
        for (const DecoderPictures::WindowView& view : views)
            texts.push_back(view.text);
    return texts;
}

// Collects the windows through ViewOf first and draws afterwards from those copies. The result is
// a PNG, or empty when the output is not found or the writing fails.
std::vector<uint8_t> RenderDecoderOutput(int id, int output)
{
    std::vector<DecoderPictures::WindowView> views;
    std::string join;
    if (!DecoderPictures::ViewOf(id, output, &views, &join) || views.empty())
        return {};
    constexpr int WIDTH = 960;
    constexpr int HEIGHT = 540;
    const int count = static_cast<int>(views.size());
    // The grid is as near to square as the count allows, with the rows rounded up. Five windows
    // give ceil(2.24) = 3 columns and (5 + 2) / 3 = 2 rows, leaving the last place blank.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const int rows = (count + columns - 1) / columns;
    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    image.fill(qRgb(8, 8, 8));
    // Read once, so that the captions of all cells carry the same time.
    const int64_t now = World().Clock().Now();
    for (int i = 0; i < count; ++i)
    {
        const DecoderPictures::WindowView& view = views[static_cast<size_t>(i)];
        // In a grid of 3 by 2, index 4 lies in column 1 and row 1: x runs from 320 to 640 and y
        // from 270 to 540. Taking 2 off each size leaves 318x268 and a one-pixel border of
        // background around the cell.
        const int x0 = (i % columns) * WIDTH / columns, x1 = (i % columns + 1) * WIDTH / columns;
        const int y0 = (i / columns) * HEIGHT / rows, y1 = (i / columns + 1) * HEIGHT / rows;
        const int w = x1 - x0 - 2, h = y1 - y0 - 2;
        QImage cell;
        if (view.decoding)
        {
            DeviceSetup camera;
            World().GetDevice(view.cameraDevice, &camera);
            CTestPicture::Caption caption;
            caption.device = camera.name;
            char channel[16];
            std::snprintf(channel, sizeof(channel), "CH %02d", view.cameraChannel);
            caption.channel = channel;
            caption.address = camera.address + ":" + std::to_string(camera.port);
            caption.timeMs = now;
            caption.tint = view.cameraChannel;
            cell = CTestPicture::Picture(w, h, caption);
        }
        else
        {
            cell = QImage(std::max(8, w), std::max(8, h), QImage::Format_RGB32);
            // Dark red marks a failed connection, dark grey a window without a source.
            cell.fill(view.text == DecoderPictures::CONNECT_FAILED ? qRgb(96, 16, 16) : qRgb(32, 32, 40));
        }
        // The window's text in a band across its middle, as large as fits.
        const int length = static_cast<int>(view.text.size());
        // A character takes 6 pixels of width per scale step. For "no source" in a 318x268 cell,
        // 318 / 56 = 5 and 268 / 16 = 16, so the scale is 5, the band is 55 rows high and starts
        // at row 106. The scale never falls below 1, even when the text is wider than the cell.
        const int scale =
            std::clamp(std::min(cell.width() / std::max(1, 6 * length + 2), cell.height() / 16), 1, 6);
        const int band = 11 * scale;
        const int top = (cell.height() - band) / 2;
        for (int y = std::max(0, top); y < std::min(cell.height(), top + band); ++y)
        {
            auto* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
            std::fill(line, line + cell.width(), qRgb(0, 0, 0));
        }
        CTestPicture::Label(cell, std::max(0, (cell.width() - 6 * scale * length) / 2), top + 2 * scale,
                            scale, view.text);
        // The limits on rows and columns keep the copy inside the image whatever size the cell
        // has. The offset of 1 places it within its border.
        for (int y = 0; y < cell.height() && y0 + 1 + y < HEIGHT; ++y)
        {
            const auto* from = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(image.scanLine(y0 + 1 + y));
            std::copy(from, from + std::min(cell.width(), WIDTH - x0 - 1), to + x0 + 1);
        }
        // The text is also stored in the PNG as an entry, Window1 for the first cell, so the
        // content can be checked without reading pixels.
        image.setText(QStringLiteral("Window%1").arg(i + 1), QString::fromStdString(view.text));
    }
    if (!join.empty())
    {
        // A joined output shows its part of the big screen: a marked band along its top.
        const int length = static_cast<int>(join.size()) + 7;
        // Drawn after the cells, so the band covers the top 26 rows of whatever they show there.
        for (int y = 0; y < 26; ++y)
        {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(line, line + WIDTH, qRgb(200, 120, 0));
        }
        // The 7 added to length stands for "JOINED ", and 12 is the 6-pixel character width at
        // scale 2. A join text of 22 characters makes 29 in all, 348 pixels, and starts at x =
        // 306.
        CTestPicture::Label(image, std::max(0, (WIDTH - 12 * length) / 2), 2, 2, "JOINED " + join);
        image.setText(QStringLiteral("Join"), QString::fromStdString(join));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return {};
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

} // namespace QuadrelSim

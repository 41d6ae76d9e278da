/*
 * Shared helpers that find a clip in the build folder, read it whole and split it into its head
 * and packets for feeding to a port piece by piece. TestSurface stands in for a widget, and can be
 * presented to on one thread while the test reads it on another.
 */
#pragma once
// Clips made at build time, their packets, and a surface that keeps what the player shows.

#include <rendo/VideoSurface.h>
#include <vxstream/CStreamReader.h>
#include <vxstream/VxStream.h>

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

inline std::string BinaryPath(const std::string& relative)
{
    return (QString::fromUtf8(VX_BINARY_DIR "/") + QString::fromStdString(relative)).toStdString();
}

inline std::string MediaPath(const std::string& name)
{
    return BinaryPath("bin/media/" + name);
}

// A file that cannot be opened gives an empty vector, not an error.
inline std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ClipItem
{
    bool head = false;
    vxs::PacketHeader packet;
    std::vector<uint8_t> bytes;
};

// The reader gets room for the whole clip, as it is fed in one go. Bytes are copied out, so the
// items do not depend on the local reader.
inline std::vector<ClipItem> SplitItems(const std::vector<uint8_t>& bytes)
{
    std::vector<ClipItem> items;
    vxs::CStreamReader reader(bytes.size() + 1024);
    reader.Feed(bytes.data(), bytes.size());
    vxs::StreamItem item;
    while (reader.Next(&item))
        items.push_back({item.kind == vxs::StreamItem::Head, item.packet,
                         std::vector<uint8_t>(item.bytes, item.bytes + item.size)});
    return items;
}

class TestSurface : public IVidraSurface
{
public:
    explicit TestSurface(QSize size = QSize(240, 135)) : m_size(size) {}
    QSize TargetSize() const override { return m_size; }
    bool IsVisible() const override { return m_visible; }
    // The picture is stored before the count rises, so a test that has seen the count finds that
    // picture or a later one.
    void Present(const QImage& image) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_image = image;
        ++m_presents;
    }
    QImage Image() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_image;
    }
    int Presents() const { return m_presents; }
    std::atomic<bool> m_visible{true};

private:
    QSize m_size;
    mutable std::mutex m_mutex;
    QImage m_image;
    std::atomic<int> m_presents{0};
};

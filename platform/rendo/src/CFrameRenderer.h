#pragma once
// One conversion of a decoded frame, cropped to the display region, straight to the surface's size
// into a pooled RGB32 picture; the draw hook paints on it.

#include "CWorldCaption.h"
#include "CYuvScaler.h"
#include "rendo/Rendo.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct AVFrame;
struct SwsContext;

namespace rendo
{

class CFrameRenderer
{
public:
    CFrameRenderer() = default;
    ~CFrameRenderer();
    CFrameRenderer(const CFrameRenderer&) = delete;
    CFrameRenderer& operator=(const CFrameRenderer&) = delete;

    // crop: empty for the whole picture. Returns a null image when the conversion fails.
    // packedTime: the frame's, for the device's clock on it.
    QImage Render(const AVFrame* frame, const QRect& crop, const QSize& target, int32_t port,
                  VIDRA_DRAW_CB draw, void* user, uint32_t packedTime);
    // The device's caption from the stream.
    void SetCaption(const std::string& text);

private:
    // Pixels a rendered picture lends to its holders. The picture's last copy gives them back through its
    // clean-up, in this code, so the holders' reads are ordered before the next frame's writes (the
    // picture's own count lives in the toolkit, out of the thread checker's sight).
    struct FreeAligned
    {
        void operator()(uchar* p) const { std::free(p); }
    };
    struct Buffer
    {
        QSize size;
        std::unique_ptr<uchar[], FreeAligned> pixels;
        std::atomic<bool> bLent{false};
    };
    static void GiveBack(void* pInfo);
    std::shared_ptr<Buffer> PooledBuffer(const QSize& size);

    std::mutex m_mutex;
    SwsContext* m_pSws = nullptr;
    CYuvScaler m_scaler;
    std::vector<std::shared_ptr<Buffer>> m_pool;
    CWorldCaption m_caption;
};

// A picture of the whole frame at its own size (snapshots).
QImage FrameToImage(const VIDRA_FRAME& frame);

} // namespace rendo

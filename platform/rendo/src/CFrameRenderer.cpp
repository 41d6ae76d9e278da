#include "CFrameRenderer.h"

#include <QPainter>

#include <algorithm>

#include "FfmpegCalls.h"

namespace rendo
{

CFrameRenderer::~CFrameRenderer()
{
    ff::sws_freeContext(m_pSws);
}

void CFrameRenderer::GiveBack(void* pInfo)
{
    auto* pHeld = static_cast<std::shared_ptr<Buffer>*>(pInfo);
    (*pHeld)->bLent.store(false, std::memory_order_release);
    delete pHeld;
}

std::shared_ptr<CFrameRenderer::Buffer> CFrameRenderer::PooledBuffer(const QSize& size)
{
    // Pictures of an earlier size (the window was resized, the split changed) are not drawn again: keep
    // none of them, or each port holds up to four of any size it ever had. One still lent stays alive
    // with its holder.
    std::erase_if(m_pool, [&](const std::shared_ptr<Buffer>& pBuffer) { return pBuffer->size != size; });
    // A picture the surface still holds is lent; take a free one.
    for (const std::shared_ptr<Buffer>& pBuffer : m_pool)
        if (!pBuffer->bLent.load(std::memory_order_acquire))
            return pBuffer;
    if (m_pool.size() >= 4)
        m_pool.erase(m_pool.begin());
    auto pBuffer = std::make_shared<Buffer>();
    pBuffer->size = size;
    // Aligned as the toolkit's own pictures, for the scalers' wide loads and stores.
    const size_t nBytes = (static_cast<size_t>(size.width()) * size.height() * 4 + 63) & ~size_t{63};
    pBuffer->pixels.reset(static_cast<uchar*>(std::aligned_alloc(64, nBytes)));
    if (!pBuffer->pixels)
        return nullptr;
    m_pool.push_back(pBuffer);
    return pBuffer;
}

void CFrameRenderer::SetCaption(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_caption.Set(text);
}

QImage CFrameRenderer::Render(const AVFrame* frame, const QRect& crop, const QSize& target, int32_t port,
                              VIDRA_DRAW_CB draw, void* user, uint32_t packedTime)
{
    if (!frame || target.isEmpty())
        return QImage();
    std::lock_guard<std::mutex> lock(m_mutex);
    QRect source(0, 0, frame->width, frame->height);
    if (!crop.isEmpty())
        source = crop.intersected(source);
    // Chroma is subsampled: the crop starts on even pixels.
    source.setLeft(source.left() & ~1);
    source.setTop(source.top() & ~1);
    if (source.width() < 2 || source.height() < 2)
        return QImage();
    const uint8_t* planes[3] = {
        frame->data[0] + source.top() * frame->linesize[0] + source.left(),
        frame->data[1] + source.top() / 2 * frame->linesize[1] + source.left() / 2,
        frame->data[2] + source.top() / 2 * frame->linesize[2] + source.left() / 2,
    };
    // Tiles of a grid are smaller or larger than the picture: the bilinear scaler takes those (at a
    // third of the general converter's cost); the picture at its own size and other formats go the
    // general way.
    const bool fast = frame->format == AV_PIX_FMT_YUV420P && source.size() != target &&
                      CYuvScaler::Available() &&
                      m_scaler.Prepare(source.width(), source.height(), target.width(), target.height());
    if (!fast)
    {
        m_pSws = ff::sws_getCachedContext(
            m_pSws, source.width(), source.height(), static_cast<AVPixelFormat>(frame->format),
            target.width(), target.height(), AV_PIX_FMT_BGRA, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
        if (!m_pSws)
            return QImage();
    }
    const std::shared_ptr<Buffer> pBuffer = PooledBuffer(target);
    if (!pBuffer)
        return QImage();
    const int stride = target.width() * 4;
    QImage image(pBuffer->pixels.get(), target.width(), target.height(), stride, QImage::Format_RGB32);
    uint8_t* out[1] = {image.bits()};
    const int outStride[1] = {static_cast<int>(image.bytesPerLine())};
    if (fast)
        m_scaler.Scale(planes, frame->linesize, out[0], outStride[0]);
    else
        ff::sws_scale(m_pSws, planes, frame->linesize, 0, source.height(), out, outStride);
    // Part of the device's picture, so under what the caller draws.
    m_caption.Paint(image, source, frame->height, packedTime);
    if (draw)
    {
        QPainter painter(&image);
        draw(port, &painter, user);
    }
    pBuffer->bLent.store(true, std::memory_order_relaxed);
    return QImage(pBuffer->pixels.get(), target.width(), target.height(), stride, QImage::Format_RGB32,
                  &CFrameRenderer::GiveBack, new std::shared_ptr<Buffer>(pBuffer));
}

QImage FrameToImage(const VIDRA_FRAME& frame)
{
    if (!frame.y || !frame.u || !frame.v || frame.width < 2 || frame.height < 2)
        return QImage();
    SwsContext* sws =
        ff::sws_getContext(frame.width, frame.height, AV_PIX_FMT_YUV420P, frame.width, frame.height,
                           AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!sws)
        return QImage();
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    const uint8_t* planes[3] = {frame.y, frame.u, frame.v};
    const int strides[3] = {frame.yStride, frame.uStride, frame.vStride};
    uint8_t* out[1] = {image.bits()};
    const int outStride[1] = {static_cast<int>(image.bytesPerLine())};
    ff::sws_scale(sws, planes, strides, 0, frame.height, out, outStride);
    ff::sws_freeContext(sws);
    return image;
}

} // namespace rendo

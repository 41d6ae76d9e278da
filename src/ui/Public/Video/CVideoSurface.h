#pragma once
// A play window's video area: registered with the player as a surface, its token is the "native
// window" handed to the player. The player's threads hand it pictures already at its size; it keeps
// the latest and paints it unscaled on the GUI thread. The surfaces with a new picture are repainted
// together on a short tick, so many tiles cost one repaint of their window instead of one each.

#include <rendo/VideoSurface.h>

#include <QColor>
#include <QImage>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <mutex>

class CVideoSurface : public QWidget, public IVidraSurface
{
    Q_OBJECT

public:
    explicit CVideoSurface(QWidget* parent = nullptr);
    ~CVideoSurface() override;

    // What the player takes as its window.
    void* WindowHandle() const { return reinterpret_cast<void*>(m_token); }
    uintptr_t Token() const { return m_token; }
    // A copy of the latest picture with pixels of its own: the player reuses the pixels of a picture
    // once the last holder lets go, and a holder's reads must be ordered before that in a way the
    // thread checker sees (the picture's own count lives in the toolkit).
    QImage CurrentImage() const;
    // The latest picture's size, empty for none, without copying it.
    QSize PictureSize() const;
    void Clear(); // shows the background until the next picture
    // Idle drops the picture and paints only the background until made active again; pictures that
    // arrive while idle are not kept.
    void SetVideoActive(bool bActive);
    bool IsVideoActive() const { return m_active.load(); }
    // Pictures painted since construction, each counted once however often it is repainted: what the
    // benchmarks call shown frames.
    uint64_t PicturesShown() const { return m_shown.load(); }
    // A line drawn over the foot of the picture, on the right, while there is one (the camera a live
    // window shows); empty for none. GUI thread only.
    void SetCaption(const QString& strCaption);
    QString Caption() const { return m_strCaption; }
    // A red "REC" at the top right while the picture is being recorded. GUI thread only.
    void SetRecordMark(bool bShown);
    bool HasRecordMark() const { return m_bRecordMark; }

    QSize TargetSize() const override;
    bool IsVisible() const override;
    void Present(const QImage& image) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class CSurfaceTicker;
    // A line of text on a dark band, laid out and drawn once: a tile repaints 25 times a second, and
    // shaping its caption each time cost the GUI thread more than the picture itself.
    struct Band
    {
        QString strText;
        QColor color;
        int iMaxWidth = -1;
        QImage image;
    };
    const QImage& BandImage(Band& band, const QString& strText, const QColor& color, int iMaxWidth) const;

    uintptr_t m_token = 0;
    mutable std::mutex m_mutex;
    QImage m_image;
    std::atomic<bool> m_newPicture{false}; // presented since the last tick took it
    std::atomic<bool> m_visible{false};
    std::atomic<bool> m_active{true};
    std::atomic<int> m_width{0};
    std::atomic<int> m_height{0};
    std::atomic<uint64_t> m_presented{0};
    uint64_t m_painted = 0;
    std::atomic<uint64_t> m_shown{0};
    QString m_strCaption;
    bool m_bRecordMark = false;
    mutable Band m_captionBand;
    mutable Band m_recordBand;
};

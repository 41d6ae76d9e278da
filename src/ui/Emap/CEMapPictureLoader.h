#pragma once

#include "Public/CBackgroundJob.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <cstdint>

// Reads map pictures without holding up the GUI: the header (the picture's own size) at once, the
// picture and its thumbnail on a pool thread. A picture above the decoder's allocation limit is read
// reduced; its pixmap is stretched over the picture's own size, so positions on it hold.
class CEMapPictureLoader : public QObject
{
    Q_OBJECT

public:
    enum Status
    {
        PictureOk,
        FileMissing,
        // A folder, FIFO or device: reading it could block for ever.
        NotRegularFile,
        FileTooLarge,
        NotPicture,
        PictureTooLarge,
    };

    struct Header
    {
        Status eStatus = FileMissing;
        QSize size;
    };

    static constexpr int64_t kMaxFileBytes = int64_t(512) << 20;
    static constexpr int kMaxSide = 20000;
    // Four bytes a pixel stay below the image reader's 128 MB allocation limit.
    static constexpr int64_t kMaxDecodedPixels = 32000000;

    explicit CEMapPictureLoader(QObject* pParent = nullptr);
    ~CEMapPictureLoader() override;

    static Header ReadHeader(const QString& strPath);
    // The header and a thumbnail read: what proves a file usable without decoding all of it.
    static Status CheckLoadable(const QString& strPath, const QSize& thumbnailSize);
    // The size a picture is decoded at: its own, or reduced to at most kMaxDecodedPixels.
    static QSize DecodeSize(const QSize& pictureSize);
    // A null image when the file cannot be read at that size.
    static QImage Decode(const QString& strPath, const QSize& size);

    // Reads the header now and starts the decode; PictureReady follows with the returned stamp unless
    // another Load or Cancel came first. Nothing is started for a header that is not PictureOk.
    uint64_t Load(const QString& strPath, const QSize& thumbnailSize, Header& header);
    void Cancel();
    uint64_t CurrentStamp() const { return m_uStamp; }
    bool IsPending() const { return m_job.IsPending(); }

signals:
    void PictureReady(quint64 uStamp, const QImage& picture, const QImage& thumbnail);

private:
    uint64_t m_uStamp = 0;
    CBackgroundJob m_job;
};

/*
 * Checks a picture file cheaply, then decodes it in the background at a bounded size and reports
 * the picture with its thumbnail. Load runs ReadHeader and DecodeSize at once and hands Decode to
 * the job. The stamp, raised by each Cancel and so by each Load, decides whether a finished result
 * is still wanted.
 */
#include "CEMapPictureLoader.h"

#include "Public/OffGuiThread.h"

#include <QFile>
#include <QImageReader>

#include <sys/stat.h>

#include <cmath>

CEMapPictureLoader::CEMapPictureLoader(QObject* pParent) : QObject(pParent) {}

CEMapPictureLoader::~CEMapPictureLoader() = default;

CEMapPictureLoader::Header CEMapPictureLoader::ReadHeader(const QString& strPath)
{
    Header header;
    struct stat st = {};
    // Any failure of stat, not just a missing file, keeps the default FileMissing. The file type
    // is tested before the reader opens the path; stat follows links, so a link to a regular file
    // passes.
    if (strPath.isEmpty() || ::stat(QFile::encodeName(strPath).constData(), &st) != 0)
        return header;
    if (!S_ISREG(st.st_mode))
    {
        header.eStatus = NotRegularFile;
        return header;
    }
    if (static_cast<int64_t>(st.st_size) > kMaxFileBytes)
    {
        header.eStatus = FileTooLarge;
        return header;
    }
    QImageReader reader(strPath);
    const QSize size = reader.canRead() ? reader.size() : QSize();
    if (size.isEmpty())
    {
        header.eStatus = NotPicture;
        return header;
    }
    header.size = size;
    // The size is filled in for PictureTooLarge too. A side of exactly 20000 still passes.
    header.eStatus = size.width() > kMaxSide || size.height() > kMaxSide ? PictureTooLarge : PictureOk;
    return header;
}

CEMapPictureLoader::Status CEMapPictureLoader::CheckLoadable(const QString& strPath,
                                                             const QSize& thumbnailSize)
{
    const Header header = ReadHeader(strPath);
    if (header.eStatus != PictureOk)
        return header.eStatus;
    // An empty thumbnail size would make Decode read the picture at full size.
    return Decode(strPath, thumbnailSize).isNull() ? NotPicture : PictureOk;
}

QSize CEMapPictureLoader::DecodeSize(const QSize& pictureSize)
{
    if (pictureSize.isEmpty())
        return {};
    // A whole divisor: the decoder's scaler is cheaper the fewer pixels it writes.
    for (int64_t k = 1;; ++k)
    {
        // Rounds up, so no side becomes 0 and the loop ends. For 20000 x 20000, k = 3 gives 6667 x
        // 6667, over 44 million pixels; k = 4 gives 5000 x 5000, 25 million, which fits.
        const QSize size(int((pictureSize.width() + k - 1) / k), int((pictureSize.height() + k - 1) / k));
        if (int64_t(size.width()) * size.height() <= kMaxDecodedPixels)
            return size;
    }
}

QImage CEMapPictureLoader::Decode(const QString& strPath, const QSize& size)
{
    QImageReader reader(strPath);
    if (!size.isEmpty() && size != reader.size())
        reader.setScaledSize(size);
    return reader.read();
}

uint64_t CEMapPictureLoader::Load(const QString& strPath, const QSize& thumbnailSize, Header& header)
{
    // Comes before the header check, so even an unusable file drops the previous load.
    Cancel();
    header = ReadHeader(strPath);
    if (header.eStatus != PictureOk)
        return m_uStamp;
    const uint64_t uStamp = m_uStamp;
    const QSize decodeSize = DecodeSize(header.size);
    // The decoding step captures values only and does not touch the loader's members.
    m_job = RunInBackground(
        [strPath, decodeSize, thumbnailSize]
        {
            // The thumbnail comes from the decoded picture: a second read would decode the whole file again.
            QImage picture = Decode(strPath, decodeSize);
            // A failed decode gives two null images, and PictureReady still carries them.
            QImage thumbnail = picture.isNull() ? QImage()
                                                : picture.scaled(thumbnailSize, Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation);
            return std::make_pair(std::move(picture), std::move(thumbnail));
        },
        [this, uStamp](const std::pair<QImage, QImage>& result)
        {
            if (uStamp == m_uStamp)
                emit PictureReady(uStamp, result.first, result.second);
        });
    return uStamp;
}

void CEMapPictureLoader::Cancel()
{
    m_job.Cancel();
    ++m_uStamp;
}

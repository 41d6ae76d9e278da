/*
 * Logs a simulated encoder in and reduces what its channel 1 produces to values a test can
 * compare. SetUp stores the user ID that Capture and Files hand to the QDR calls, so both need the
 * finished login. A capture is written into the temporary directory, read back as an image and
 * averaged over its pixels. A record search takes its bounds as local calendar fields and turns
 * its hits back into seconds.
 */
#pragma once
// A logged-in world encoder (profile 65) and the reads of what its channel 1 produces: captured
// pictures and the recorded files of the record search.
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "support/DevcfgHarness.h"

#include <quadrel/Quadrel.h>

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <ctime>

class CCameraWorldFixture : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        m_hDevice = AddProfileDevice(65, "192.0.2.71", &m_id);
        ASSERT_FALSE(m_hDevice.IsEmpty());
        ASSERT_TRUE(m_hDevice->Login());
        m_iUserID = m_hDevice->GetUserID();
    }

    // The capture's mean luminance and mean colour spread (max - min of the channels).
    QImage Capture(const QString& strName) const
    {
        const QString strPath = m_dir.filePath(strName);
        QDR_JPEGPARA param{};
        // EXPECT, because ASSERT cannot return from a function with a result. A failed capture
        // yields a null image, whose means are 0/0, NaN, so comparisons with them fail too.
        EXPECT_TRUE(QDR_CaptureJPEGPicture(m_iUserID, 1, &param, strPath.toUtf8().constData()))
            << QDR_GetLastError();
        return QImage(strPath);
    }
    static double MeanLuminance(const QImage& image)
    {
        double dSum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dSum += qGray(image.pixel(x, y));
        return dSum / (image.width() * image.height());
    }
    static double MeanSpread(const QImage& image)
    {
        double dSum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                const QRgb c = image.pixel(x, y);
                // Pixel (200, 120, 80) adds 120, a grey one adds 0.
                dSum += std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
            }
        return dSum / (image.width() * image.height());
    }

    static QDR_TIME Fields(int64_t iSeconds)
    {
        const time_t t = static_cast<time_t>(iSeconds);
        std::tm tm{};
        localtime_r(&t, &tm);
        // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
        return QDR_TIME{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    }
    static int64_t Seconds(const QDR_TIME& t)
    {
        std::tm tm{};
        tm.tm_year = t.year - 1900;
        tm.tm_mon = t.month - 1;
        tm.tm_mday = t.day;
        tm.tm_hour = t.hour;
        tm.tm_min = t.minute;
        tm.tm_sec = t.second;
        // -1 lets mktime work out summer time for the date; a fixed 0 would shift summer times by
        // an hour against Fields.
        tm.tm_isdst = -1;
        return static_cast<int64_t>(std::mktime(&tm));
    }

    // Times are epoch seconds and the size is bytes: an hour at 2048 kbit/s is 3600 * 262144, or
    // 900 MiB.
    struct File
    {
        int64_t start = 0;
        int64_t stop = 0;
        uint32_t size = 0;
    };
    // The channel's files of a type (0 continuous, 1 motion, 2 alarm) that meet [iFrom, iTo].
    std::vector<File> Files(int64_t iFrom, int64_t iTo, int iType = 0) const
    {
        QDR_FILECOND_V30 cond{};
        cond.channel = 1;
        cond.fileType = iType;
        cond.lockedFilter = 255;
        cond.start = Fields(iFrom);
        cond.stop = Fields(iTo);
        const int32_t iHandle = QDR_FindFile_V30(m_iUserID, &cond);
        EXPECT_GE(iHandle, 0) << QDR_GetLastError();
        std::vector<File> vecFiles;
        QDR_FINDDATA_V30 data{};
        int32_t iStatus = 0;
        while ((iStatus = QDR_FindNextFile_V30(iHandle, &data)) == QDR_FIND_FOUND || iStatus == QDR_FIND_BUSY)
        {
            // A busy search moves the simulated clock on by 100 rather than sleeping; other
            // statuses end the loop.
            if (iStatus == QDR_FIND_FOUND)
                vecFiles.push_back({Seconds(data.start), Seconds(data.stop), data.fileSize});
            else
                QuadrelSim::AdvanceClock(100);
        }
        QDR_FindClose_V30(iHandle);
        return vecFiles;
    }

    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    int m_id = -1;
    int32_t m_iUserID = -1;
    QTemporaryDir m_dir{QDir::tempPath() + "/vx camera effects XXXXXX"};
};

#pragma once
// What the remote playback tests share: a camera of the simulated world with its recordings, a
// surface that reads the variant and frame index of every shown picture, and an observer that keeps
// the events of a tagged subject.

#include "DataProcess/CClipFileDataProcess.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "Playback/CPlaybackFile.h"
#include "Public/CObserver.h"
#include "live/LiveTestSupport.h"

#include <quadrel/SimControl.h>
#include <rendo/RendoControl.h>
#include <rendo/VideoSurface.h>
#include <vxstream/TestPattern.h>
#include <vxstream/VxStream.h>

#include <QColor>
#include <QImage>
#include <QTest>

#include <mutex>
#include <vector>

// Keeps the variant (from the colour patch) and the barcode of every shown picture.
class CPictureSurface : public IVidraSurface
{
public:
    CPictureSurface() { m_token = VidraSurface_Register(this); }
    ~CPictureSurface() override { VidraSurface_Unregister(m_token); }

    void* Window() const { return reinterpret_cast<void*>(m_token); }
    QSize TargetSize() const override { return QSize(352, 288); }
    bool IsVisible() const override { return true; }
    void Present(const QImage& image) override
    {
        std::vector<uint8_t> luma(static_cast<size_t>(image.width() * image.height()));
        for (int y = 0; y < image.height(); ++y)
        {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                luma[static_cast<size_t>(y * image.width() + x)] = static_cast<uint8_t>(
                    ((66 * qRed(line[x]) + 129 * qGreen(line[x]) + 25 * qBlue(line[x]) + 128) >> 8) + 16);
        }
        const int barcode = vxs::ReadBarcode(luma.data(), image.width(), image.width(), image.height());
        // The patch's middle, wherever the picture was scaled to (recordings carry the 704 x 576 main
        // profile).
        const QColor c = image.pixelColor(image.width() * (vxs::PATCH_X + vxs::PATCH_SIZE / 2) / 704,
                                          image.height() * (vxs::PATCH_Y + vxs::PATCH_SIZE / 2) / 576);
        const int variant = vxs::NearestVariant(
            {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())});
        std::lock_guard<std::mutex> lock(m_mutex);
        m_shown.push_back({variant, barcode});
    }
    struct Shown
    {
        int variant;
        int barcode;
    };
    std::vector<Shown> Pictures()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_shown;
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_shown.size();
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_shown.clear();
    }

private:
    uintptr_t m_token = 0;
    std::mutex m_mutex;
    std::vector<Shown> m_shown;
};

// Keeps every event (and its value) a tagged subject raises.
template <typename TSubject> class CTaggedLog : public Vexmira::CObserver
{
public:
    explicit CTaggedLog(TSubject& subject) : m_subject(subject) { Attach(&subject); }
    ~CTaggedLog() override { DetachAll(); }
    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(m_subject.GetEventType());
        m_values.push_back(m_subject.GetEventValue());
    }
    std::vector<int32_t> Events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    std::vector<int32_t> Values()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_values;
    }
    bool Has(int32_t event)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::find(m_events.begin(), m_events.end(), event) != m_events.end();
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
        m_values.clear();
    }

private:
    TSubject& m_subject;
    std::mutex m_mutex;
    std::vector<int32_t> m_events;
    std::vector<int32_t> m_values;
};

// A camera of the world with the module signed in, video and capture folders, a quick clock and
// player, and recordings the test lays down itself.
class CRemotePlaybackFixture : public CLiveFixture
{
protected:
    void SetUp() override
    {
        CLiveFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(SignInRootBesideAnOperator());
        Vexmira::CSystemParamMgr& params = *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
        params.Init();
        m_strVideo = m_strAppDir + "/Video/";
        ASSERT_TRUE(params.GetSystemParam()->SetVideoFile(m_strVideo));
        ASSERT_TRUE(params.GetSystemParam()->SetCaptureFile(m_strAppDir + "/Capture/"));
        m_iYesterday10 = QuadrelSim::WorldLocalTime(-1, 10, 0, 0);
        QuadrelSim::SetClockScale(50);
        RendoControl_SetFileTimeScale(8);
    }
    void TearDown() override
    {
        RendoControl_SetFileTimeScale(1);
        Vexmira::CPasswordHash::ResetLimits();
        CLiveFixture::TearDown();
    }

    static void SetPriority(int32_t value)
    {
        Vexmira::CSystemParamMgr& params = *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
        params.GetSystemParam()->SetPlaybackPriority(value);
    }

    // A device file of yesterday from h:m to h2:m2 as the record-file search would give it.
    Vexmira::PlaybackFilePtr DeviceFile(int64_t start, int64_t end) const
    {
        return std::make_shared<Vexmira::CDVRContinuousFile>("ch0001000000", 65536u * (end - start), start,
                                                             end, 0, false);
    }
    Vexmira::PlaybackFilePtr NVRFile(int64_t start, int64_t end) const
    {
        return std::make_shared<Vexmira::CNVRContinuousFile>("ch0201000000", 65536u * (end - start), start,
                                                             end, 0, false, false);
    }

    // The arguments of the last journaled call of a function; empty when there is none.
    static std::string LastCallArgs(const std::string& function)
    {
        const auto journal = QuadrelSim::Journal();
        for (auto it = journal.rbegin(); it != journal.rend(); ++it)
            if (it->function == function)
                return it->arguments;
        return {};
    }

    std::string m_strVideo;
    int64_t m_iYesterday10 = 0;
};

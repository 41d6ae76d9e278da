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

// Recordings carry the main profile: its pictures are read at their own size.
class CPictureSurface : public CBarcodeSurface
{
public:
    CPictureSurface() : CBarcodeSurface(QSize(704, 576)) {}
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

// Counts the header and data blocks a stream hands to its data callback.
struct Blocks
{
    std::mutex mtx;
    int heads = 0;
    int data = 0;
    static void Callback(int32_t, uint32_t type, uint8_t*, uint32_t, void* user)
    {
        auto* b = static_cast<Blocks*>(user);
        std::lock_guard<std::mutex> lock(b->mtx);
        (type == 1 ? b->heads : b->data)++;
    }
    int Data()
    {
        std::lock_guard<std::mutex> lock(mtx);
        return data;
    }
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

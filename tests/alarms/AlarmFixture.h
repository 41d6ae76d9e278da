#pragma once
// The alarm road over the simulated world: the arming fixture's devices, plus the encoder "DVR" whose
// cameras C1 to C4 are shown in a group, a listener that records what it hears and a tick the test
// moves by hand.

#include "Alarm/Core/AlarmInfoClasses.h"
#include "Alarm/Core/CAlarmCenter.h"
#include "Alarm/Core/CAlarmListener.h"
#include "Alarm/Core/CVCAAlarmInfoBase.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "alarmcore/AlarmCoreFixture.h"
#include "support/ThreadTestSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <quadrel/SimControl.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Waits for a condition another thread makes true; false after the time, a hang guard stretched on a busy
// machine.
inline bool WaitUntil(const std::function<bool()>& done, int iMs = 5000)
{
    return PollUntil(done, TimeLimit(std::chrono::milliseconds(iMs)), std::chrono::milliseconds(1));
}

// What one listener heard, in order: "+" for a new alarm, "-" for an ended one, then type and text.
class CAlarmRecorder : public Vexmira::CAlarmListener
{
public:
    explicit CAlarmRecorder(int32_t deviceFilter = -1, int32_t channelFilter = -1, int32_t filteredType = -2)
        : CAlarmListener(deviceFilter, channelFilter), m_iFilteredType(filteredType)
    {
    }
    ~CAlarmRecorder() override { Center()->RemoveListener(this); }

    void OnAlarm(const Vexmira::CAlarmInfo* pAlarm) override { Record("+", pAlarm); }
    void OnAlarmEnd(const Vexmira::CAlarmInfo* pAlarm) override { Record("-", pAlarm); }
    bool IsTypeFiltered(int32_t type) const override { return type == m_iFilteredType; }

    std::vector<std::string> Heard()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecHeard;
    }
    std::vector<const Vexmira::CAlarmInfo*> Objects()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecObjects;
    }
    // The picture key of each rule alarm heard as it was heard; -2 for other alarms.
    std::vector<int32_t> Pictures()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecPictures;
    }
    std::vector<int64_t> Times()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecTimes;
    }
    int Count(const std::string& strSign)
    {
        int count = 0;
        for (const std::string& heard : Heard())
            count += heard.rfind(strSign, 0) == 0 ? 1 : 0;
        return count;
    }
    static Vexmira::CAlarmCenter* Center()
    {
        return Vexmira::CSingleton<Vexmira::CAlarmCenter>::GetInstance();
    }

private:
    void Record(const char* pszSign, const Vexmira::CAlarmInfo* pAlarm)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecHeard.push_back(std::string(pszSign) + std::to_string(pAlarm->GetType()) + " " +
                             pAlarm->GetSourceText());
        m_vecObjects.push_back(pAlarm);
        m_vecTimes.push_back(pAlarm->GetTime());
        // Read now: a rule alarm is not held, so its object is gone once its delivery returns.
        const auto* pRule = dynamic_cast<const Vexmira::CVCAAlarmInfoBase*>(pAlarm);
        m_vecPictures.push_back(pRule != nullptr ? pRule->GetPictureLSH() : -2);
    }

    const int32_t m_iFilteredType;
    std::mutex m_mutex;
    std::vector<std::string> m_vecHeard;
    std::vector<const Vexmira::CAlarmInfo*> m_vecObjects;
    std::vector<int64_t> m_vecTimes;
    std::vector<int32_t> m_vecPictures;
};

class CAlarmFixture : public CAlarmCoreFixture
{
protected:
    void SetUp() override
    {
        CAlarmCoreFixture::SetUp();
        QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.11");
        setup.serial = "DVR-SERIAL-1";
        for (int i = 1; i <= 4; ++i)
            setup.channels.push_back({i, "C" + std::to_string(i), true});
        m_iWorldDVR = AddWorld(setup);
        m_hDVR = AddByAddress("DVR", "192.0.2.11");
        ASSERT_FALSE(m_hDVR.IsEmpty());
        if (!m_hDVR->IsLogin())
        {
            ASSERT_TRUE(m_hDVR->Login());
        }
        Vexmira::CSystemParamMgr* pParams = Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
        pParams->Init();
        ASSERT_TRUE(pParams->GetSystemParam()->SetCaptureFile(m_strAppDir + "/Capture"));
        Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->Init();
        m_hGroup = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->AddGroup("watch");
        ASSERT_FALSE(m_hGroup.IsEmpty());
        for (int no = 1; no <= 4; ++no)
        {
            const Vexmira::CHandle<Vexmira::CChannel> hChannel = m_hDVR->GetChannelByNo(no);
            ASSERT_FALSE(hChannel.IsEmpty()) << no;
            ASSERT_TRUE(hChannel->RefreshName()) << no;
            ASSERT_FALSE(m_hGroup->AddStream(hChannel, static_cast<unsigned>(-1)).IsEmpty()) << no;
        }
        Vexmira::SetAlarmTickSource([this] { return m_uTickMs.load(); });
        ClearCenter();
    }

    void TearDown() override
    {
        ClearCenter();
        Vexmira::SetAlarmTickSource(nullptr);
        CAlarmCoreFixture::TearDown();
    }

    // The centre is one for the process: no test inherits another's thread or held alarms.
    static void ClearCenter()
    {
        Vexmira::CAlarmCenter* pCenter = Vexmira::CSingleton<Vexmira::CAlarmCenter>::GetInstance();
        pCenter->Stop();
        pCenter->EndAllAlarms();
    }

    // Moves the tick on and sweeps as the centre's thread would every 500 ms.
    void Pass(uint32_t uMs)
    {
        for (uint32_t done = 0; done < uMs; done += 500)
        {
            m_uTickMs += 500;
            Vexmira::CSingleton<Vexmira::CAlarmCenter>::GetInstance()->Sweep();
        }
    }

    int32_t ChannelLSH(int no) const { return m_hDVR->GetChannelByNo(no)->GetInfo()->LSH; }
    int32_t DVRLSH() const { return m_hDVR->GetInfo()->LSH; }

    int m_iWorldDVR = -1;
    Vexmira::CHandle<Vexmira::CDevice> m_hDVR;
    Vexmira::CHandle<Vexmira::CGroup> m_hGroup;
    std::atomic<uint32_t> m_uTickMs{0xFFFFF000u}; // the 32-bit tick wraps during the tests
};

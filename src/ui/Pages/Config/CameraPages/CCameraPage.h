#pragma once

#include "InfoMgr/CHandle.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Pages/Config/Frame/CConfigFrame.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <quadrel/Quadrel.h>

class CPTZControlWnd;
class CStreamPreviewWnd;
class QWidget;
namespace Ui
{
class CStreamConfigClass;
}
namespace Vexmira
{
class CDevice;
class CStream;
struct CAudioVideoCompressInfoCapability;
struct CBasicCapability;
struct CCameraParamCapability;
struct CAlarmCapability;
struct CVideoPicCapability;
} // namespace Vexmira

// What the camera settings pages share: the form, the chosen camera with its login and channel, the
// device-wide blocks and capabilities read once per camera, the preview and the copy targets.
struct CameraConfigShared
{
    CameraConfigShared();
    ~CameraConfigShared();

    Ui::CStreamConfigClass* pUi = nullptr;
    QWidget* pWidget = nullptr; // the parent of the pages' messages and sub-dialogs
    Vexmira::CHandle<Vexmira::CStream> hStream;
    int32_t iUserID = -1;
    int32_t iChannelNo = -1;
    bool bChannelType3 = false; // a channel without a login of its own
    QString strDeviceName;

    // The device-wide blocks read once per camera.
    std::unique_ptr<QDR_DEVICECFG_V40> pDeviceCfg;
    std::unique_ptr<QDR_IPPARA_CFG> pIPParaCfg;
    std::unique_ptr<QDR_ALARMOUT_LIST> pAlarmOutCfg;
    std::unique_ptr<QDR_IPALARMOUT_CFG> pIPAlarmOutCfg;
    std::unique_ptr<QDR_AUDIO_IN_CFG> pAudioInCfg;
    std::unique_ptr<QDR_VIDEOOUT_CFG> pVideoOutCfg;
    // The camera's capabilities, with the error of the last compression or camera-parameter request.
    std::unique_ptr<Vexmira::CAudioVideoCompressInfoCapability> pCompressAbility;
    std::unique_ptr<Vexmira::CCameraParamCapability> pCameraParamAbility;
    std::unique_ptr<Vexmira::CBasicCapability> pBasicAbility;
    std::unique_ptr<Vexmira::CAlarmCapability> pAlarmAbility;
    std::unique_ptr<Vexmira::CVideoPicCapability> pVideoPicAbility;
    int32_t iAbilityError = 0;

    CStreamPreviewWnd* pPreviewWnd = nullptr;
    CPTZControlWnd* pPtzPanel = nullptr;

    // The cameras (LSHs) each kind of page copies to on its next Save: 0 Quality,
    // 1 Schedule, 2 Display, 3 PTZ, 4 Connection.
    std::array<bool, 5> arrCopy{};
    std::array<QList<int>, 5> arrCopyStreams;

    // A camera's device as a job logs it in: copied into the job and called on its worker, as a login is
    // a device call and never made on the GUI thread.
    struct DeviceLogin
    {
        static constexpr int32_t DEVICE_GONE = -2;
        Vexmira::CHandle<Vexmira::CDevice> hDevice;
        bool IsEmpty() const { return hDevice.IsEmpty(); }
        // Logs the device in when it is not; its login id, -1 without one, DEVICE_GONE once it went.
        int32_t operator()() const;
    };
    // The camera's device for a job to log in, found without a call; empty when there is none.
    static DeviceLogin LoginOf(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    // The login id of the camera's device as it stands, without a call, kept as iUserID; -1 when the
    // device is not logged in (a job that needs the login makes it).
    int32_t GetDeviceUserID(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    // The 16-bit device type of the device parameters read at the load.
    int DeviceType() const;
    // The device-wide blocks back to zero.
    void ClearDeviceBlocks();

    // A camera a page kind copies to, with the device its write job logs in and the channel it writes.
    struct CopyTarget
    {
        Vexmira::CHandle<Vexmira::CStream> hStream;
        DeviceLogin login;
        int32_t iChannel = -1;
    };
    // The cameras of a "Copy to" kind that are still there. Empty when no copy is asked.
    std::vector<CopyTarget> CopyTargets(size_t nKind);
    // The copy of a kind was made: the next save copies nowhere until asked again.
    void EndCopy(size_t nKind);
};

// A page of the camera settings: it owns its records and reaches the form and the chosen camera
// through what the pages share. The settings page reads a page on its first showing for a camera
// (Fetch, then Show) and starts every page anew for the next camera (Clear).
class CCameraPage : public CConfigPage
{
public:
    CCameraPage(const char* pszName, CameraConfigShared& shared);

    // The records move through the page's own reads and writes, not through binding rows.
    void Describe(PageTable& /*table*/) override {}
    // The page's records back to what a new camera starts from.
    virtual void Clear() {}
    // The form read into the records: they differ from what the device holds.
    virtual bool Modified() { return false; }
    // The records back to what the device holds, and shown.
    virtual void Restore() {}
    // Fetch, then what FetchJob reads as one job behind the wait dialog, applied on the GUI thread; false
    // when the operator cancelled it: the records are as they were and the late result is dropped.
    bool ReadFromDevice();

protected:
    // A save's writes as one job behind the wait dialog over the settings page: the work gets copies
    // (logins, channels, blocks) and gives what the device answered; nothing when the operator
    // cancelled it, and then nothing may be taken as written.
    template <class Work> auto WriteJob(Work work)
    {
        return RunConfigJob(m_shared.pWidget, CConfigFrame::WriteWait(), std::move(work));
    }
    // A WriteJob whose work gets the login id of the camera's device, logged in on the job's worker when
    // it is not (-1 without a login: the writes fail as refused).
    template <class Work> auto LoggedInWriteJob(Work work)
    {
        auto result = WriteJob([login = CameraConfigShared::LoginOf(m_shared.hStream),
                                work = std::move(work)]() mutable { return work(login()); });
        m_shared.GetDeviceUserID(m_shared.hStream);
        return result;
    }
    // A read of FetchJob that needs the camera's device logged in: the job logs it in on its worker when
    // it is not, then reads with the login id, and the page keeps that id when the read is applied.
    // Nothing is read without a login.
    std::function<FetchApply()> LoggedInRead(std::function<FetchApply(int32_t iUserID)> read);

    CameraConfigShared& m_shared;
    Ui::CStreamConfigClass* const m_pUi;
};

/*
 * Sends pan, tilt and zoom commands for a camera to its device through the device SDK. A command
 * on CStreamPTZCtrl first passes the right check, then goes to the inner CPTZCtrl, which asks its
 * CPTZCtrlImpl for login and channel and makes one SDK call. That answer is looked up anew for
 * each command, so SetStream may change the camera between commands. A failed SDK call leaves its
 * code in the inner controller, and Result copies it to the outer one, where callers read it.
 */
#include "PTZCtrl.h"

#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PreviewEx/PreviewCodes.h"
#include "Public/CSingleton.h"

#include <algorithm>

namespace Vexmira
{

namespace
{
using namespace PreviewCodes;
} // namespace

int LoginOfCamera(const CHandle<CStream>& hStream)
{
    try
    {
        // An empty handle is answered with -1 up front; a camera or channel that goes later in the
        // chain throws CHandleException and ends in the same -1.
        return hStream.IsEmpty() ? -1 : hStream->GetChannel()->GetUserID();
    }
    catch (const CHandleException&)
    {
        // The camera or its channel went meanwhile: no login to send commands through.
        return -1;
    }
}

int ChannelNoOfCamera(const CHandle<CStream>& hStream)
{
    try
    {
        return hStream.IsEmpty() ? -1 : hStream->GetChannel()->GetInfo()->ChannelNo;
    }
    catch (const CHandleException&)
    {
        // The camera or its channel went meanwhile: it has no channel number.
        return -1;
    }
}

// ---- CPTZCtrlImplStream ---------------------------------------------------------------------------

void CPTZCtrlImplStream::SetStream(const CHandle<CStream>& hStream)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hStream = hStream;
}

CHandle<CStream> CPTZCtrlImplStream::GetStream()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hStream;
}

int CPTZCtrlImplStream::GetUserID()
{
    return LoginOfCamera(GetStream());
}

int CPTZCtrlImplStream::GetChannelNo()
{
    return ChannelNoOfCamera(GetStream());
}

// ---- CPTZCtrl -------------------------------------------------------------------------------------

void CPTZCtrl::SetImpl(CPTZCtrlImpl* pImpl)
{
    // The pointer is stored, not owned: the object must outlive its use here or be replaced first.
    // After SetImpl(nullptr) every command returns false.
    KOLT_Guard guard(m_mutex);
    m_pImpl = pImpl;
}

bool CPTZCtrl::Target(int& iUserID, int& iChannel)
{
    // The guard covers both questions, so SetImpl cannot swap the answerer between them; it ends
    // with this method, before the SDK call.
    KOLT_Guard guard(m_mutex);
    if (!m_pImpl)
        return false;
    iUserID = m_pImpl->GetUserID();
    iChannel = m_pImpl->GetChannelNo();
    return iUserID != -1;
}

bool CPTZCtrl::Failed(const char* pszDebugFormat)
{
    // Read before anything else, since a further SDK call could replace the last error.
    const uint32_t uiError = QDR_GetLastError();
    SetErrorCode(MODULE_PREVIEW, SOURCE_DEVICE_SDK, uiError);
    if (pszDebugFormat)
        KOLT_OutputDebug(pszDebugFormat, static_cast<int>(uiError));
    return false;
}

bool CPTZCtrl::PTZControl(uint32_t uiCommand, bool bStop, int iSpeed)
{
    int iUserID = -1, iChannel = -1;
    if (!Target(iUserID, iChannel))
        return false;
    // Clamped while still signed: 0 and -3 become 1, and 12 becomes 7, whereas -3 cast first would
    // turn into a huge unsigned speed.
    const uint32_t uiSpeed = static_cast<uint32_t>(std::clamp(iSpeed, 1, 7));
    return QDR_PTZControlWithSpeed_Other(iUserID, iChannel, uiCommand, bStop ? 1 : 0, uiSpeed)
               ? true
               : Failed(nullptr);
}

bool CPTZCtrl::Cruise(uint32_t uiCommand, uint8_t byRoute, uint8_t byPoint, uint16_t usValue)
{
    int iUserID = -1, iChannel = -1;
    if (!Target(iUserID, iChannel))
        return false;
    return QDR_PTZCruise_Other(iUserID, iChannel, uiCommand, byRoute, byPoint, usValue)
               ? true
               : Failed("[qe]CPTZCtrl::Cruise, QDR_PTZCruise, error code [%d]");
}

bool CPTZCtrl::Track(uint32_t uiCommand)
{
    int iUserID = -1, iChannel = -1;
    if (!Target(iUserID, iChannel))
        return false;
    return QDR_PTZTrack_Other(iUserID, iChannel, uiCommand)
               ? true
               : Failed("[qe]CPTZCtrl::Track, QDR_PTZTrack error code [%d].");
}

bool CPTZCtrl::Preset(uint32_t uiCommand, uint32_t uiPreset)
{
    int iUserID = -1, iChannel = -1;
    if (!Target(iUserID, iChannel))
        return false;
    return QDR_PTZPreset_Other(iUserID, iChannel, uiCommand, uiPreset)
               ? true
               : Failed("[qe]CPTZCtrl::Preset, QDR_PTZPreset error code [%d].");
}

bool CPTZCtrl::GetCruise(QDR_CRUISE_RET& cruise, int iRoute)
{
    int iUserID = -1, iChannel = -1;
    if (!Target(iUserID, iChannel))
        return false;
    return QDR_GetPTZCruise(iUserID, iChannel, iRoute, &cruise)
               ? true
               : Failed("[qe]CPTZCtrl::GetCruise, QDR_GetPTZCruise error code [%d].");
}

bool CPTZCtrl::SelZoomIn(const QDR_POINT_FRAME& frame)
{
    int iUserID = -1, iChannel = -1;
    if (!Target(iUserID, iChannel))
        return false;
    return QDR_PTZSelZoomIn_EX(iUserID, iChannel, &frame)
               ? true
               : Failed("[qe]CPTZCtrl::SelZoomIn, QDR_PTZSelZoomIn error code [%d].");
}

bool CPTZCtrl::FocusOnePush()
{
    int iUserID = -1, iChannel = -1;
    if (!Target(iUserID, iChannel))
        return false;
    return QDR_FocusOnePush(iUserID, iChannel)
               ? true
               : Failed("[qe]CPTZCtrl::FocusOnePush, QDR_FocusOnePush error code [%d].");
}

bool CPTZCtrl::ResetLens()
{
    int iUserID = -1, iChannel = -1;
    if (!Target(iUserID, iChannel))
        return false;
    return QDR_ResetLens(iUserID, iChannel)
               ? true
               : Failed("[qe]CPTZCtrl::ResetLens, QDR_ResetLens error code [%d].");
}

// ---- CStreamPTZCtrl -------------------------------------------------------------------------------

CStreamPTZCtrl::CStreamPTZCtrl()
{
    // m_ctrl holds a plain pointer to its sibling member, which belongs to the same object, so
    // later SetStream calls take effect without another SetImpl.
    m_ctrl.SetImpl(&m_impl);
}

void CStreamPTZCtrl::SetStream(const CHandle<CStream>& hStream)
{
    m_impl.SetStream(hStream);
}

bool CStreamPTZCtrl::Allowed()
{
    if (HasRightOnCamera(RIGHT_PTZ_CONTROL, m_impl.GetStream()))
        return true;
    SetErrorCode(CPTZCtrl::MODULE_PREVIEW, SOURCE_SELF, CODE_NO_RIGHT);
    return false;
}

// Passes bDone through and, on failure, takes over the inner controller's error, so that a caller
// asking this object sees the SDK's code. An inner code of 0 is not copied.
bool CStreamPTZCtrl::Result(bool bDone)
{
    if (!bDone && m_ctrl.GetErrorCode() != 0)
    {
        // The 64-bit value holds the module in its top 16 bits, the source in the next 16 and the
        // code in the low 32. For example, 0x0004000100000017 splits into module 4, source 1 and
        // code 23.
        const uint64_t u64Error = m_ctrl.GetErrorCode();
        const uint32_t uiHigh = static_cast<uint32_t>(u64Error >> 32);
        SetErrorCode(uiHigh >> 16, static_cast<int32_t>(uiHigh & 0xFFFF), static_cast<uint32_t>(u64Error));
    }
    return bDone;
}

bool CStreamPTZCtrl::PTZControl(uint32_t uiCommand, bool bStop, int iSpeed)
{
    // When Allowed fails, && skips the rest, so no command reaches the device and the no-right
    // error stays in place. The commands below follow the same pattern.
    return Allowed() && Result(m_ctrl.PTZControl(uiCommand, bStop, iSpeed));
}

bool CStreamPTZCtrl::Cruise(uint32_t uiCommand, uint8_t byRoute, uint8_t byPoint, uint16_t usValue)
{
    return Allowed() && Result(m_ctrl.Cruise(uiCommand, byRoute, byPoint, usValue));
}

bool CStreamPTZCtrl::Track(uint32_t uiCommand)
{
    return Allowed() && Result(m_ctrl.Track(uiCommand));
}

bool CStreamPTZCtrl::Preset(uint32_t uiCommand, uint32_t uiPreset)
{
    return Allowed() && Result(m_ctrl.Preset(uiCommand, uiPreset));
}

bool CStreamPTZCtrl::GetCruise(QDR_CRUISE_RET& cruise, int iRoute)
{
    return Allowed() && Result(m_ctrl.GetCruise(cruise, iRoute));
}

bool CStreamPTZCtrl::SelZoomIn(const QDR_POINT_FRAME& frame)
{
    return Allowed() && Result(m_ctrl.SelZoomIn(frame));
}

bool CStreamPTZCtrl::FocusOnePush()
{
    return Allowed() && Result(m_ctrl.FocusOnePush());
}

bool CStreamPTZCtrl::ResetLens()
{
    return Allowed() && Result(m_ctrl.ResetLens());
}

} // namespace Vexmira

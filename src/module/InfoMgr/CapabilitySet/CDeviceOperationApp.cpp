/*
 * Wraps the SDK's device operations so that callers get the SDK's result and can ask for the
 * reason of a failure afterwards. Changing operations ask CConfigWriteGate first, mostly through
 * RaidChange or GatedStart, while queries go straight to the SDK. Checked copies the SDK's error
 * into the gate's thread-local slot, so a refusal and an SDK failure are both read through
 * LastError on the calling thread. Long jobs follow one pattern: a start returns a handle,
 * progress calls poll it, and a close or stop call ends it. RAID scans and disk pulls report
 * through a callback instead, matched to their receiver by a token.
 */
#include "CDeviceOperationApp.h"

#include "CConfigWriteGate.h"

#include "Public/CCallbackTokens.h"

#include <quadrel/QuadrelBackup.h>
#include <quadrel/QuadrelRaid.h>

#include <cstdint>

namespace Vexmira
{

namespace
{

// The SDK's result, its error kept for the calling thread when it is a failure.
template <typename T> T Checked(T result, bool bFailed)
{
    // The SDK's error is fetched straight after the failed call, before another SDK call can
    // replace it. On success the slot keeps its older value.
    if (bFailed)
        CConfigWriteGate::SetLastError(static_cast<int>(QDR_GetLastError()));
    return result;
}

// Returns -1 so that a function giving a handle can return it directly. Functions giving a bool
// write Refused() >= 0, which is false, to record the error and fail in one statement.
int32_t Refused()
{
    CConfigWriteGate::SetLastError(CConfigWriteGate::ERR_NO_PRIVILEGE);
    return -1;
}

// A RAID change: asks the gate, then the device; a refusal sends nothing.
template <typename Call> bool RaidChange(int32_t iUserID, Call call)
{
    // A negative login is turned away before the gate is asked, and the last error stays as it
    // was.
    if (iUserID < 0)
        return false;
    if (!CConfigWriteGate::MayChangeDevice(iUserID))
        return Refused() >= 0;
    // The SDK's answer is tested against QDR_FALSE, so any other value counts as done; the error
    // is kept only when it was QDR_FALSE.
    const bool bDone = call() != QDR_FALSE;
    return Checked(bDone, !bDone);
}

// The device's callback carries a token, not the receiver's address.
void OnRaidState(int32_t iState, void* pUser)
{
    // The 32-bit token was widened to pointer size when the job started, so narrowing it here
    // gives back the same number. The pointer is never dereferenced.
    CCallbackTokens::Instance().Deliver(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pUser)), iState);
}

// Starts a RAID job whose states arrive later through OnRaidState. The start callable gets the
// token in place of a user pointer and makes the actual SDK call.
template <typename Start>
bool RaidJob(int32_t iUserID, QObject* pReceiver, std::function<void(QObject*, int)> fnState, Start start)
{
    if (pReceiver == nullptr || !fnState)
        return false;
    // The token is issued inside the callable, so a refused request creates none. RaidChange runs
    // the callable at most once, which is why fnState can be moved out of it.
    return RaidChange(iUserID,
                      [&]
                      {
                          // The token must exist before the start call, because the device may
                          // report a state before that call returns.
                          const uint32_t nToken =
                              CCallbackTokens::Instance().Issue(pReceiver, std::move(fnState));
                          const QDR_BOOL bStarted =
                              start(reinterpret_cast<void*>(static_cast<uintptr_t>(nToken)));
                          // A job that did not start will report no state, so its token is given
                          // back here. After a successful start it has to stay for the callbacks.
                          if (bStarted == QDR_FALSE)
                              CCallbackTokens::Instance().Release(nToken);
                          return bStarted;
                      });
}

// A job's start: asks the gate, then the device; a refusal sends nothing.
template <typename Call> int32_t GatedStart(int32_t iUserID, Call call)
{
    // A negative login gives -1 without asking the gate or changing the last error.
    if (iUserID < 0)
        return -1;
    if (!CConfigWriteGate::MayChangeDevice(iUserID))
        return Refused();
    const int32_t iHandle = call();
    // Only a negative handle is a failure; handle 0 is a valid job and must be polled and closed
    // like the others.
    return Checked(iHandle, iHandle < 0);
}

} // namespace

bool CDeviceOperationApp::ScanRaid(int32_t iUserID, QObject* pReceiver,
                                   std::function<void(QObject*, int)> fnState) const
{
    // The SDK call is wrapped so that RaidJob can supply the token as pUser; OnRaidState later
    // finds the receiver through it.
    return RaidJob(iUserID, pReceiver, std::move(fnState),
                   [&](void* pUser) { return QDR_ScanRaidStart(iUserID, OnRaidState, pUser); });
}

bool CDeviceOperationApp::PullRaidDisk(int32_t iUserID, uint32_t nArrayId, QObject* pReceiver,
                                       std::function<void(QObject*, int)> fnState) const
{
    // The array id is captured by reference, which holds because RaidJob runs the callable before
    // it returns.
    return RaidJob(iUserID, pReceiver, std::move(fnState),
                   [&](void* pUser) { return QDR_RaidPullDiskStart(iUserID, nArrayId, OnRaidState, pUser); });
}

bool CDeviceOperationApp::DelArray(int32_t iUserID, uint32_t nArrayId) const
{
    return RaidChange(iUserID, [&] { return QDR_DelArray(iUserID, nArrayId); });
}

bool CDeviceOperationApp::DelVD(int32_t iUserID, uint32_t nVirtualDiskId) const
{
    return RaidChange(iUserID, [&] { return QDR_DelVD(iUserID, nVirtualDiskId); });
}

bool CDeviceOperationApp::RepairVD(int32_t iUserID, uint32_t nVirtualDiskId) const
{
    return RaidChange(iUserID, [&] { return QDR_RepairVD(iUserID, nVirtualDiskId); });
}

bool CDeviceOperationApp::SetSpareDisk(int32_t iUserID, const void* pRequest) const
{
    // A null request fails before the gate is asked, so no error is recorded for it. The other
    // RAID calls that take a request block do the same.
    if (pRequest == nullptr)
        return false;
    return RaidChange(iUserID, [&] { return QDR_SetSpareDisk(iUserID, pRequest); });
}

bool CDeviceOperationApp::CreateArray(int32_t iUserID, const void* pRequest) const
{
    if (pRequest == nullptr)
        return false;
    return RaidChange(iUserID, [&] { return QDR_CreateArray(iUserID, pRequest); });
}

bool CDeviceOperationApp::CreateVD(int32_t iUserID, const void* pRequest) const
{
    if (pRequest == nullptr)
        return false;
    return RaidChange(iUserID, [&] { return QDR_CreateVD(iUserID, pRequest); });
}

bool CDeviceOperationApp::CalcArraySize(int32_t iUserID, const void* pRequest, int64_t* pSize) const
{
    // Only the arguments are checked here. The size is written through pSize by the SDK, so use it
    // only when the result is true.
    if (iUserID < 0 || pRequest == nullptr || pSize == nullptr)
        return false;
    const bool bDone = QDR_CalcArraySize(iUserID, pRequest, pSize) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

int32_t CDeviceOperationApp::FormatDisk(int32_t iUserID, int32_t iDisk) const
{
    // The returned handle goes to GetFormatProgress while the format runs and to CloseFormatHandle
    // at the end.
    return GatedStart(iUserID, [&] { return QDR_FormatDisk(iUserID, iDisk); });
}

bool CDeviceOperationApp::GetFormatProgress(int32_t iHandle, int32_t* pCurrentDisk, int32_t* pPosition,
                                            int32_t* pStatus) const
{
    const bool bDone = QDR_GetFormatProgress(iHandle, pCurrentDisk, pPosition, pStatus) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

bool CDeviceOperationApp::CloseFormatHandle(int32_t iHandle) const
{
    const bool bDone = QDR_CloseFormatHandle(iHandle) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

int32_t CDeviceOperationApp::Upgrade(int32_t iUserID, const std::string& strFile) const
{
    return GatedStart(iUserID, [&] { return QDR_Upgrade(iUserID, strFile.c_str()); });
}

int32_t CDeviceOperationApp::GetUpgradeState(int32_t iHandle) const
{
    // The state comes back unchanged even when it means failure. Both a negative result and
    // QDR_UPGRADE_FAILED store the SDK's error, so a caller polling this must read LastError
    // before its next failing call.
    const int32_t iState = QDR_GetUpgradeState(iHandle);
    // A failed upgrade says why (a file the device refused) through the last error.
    return Checked(iState, iState < 0 || iState == QDR_UPGRADE_FAILED);
}

int32_t CDeviceOperationApp::GetUpgradeProgress(int32_t iHandle) const
{
    const int32_t iPercent = QDR_GetUpgradeProgress(iHandle);
    // A percentage of 0 is a normal answer for a job that has just begun; only a negative one
    // stores an error.
    return Checked(iPercent, iPercent < 0);
}

bool CDeviceOperationApp::CloseUpgradeHandle(int32_t iHandle) const
{
    const bool bDone = QDR_CloseUpgradeHandle(iHandle) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

bool CDeviceOperationApp::GetConfigFile(int32_t iUserID, const std::string& strFile) const
{
    if (iUserID < 0)
        return false;
    // The gate has already recorded the missing right, so false is enough here and Refused is not
    // needed.
    if (!CConfigWriteGate::MayUseConfigFile(iUserID))
        return false;
    const bool bDone = QDR_GetConfigFile(iUserID, strFile.c_str()) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

bool CDeviceOperationApp::GetPicture(int32_t iUserID, int32_t iChannel, const std::string& strName,
                                     char* pBuffer, uint32_t nSize, uint32_t* pReturned) const
{
    if (iUserID < 0 || pReturned == nullptr)
        return false;
    // This asks for the snapshot right on the camera of iChannel. The channel serves only that
    // check; the SDK call finds the picture by its name.
    if (!CConfigWriteGate::MayFetchPicture(iUserID, iChannel))
        return Refused() >= 0;
    const bool bDone = QDR_GetPicture_V30(iUserID, strName.c_str(), pBuffer, nSize, pReturned) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

bool CDeviceOperationApp::SetConfigFile(int32_t iUserID, const std::string& strFile) const
{
    if (iUserID < 0)
        return false;
    // Writing a configuration asks for the same two rights as reading one: the right to change the
    // device and the configuration-file right.
    if (!CConfigWriteGate::MayUseConfigFile(iUserID))
        return false;
    const bool bDone = QDR_SetConfigFile(iUserID, strFile.c_str()) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

int32_t CDeviceOperationApp::FindDVRLog(int32_t iUserID, int32_t iMode, uint32_t nMajor, uint32_t nMinor,
                                        const QDR_TIME* pStart, const QDR_TIME* pStop, bool bSmart) const
{
    if (iUserID < 0)
        return -1;
    // A log search changes nothing, so only the login is checked. The handle is passed to
    // FindNextLog until the search ends and then to FindLogClose.
    const int32_t iHandle =
        QDR_FindDVRLog_V30(iUserID, iMode, nMajor, nMinor, pStart, pStop, bSmart ? QDR_TRUE : QDR_FALSE);
    return Checked(iHandle, iHandle < 0);
}

int32_t CDeviceOperationApp::FindNextLog(int32_t iHandle, QDR_LOG_V30* pLog) const
{
    const int32_t iResult = QDR_FindNextLog_V30(iHandle, pLog);
    // Results of zero or more are the SDK's own search states and are passed on for the caller to
    // tell apart; only a negative one stores an error.
    return Checked(iResult, iResult < 0);
}

bool CDeviceOperationApp::FindLogClose(int32_t iHandle) const
{
    const bool bDone = QDR_FindLogClose_V30(iHandle) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

int32_t CDeviceOperationApp::SetAccessCameraInfo(int32_t iUserID, int32_t iChannel, const void* pBlock,
                                                 QDR_LONGCFG_CALLBACK pfnCallback, void* pUser) const
{
    // The channel check lets a camera-configuration right suffice where the device right is
    // missing. Both failures give -1, but only a refusal by the gate stores an error; the order of
    // the test keeps a negative login from reaching the gate.
    if (iUserID < 0 || !CConfigWriteGate::MayChangeChannel(iUserID, iChannel))
        return iUserID < 0 ? -1 : Refused();
    // The callback and pUser go to the SDK as they are, without the token used for RAID jobs, so
    // the caller must keep what pUser points to alive while callbacks can still come.
    const int32_t iHandle = QDR_SetAccessCameraInfo(iUserID, iChannel, pBlock, pfnCallback, pUser);
    return Checked(iHandle, iHandle < 0);
}

bool CDeviceOperationApp::CloseLongCfgHandle(int32_t iHandle) const
{
    const bool bDone = QDR_CloseLongCfgHandle(iHandle) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

int32_t CDeviceOperationApp::StartNetworkFlowTest(int32_t iUserID, const QDR_FLOW_TEST_PARAM* pParam,
                                                  QDR_FLOWTEST_CALLBACK pfnCallback, void* pUser) const
{
    if (iUserID < 0)
        return -1;
    // As with the access-camera write, the callback gets the caller's own pUser. The handle is
    // ended with StopNetworkFlowTest.
    const int32_t iHandle = QDR_StartNetworkFlowTest(iUserID, pParam, pfnCallback, pUser);
    return Checked(iHandle, iHandle < 0);
}

bool CDeviceOperationApp::StopNetworkFlowTest(int32_t iHandle) const
{
    const bool bDone = QDR_StopNetworkFlowTest(iHandle) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

int32_t CDeviceOperationApp::StartEmailTest(int32_t iUserID) const
{
    if (iUserID < 0)
        return -1;
    // The same steps as in GatedStart, written out: login, gate, start, and the error kept for a
    // negative handle.
    if (!CConfigWriteGate::MayChangeDevice(iUserID))
        return Refused();
    const int32_t iHandle = QDR_StartEmailTest(iUserID);
    return Checked(iHandle, iHandle < 0);
}

bool CDeviceOperationApp::GetEmailTestProgress(int32_t iHandle, uint32_t* pState) const
{
    // The bool says only whether the state could be read. The outcome of the mail test is in
    // *pState, so true can come with a failed test.
    const bool bDone = QDR_GetEmailTestProgress(iHandle, pState) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

bool CDeviceOperationApp::StopEmailTest(int32_t iHandle) const
{
    const bool bDone = QDR_StopEmailTest(iHandle) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

bool CDeviceOperationApp::MigrateArray(int32_t iUserID, const void* pRequest) const
{
    if (pRequest == nullptr)
        return false;
    return RaidChange(iUserID, [&] { return QDR_MigrateArray(iUserID, pRequest); });
}

bool CDeviceOperationApp::RebuildArray(int32_t iUserID, const void* pRequest) const
{
    if (pRequest == nullptr)
        return false;
    return RaidChange(iUserID, [&] { return QDR_RebuildArray(iUserID, pRequest); });
}

int32_t CDeviceOperationApp::RaidFastConfig(int32_t iUserID, const std::string& strName) const
{
    // The job is driven by its own pair of calls, FastConfigProcess and CloseFastConfig.
    return GatedStart(iUserID, [&] { return QDR_RaidFastConfig(iUserID, strName.c_str()); });
}

bool CDeviceOperationApp::FastConfigProcess(int32_t iHandle, uint32_t* pProgress) const
{
    // As with the mail test, true means the progress was read; whether the array was built is told
    // by the value in *pProgress.
    const bool bDone = QDR_FastConfigProcess(iHandle, pProgress) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

bool CDeviceOperationApp::CloseFastConfig(int32_t iHandle) const
{
    const bool bDone = QDR_CloseFastConfig(iHandle) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

int32_t CDeviceOperationApp::AdapterUpgrade(int32_t iUserID, const std::string& strFile) const
{
    // Although started separately, this job shares the polling and closing calls of Upgrade.
    return GatedStart(iUserID, [&] { return QDR_AdapterUpgrade(iUserID, strFile.c_str()); });
}

bool CDeviceOperationApp::GetDiskList(int32_t iUserID, void* pList) const
{
    if (iUserID < 0 || pList == nullptr)
        return false;
    const bool bDone = QDR_GetDiskList(iUserID, pList) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

int32_t CDeviceOperationApp::Backup(int32_t iUserID, uint32_t nType, const void* pRequest,
                                    uint32_t nSize) const
{
    // The three backup starts return handles for the same two calls, GetBackupProgress and
    // StopBackup. nSize has to match the request block, whose type is not known here.
    return GatedStart(iUserID, [&] { return QDR_Backup(iUserID, nType, pRequest, nSize); });
}

int32_t CDeviceOperationApp::BackupByName(int32_t iUserID, const void* pRequest) const
{
    return GatedStart(iUserID, [&] { return QDR_BackupByName(iUserID, pRequest); });
}

int32_t CDeviceOperationApp::BackupPicture(int32_t iUserID, const void* pRequest) const
{
    return GatedStart(iUserID, [&] { return QDR_BackupPicture(iUserID, pRequest); });
}

bool CDeviceOperationApp::GetBackupProgress(int32_t iHandle, uint32_t* pValue) const
{
    const bool bDone = QDR_GetBackupProgress(iHandle, pValue) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

bool CDeviceOperationApp::StopBackup(int32_t iHandle) const
{
    const bool bDone = QDR_StopBackup(iHandle) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

int32_t CDeviceOperationApp::UploadFile(int32_t iUserID, uint32_t nType, const void* pRecord, uint32_t nSize,
                                        const std::string& strFile) const
{
    // The record and its size travel with the file name in one start call; the handle then goes to
    // GetUploadState and UploadClose.
    return GatedStart(iUserID,
                      [&] { return QDR_UploadFile(iUserID, nType, pRecord, nSize, strFile.c_str()); });
}

int32_t CDeviceOperationApp::GetUploadState(int32_t iHandle, uint32_t* pProgress) const
{
    // The state is the return value and the progress comes through the pointer. Unlike
    // GetUpgradeState, no state of zero or more stores an error.
    const int32_t iState = QDR_GetUploadState(iHandle, pProgress);
    return Checked(iState, iState < 0);
}

bool CDeviceOperationApp::UploadClose(int32_t iHandle) const
{
    const bool bDone = QDR_UploadClose(iHandle) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

int CDeviceOperationApp::LastError()
{
    return CConfigWriteGate::LastError();
}

bool CDeviceOperationApp::GetCompressLimits(int32_t iUserID, const tagCfgBlock<140>& request,
                                            tagCfgBlock<160232>* pAnswer) const
{
    if (iUserID < 0 || pAnswer == nullptr)
        return false;
    // Both sizes come from the block types, 140 bytes in and 160232 out, so they cannot drift from
    // the buffers passed beside them.
    const bool bDone = QDR_GetDeviceAbility(iUserID, QDR_ABILITY_COMPRESS_LIMITS, request.data(),
                                            request.SIZE, pAnswer->data(), pAnswer->SIZE) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

bool CDeviceOperationApp::GetSnapshotResolutions(int32_t iUserID, int32_t iChannel,
                                                 tagCfgBlock<160232>* pAnswer) const
{
    if (iUserID < 0 || pAnswer == nullptr)
        return false;
    // The request is just the channel number, four bytes taken from the parameter itself, while
    // the answer uses the same 160232-byte block as the compression limits.
    const bool bDone = QDR_GetDeviceAbility(iUserID, QDR_ABILITY_PICTURE_SIZE, &iChannel, sizeof(iChannel),
                                            pAnswer->data(), pAnswer->SIZE) != QDR_FALSE;
    return Checked(bDone, !bDone);
}

} // namespace Vexmira

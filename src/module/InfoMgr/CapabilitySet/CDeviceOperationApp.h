#pragma once

#include "CfgBlock.h"

#include <quadrel/Quadrel.h>

#include <QObject>

#include <cstdint>
#include <functional>
#include <string>

namespace Vexmira
{

// The device operations of the configuration pages: disk formats, firmware upgrades, configuration
// files, device-log searches, access-camera writes and network flow tests. No state: any thread may
// call; every changing operation asks the write gate first. Handles follow the SDK's conventions
// (-1 or negative when refused); LastError() then tells the calling thread why (2: no privilege).
class CDeviceOperationApp
{
public:
    int32_t FormatDisk(int32_t iUserID, int32_t iDisk) const;
    bool GetFormatProgress(int32_t iHandle, int32_t* pCurrentDisk, int32_t* pPosition,
                           int32_t* pStatus) const;
    bool CloseFormatHandle(int32_t iHandle) const;

    int32_t Upgrade(int32_t iUserID, const std::string& strFile) const;
    // A failed state (3) leaves the device's reason in LastError(): 39 for a file it refused.
    int32_t GetUpgradeState(int32_t iHandle) const;
    int32_t GetUpgradeProgress(int32_t iHandle) const;
    bool CloseUpgradeHandle(int32_t iHandle) const;

    // The device writes its configuration to a new file / takes it from one; also needs the client's
    // configuration-file right.
    bool GetConfigFile(int32_t iUserID, const std::string& strFile) const;
    bool SetConfigFile(int32_t iUserID, const std::string& strFile) const;

    int32_t FindDVRLog(int32_t iUserID, int32_t iMode, uint32_t nMajor, uint32_t nMinor,
                       const QDR_TIME* pStart, const QDR_TIME* pStop, bool bSmart) const;
    int32_t FindNextLog(int32_t iHandle, QDR_LOG_V30* pLog) const;
    bool FindLogClose(int32_t iHandle) const;

    int32_t SetAccessCameraInfo(int32_t iUserID, int32_t iChannel, const void* pBlock,
                                QDR_LONGCFG_CALLBACK pfnCallback, void* pUser) const;
    bool CloseLongCfgHandle(int32_t iHandle) const;

    int32_t StartNetworkFlowTest(int32_t iUserID, const QDR_FLOW_TEST_PARAM* pParam,
                                 QDR_FLOWTEST_CALLBACK pfnCallback, void* pUser) const;
    bool StopNetworkFlowTest(int32_t iHandle) const;

    // The device sends a test mail with the mail settings it holds (needs the device right); the
    // state: 0 running, 100 sent, 400 network exception, 500 failed.
    int32_t StartEmailTest(int32_t iUserID) const;
    bool GetEmailTestProgress(int32_t iHandle, uint32_t* pState) const;
    bool StopEmailTest(int32_t iHandle) const;

    // The RAID adapter's changes; each needs the device right. The spare request is the device's
    // 12-byte spare record.
    bool DelArray(int32_t iUserID, uint32_t nArrayId) const;
    bool DelVD(int32_t iUserID, uint32_t nVirtualDiskId) const;
    bool RepairVD(int32_t iUserID, uint32_t nVirtualDiskId) const;
    bool SetSpareDisk(int32_t iUserID, const void* pRequest) const;
    // The 72-byte array request and the 44-byte virtual-disk request.
    bool CreateArray(int32_t iUserID, const void* pRequest) const;
    bool CreateVD(int32_t iUserID, const void* pRequest) const;
    // What an array of that request would hold (KiB); a query, so no right is asked.
    bool CalcArraySize(int32_t iUserID, const void* pRequest, int64_t* pSize) const;
    // A rescan of the disks and a safe unplug of an array: fnState gets the device's states (3
    // running, 1 done) queued on the receiver's thread, never after the receiver is gone.
    bool ScanRaid(int32_t iUserID, QObject* pReceiver, std::function<void(QObject*, int)> fnState) const;
    bool PullRaidDisk(int32_t iUserID, uint32_t nArrayId, QObject* pReceiver,
                      std::function<void(QObject*, int)> fnState) const;

    // An array grows onto more disks, or a degraded one rebuilds onto a free disk: the 72-byte array
    // request with the array's id. Each needs the device right.
    bool MigrateArray(int32_t iUserID, const void* pRequest) const;
    bool RebuildArray(int32_t iUserID, const void* pRequest) const;
    // The device builds an array of that name by itself: a handle, or -1. The progress reads below 100
    // while it runs; 100 done, 400 abnormal, anything else failed.
    int32_t RaidFastConfig(int32_t iUserID, const std::string& strName) const;
    bool FastConfigProcess(int32_t iHandle, uint32_t* pProgress) const;
    bool CloseFastConfig(int32_t iHandle) const;
    // The RAID adapter's firmware: its handle goes to GetUpgradeState, GetUpgradeProgress and
    // CloseUpgradeHandle.
    int32_t AdapterUpgrade(int32_t iUserID, const std::string& strFile) const;

    // The device's backup devices (the 13320-byte list); a read, so no right is asked.
    bool GetDiskList(int32_t iUserID, void* pList) const;
    // Backups of the device's log (type 5 and its 196-byte request), of record files and of pictures:
    // a handle, or -1.
    int32_t Backup(int32_t iUserID, uint32_t nType, const void* pRequest, uint32_t nSize) const;
    int32_t BackupByName(int32_t iUserID, const void* pRequest) const;
    int32_t BackupPicture(int32_t iUserID, const void* pRequest) const;
    bool GetBackupProgress(int32_t iHandle, uint32_t* pValue) const;
    bool StopBackup(int32_t iHandle) const;

    // A certificate file sent to the device with its 44-byte record: a handle, or -1.
    int32_t UploadFile(int32_t iUserID, uint32_t nType, const void* pRecord, uint32_t nSize,
                       const std::string& strFile) const;
    int32_t GetUploadState(int32_t iHandle, uint32_t* pProgress) const;
    bool UploadClose(int32_t iHandle) const;

    // A picture stored on the device, fetched by its name from the picture search of that channel;
    // needs the snapshot right. *pReturned: the bytes that came.
    bool GetPicture(int32_t iUserID, int32_t iChannel, const std::string& strName, char* pBuffer,
                    uint32_t nSize, uint32_t* pReturned) const;

    // The device's fixed-layout answers (CAbilityLists.h); reads, so no right is asked. The limits of one
    // stream's compression (1025) for the 140-byte request {140, channel, stream kind 1 main, 2 sub,
    // 3 event, 15 zeros, the 116-byte compression record}.
    bool GetCompressLimits(int32_t iUserID, const tagCfgBlock<140>& request,
                           tagCfgBlock<160232>* pAnswer) const;
    // The resolutions the channel's snapshots can take (1026).
    bool GetSnapshotResolutions(int32_t iUserID, int32_t iChannel, tagCfgBlock<160232>* pAnswer) const;

    // The calling thread's error of its last failed operation.
    static int LastError();
};

} // namespace Vexmira

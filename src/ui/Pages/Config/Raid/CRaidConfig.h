#pragma once

#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "Public/OffGuiThread.h"

#include <quadrel/QuadrelRaid.h>

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class CTableView;
class QComboBox;
class QDialog;
class CPolledHandle;
class QWidget;

// Display texts of the device's RAID codes, shared by every RAID dialog as a second base. Stateless;
// its texts are translated in the general context.
class CRaidConfig
{
public:
    static constexpr int MAX_DISKS = 16;
    static constexpr int MAX_ARRAYS = 8;
    static constexpr int MAX_VIRTUAL_DISKS = 128;
    static constexpr int MAX_MEMBERS = 16;
    static constexpr int MAX_SLICES = 128;

    // A count from a device record, kept within what its table holds: the one check before indexing.
    static int ClampCount(uint32_t dwCount, int iLimit);
    // The 64-bit capacity of two halves, high first, in the GB the columns show.
    static uint64_t CapacityGB(uint32_t dwHigh, uint32_t dwLow);
    // A 16-byte name, terminated or full, in the device codec.
    static QString NameText(const char (&szName)[16]);

    // The device's RAID records through the configuration services: 0, or -1 with the record unchanged.
    static int ReadPhysicalDisks(int32_t lUserID, QDR_PHY_DISK_LIST* pList);
    static int ReadArrays(int32_t lUserID, QDR_ARRAY_LIST* pList);
    static int ReadVirtualDisks(int32_t lUserID, QDR_VIRTUAL_DISK_LIST* pList);
    static int ReadSpaceAlloc(int32_t lUserID, uint32_t nArrayId, QDR_ARRAY_SPACE* pAlloc);

    // Slots counted from 1, joined by commas: "1,2,5".
    static QString SlotListText(const uint16_t* pSlots, int iCount);
    // The free disks (general, in no array) as unchecked rows of one column, the list index as item data.
    static void FillFreeDisks(CTableView* pTable, const QDR_PHY_DISK_LIST& struList,
                              const QString& strPattern);
    // The slots of the checked rows in row order; their count.
    static int CheckedSlots(const CTableView* pTable, const QDR_PHY_DISK_LIST& struList,
                            uint16_t (&wSlots)[16]);
    // One item per level the list holds, in the display order whatever the device's order, the level
    // as item data.
    static void AddLevelItems(QComboBox* pBox, const std::vector<int>& vecLevels);

    // The request of a migration or rebuild of this array: its level, its id at byte 2 and its 16 name
    // bytes as they are; no disks yet.
    static QDR_ARRAY_PARAM ExistingArrayRequest(const QDR_ARRAY_INFO& struArray);
    // The device took a job that runs on: the dialog waits disabled for a while, then shows the notice
    // and is accepted.
    static void AcceptAfterPause(QDialog* pDialog, int iMs, const QString& strNotice);

    // A device call on a worker behind the wait dialog (with Cancel when bCancel): its result, nothing when
    // cancelled. The call gets copies of what it needs; its error becomes this thread's, so that
    // GetOperationErrorText tells it.
    template <class Call>
    static std::optional<std::invoke_result_t<Call&>> CallBehindWaitDialog(QWidget* pParent,
                                                                           const QString& strTitle, Call call,
                                                                           bool bCancel = false)
    {
        using Result = std::invoke_result_t<Call&>;
        auto done = RunBehindWaitDialog(pParent, WaitDialogOptions{strTitle, bCancel},
                                        [call]() mutable
                                        {
                                            ResetOperationError();
                                            Result result = call();
                                            return std::make_pair(std::move(result), OperationError());
                                        });
        if (!done)
            return std::nullopt;
        Vexmira::CConfigWriteGate::SetLastError(done->second);
        return std::move(done->first);
    }
    // A long device job started on a worker behind the wait dialog, with Cancel: its handle, shared for the
    // polls; null when the device refused it (the reason then in GetOperationErrorText) or, with
    // *pCancelled, when the operator cancelled. A handle that comes after a Cancel is closed on the worker.
    static std::shared_ptr<CPolledHandle> StartBehindWaitDialog(QWidget* pParent, const QString& strTitle,
                                                                void (*close)(int32_t),
                                                                std::function<int32_t()> start,
                                                                bool* pCancelled);
    // This thread's error of its last device change: the write gate's refusal, else the SDK's.
    static int OperationError();

    // "Error code is N." with the SDK's text of the last error on this thread.
    QString GetSDKErrorText() const;
    QString GetErrorText(int iError) const;
    // The error of this thread's last device change: the write gate's refusal or the SDK's answer.
    // ResetOperationError before the change, so an older refusal is not taken for it.
    static void ResetOperationError();
    QString GetOperationErrorText() const;
    QString GetDiskTypeText(uint8_t byType) const;
    QString GetDiskStatusText(uint8_t byStatus) const;
    QString GetArrayStatusText(uint8_t byStatus) const;
    QString GetVirtualDiskStatusText(uint8_t byStatus) const;
    QString GetRaidLevelText(int iLevel) const;
    QString GetRaidLevelMaskText(uint32_t dwMask) const;
    QString GetRaidLevelListText(std::vector<int> vecLevels) const;
    QString GetInterfaceTypeText(uint32_t dwMask) const;
    QString GetBgTaskText(const QDR_RAID_TASK& struTask) const;
    int GetSpareState(const QDR_PHY_DISK_LIST& struList, int iIndex) const;
};

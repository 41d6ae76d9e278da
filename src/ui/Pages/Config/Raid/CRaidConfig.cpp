/*
 * Turns the device's RAID codes, counts, names and capacities into display text, and gives the
 * RAID dialogs their shared way of reading records and running device calls. The level texts come
 * from one table that holds each level's code, mask bit and name, so lists and masks show the
 * levels in the same order. The readers fill a local record first and hand it over only after a
 * successful read. For errors, a refusal kept by the write gate on this thread goes before the
 * SDK's last error, and both end in the same translator.
 */
#include "CRaidConfig.h"

#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Pages/Config/DevicePages/PolledHandle.h"
#include "Public/CErrorCode.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/UiUtilities.h"

#include <quadrel/Quadrel.h>

#include <QComboBox>
#include <QDialog>
#include <QObject>

#include <algorithm>
#include <array>
#include <cstring>

namespace
{

// Module 7, source 1: the device SDK's table of the translator.
constexpr uint32_t kSdkModule = 7;
constexpr int32_t kSdkSource = 1;

// One level under its two encodings: iCode is the value in array and disk records, iBit its place
// in an adapter mask. In the table the bit is the code less one, as with RAID10, which has code 3
// and bit 2.
struct LevelText
{
    int iCode;
    int iBit;
    const char* pText;
};

// The order every level list shows, whatever order the device gives.
constexpr std::array<LevelText, 9> kLevels{{{1, 0, "RAID0"},
                                            {2, 1, "RAID1"},
                                            {5, 4, "RAID5"},
                                            {3, 2, "RAID10"},
                                            {4, 3, "RAID1E"},
                                            {6, 5, "RAID6"},
                                            {7, 6, "RAID50"},
                                            {8, 7, "JBOD"},
                                            {9, 8, "RAID60"}}};

} // namespace

// A count of 20 with a limit of 16 gives 16, and a negative limit gives 0. The comparison is
// unsigned, so a count such as 0xFFFFFFFF is cut to the limit and does not turn negative.
int CRaidConfig::ClampCount(uint32_t dwCount, int iLimit)
{
    return static_cast<int>(std::min<uint32_t>(dwCount, static_cast<uint32_t>(std::max(0, iLimit))));
}

uint64_t CRaidConfig::CapacityGB(uint32_t dwHigh, uint32_t dwLow)
{
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // High 1 and low 0 make 4294967296, which divided by 1048576 gives 4096.
    return ((static_cast<uint64_t>(dwHigh) << 32) | dwLow) / 1048576U;
}

QString CRaidConfig::NameText(const char (&szName)[16])
{
    // One byte longer than the name and zeroed, so a name that fills all 16 bytes still ends in a
    // terminator.
    char szText[17] = {};
    std::memcpy(szText, szName, sizeof(szName));
    return LocalToQString(szText, true);
}

namespace
{

using Vexmira::CRemoteConfigApp;

// A list read into a typed record; a failed read leaves the caller's record as it was.
template <class Record> int TakeRecord(int iResult, const Record& record, Record* pRecord)
{
    if (iResult != 0)
        return -1;
    *pRecord = record;
    return 0;
}

// The block of a service call that takes one more argument before the record.
template <class C, class R, class Id, class Arg, class Block, class T>
Block* ArgumentBlock(R (C::*)(Id, Arg, Block*) const, T& record)
{
    // Only the type of the method pointer matters: Block is deduced from the method's last
    // parameter, so the record is always viewed as the type that call expects.
    return Vexmira::AsBlock<Block>(record);
}

} // namespace

int CRaidConfig::ReadPhysicalDisks(int32_t lUserID, QDR_PHY_DISK_LIST* pList)
{
    QDR_PHY_DISK_LIST list{};
    const CRemoteConfigApp app;
    // TakeRecord gets the record by reference and looks at it only once the read in its first
    // argument has filled it. The other readers rely on the same.
    return TakeRecord(app.GetPDList(lUserID, Vexmira::ServiceBlock(&CRemoteConfigApp::GetPDList, list)), list,
                      pList);
}

int CRaidConfig::ReadArrays(int32_t lUserID, QDR_ARRAY_LIST* pList)
{
    QDR_ARRAY_LIST list{};
    const CRemoteConfigApp app;
    return TakeRecord(app.GetArrayList(lUserID, Vexmira::ServiceBlock(&CRemoteConfigApp::GetArrayList, list)),
                      list, pList);
}

int CRaidConfig::ReadVirtualDisks(int32_t lUserID, QDR_VIRTUAL_DISK_LIST* pList)
{
    QDR_VIRTUAL_DISK_LIST list{};
    const CRemoteConfigApp app;
    return TakeRecord(app.GetVDList(lUserID, Vexmira::ServiceBlock(&CRemoteConfigApp::GetVDList, list)), list,
                      pList);
}

int CRaidConfig::ReadSpaceAlloc(int32_t lUserID, uint32_t nArrayId, QDR_ARRAY_SPACE* pAlloc)
{
    QDR_ARRAY_SPACE space{};
    const CRemoteConfigApp app;
    return TakeRecord(app.GetArraySpaceAlloc(lUserID, nArrayId,
                                             ArgumentBlock(&CRemoteConfigApp::GetArraySpaceAlloc, space)),
                      space, pAlloc);
}

QString CRaidConfig::SlotListText(const uint16_t* pSlots, int iCount)
{
    QStringList lstSlots;
    // The count comes from the device and is held to the 16 members before it is used as a bound.
    // Slots 3 and 7 with a count of 2 give "4,8".
    for (int i = 0; i < std::clamp(iCount, 0, MAX_MEMBERS); ++i)
        lstSlots << QString::number(pSlots[i] + 1);
    return lstSlots.join(QLatin1Char(','));
}

void CRaidConfig::AddLevelItems(QComboBox* pBox, const std::vector<int>& vecLevels)
{
    // Walking the table and not the given levels fixes the order, drops codes the table lacks and
    // adds a repeated code once.
    for (const LevelText& level : kLevels)
        if (std::find(vecLevels.begin(), vecLevels.end(), level.iCode) != vecLevels.end())
            pBox->addItem(QString::fromLatin1(level.pText), level.iCode);
}

QDR_ARRAY_PARAM CRaidConfig::ExistingArrayRequest(const QDR_ARRAY_INFO& struArray)
{
    // Zeroed first, so the disk count and slots stay 0 until the caller fills them in.
    QDR_ARRAY_PARAM request{};
    request.level = struArray.level;
    request.arrayId = struArray.arrayId;
    std::memcpy(request.name, struArray.name, sizeof(request.name));
    return request;
}

QString CRaidConfig::GetSDKErrorText() const
{
    return GetErrorText(static_cast<int32_t>(QDR_GetLastError()));
}

QString CRaidConfig::GetErrorText(int iError) const
{
    return Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
        static_cast<uint32_t>(Vexmira::MakeErrorCode(kSdkModule, kSdkSource)), iError);
}

void CRaidConfig::ResetOperationError()
{
    Vexmira::CConfigWriteGate::SetLastError(0);
}

// Runs start on the worker and lets the shared job adopt the handle it returns. The outcome has
// three forms: no value means cancelled, false means start returned a negative handle, true means
// the job is running. Only the last returns the job. pCancelled is written on every path and must
// not be null.
std::shared_ptr<CPolledHandle> CRaidConfig::StartBehindWaitDialog(QWidget* pParent, const QString& strTitle,
                                                                  void (*close)(int32_t),
                                                                  std::function<int32_t()> start,
                                                                  bool* pCancelled)
{
    auto pJob = std::make_shared<CPolledHandle>(close);
    const std::optional<bool> started = CallBehindWaitDialog(
        pParent, strTitle,
        [start = std::move(start), pJob]
        {
            const int32_t lHandle = start();
            if (lHandle < 0)
                return false;
            pJob->Adopt(lHandle);
            return true;
        },
        true);
    *pCancelled = !started;
    if (started.value_or(false))
        return pJob;
    // Reached after a refusal and after a Cancel. In the second case start may still be on its
    // way, so the job is given up through Abandon, which also covers a handle adopted later.
    CPolledHandle::Abandon(pJob);
    return nullptr;
}

int CRaidConfig::OperationError()
{
    const int iGate = Vexmira::CConfigWriteGate::LastError();
    // The gate comes first because a change it refused leaves the SDK's last error unrelated to
    // this call. A gate value of 0 means it refused nothing.
    return iGate != 0 ? iGate : static_cast<int>(QDR_GetLastError());
}

QString CRaidConfig::GetOperationErrorText() const
{
    const int iError = Vexmira::CConfigWriteGate::LastError();
    return iError != 0 ? GetErrorText(iError) : GetSDKErrorText();
}

QString CRaidConfig::GetDiskTypeText(uint8_t byType) const
{
    switch (byType)
    {
    case 1:
        return QObject::tr("Global Spare Disk");
    case 2:
        return QObject::tr("Array Spare Disk");
    case 3:
        return QObject::tr("Raid Disk");
    default:
        return QObject::tr("General");
    }
}

QString CRaidConfig::GetDiskStatusText(uint8_t byStatus) const
{
    switch (byStatus)
    {
    case 0:
        return QObject::tr("Normal");
    case 1:
        return QObject::tr("Exception");
    default:
        return QString();
    }
}

// Array and virtual-disk codes are separate sets: 1 is "Disk Lost" here but "Demotion" in
// GetVirtualDiskStatusText. An unlisted code gives an empty text in both.
QString CRaidConfig::GetArrayStatusText(uint8_t byStatus) const
{
    switch (byStatus)
    {
    case 0:
        return QObject::tr("Online");
    case 1:
        return QObject::tr("Disk Lost");
    case 2:
        return QObject::tr("Out of Line");
    case 3:
        return QObject::tr("Demotion");
    case 4:
        return QObject::tr("Exception");
    case 5:
        return QObject::tr("Sub Normal");
    case 6:
        return QObject::tr("Foreign");
    default:
        return QString();
    }
}

QString CRaidConfig::GetVirtualDiskStatusText(uint8_t byStatus) const
{
    switch (byStatus)
    {
    case 0:
        return QObject::tr("Normal");
    case 1:
        return QObject::tr("Demotion");
    case 2:
        return QObject::tr("Deleted");
    case 3:
        return QObject::tr("Disk Lost");
    case 4:
        return QObject::tr("Out off Line");
    case 5:
        return QObject::tr("Sub Normal");
    case 6:
        return QObject::tr("Foreign");
    case 7:
        return QObject::tr("Exception");
    default:
        return QString();
    }
}

QString CRaidConfig::GetRaidLevelText(int iLevel) const
{
    for (const LevelText& level : kLevels)
        if (level.iCode == iLevel)
            return QString::fromLatin1(level.pText);
    // An unknown code is named as such rather than passed off as RAID0.
    return QStringLiteral("Unknown(%1)").arg(iLevel);
}

// Tests each table entry's own bit, so the text follows the table and not the bit order. Mask 0x11
// has bits 0 and 4 set and gives RAID0 and RAID5. Two blanks follow each name except the table's
// last entry.
QString CRaidConfig::GetRaidLevelMaskText(uint32_t dwMask) const
{
    QString strText;
    for (size_t i = 0; i < kLevels.size(); ++i)
    {
        if ((dwMask & (1U << kLevels[i].iBit)) == 0)
            continue;
        strText += QString::fromLatin1(kLevels[i].pText);
        if (i + 1 < kLevels.size())
            strText += QStringLiteral("  ");
    }
    return strText;
}

QString CRaidConfig::GetRaidLevelListText(std::vector<int> vecLevels) const
{
    QString strText;
    for (const LevelText& level : kLevels)
        if (std::find(vecLevels.begin(), vecLevels.end(), level.iCode) != vecLevels.end())
            strText += QString::fromLatin1(level.pText) + QStringLiteral("  ");
    return strText;
}

QString CRaidConfig::GetInterfaceTypeText(uint32_t dwMask) const
{
    // The position in the table is the bit number, so entries must not be reordered. Mask 5 has
    // bits 0 and 2 set and gives SATA and SAS.
    static const std::array<const char*, 6> kTypes{"SATA  ", "PATA  ", "SAS  ", "ATAPI  ", "TAPE  ", "SES"};
    QString strText;
    for (size_t i = 0; i < kTypes.size(); ++i)
        if ((dwMask & (1U << i)) != 0)
            strText += QString::fromLatin1(kTypes[i]);
    return strText;
}

QString CRaidConfig::GetBgTaskText(const QDR_RAID_TASK& struTask) const
{
    // Only state 1 goes on to the kind of task; the other states are described by themselves,
    // whatever the kind field holds.
    switch (struTask.state)
    {
    case 0:
        return QObject::tr("No Task");
    case 1:
        break;
    case 2:
        return QObject::tr("Task Abort");
    case 3:
        return QObject::tr("Task Pause");
    default:
        return QString();
    }
    const uint16_t wProgress = struTask.progress;
    QString strText;
    // Kinds are compared as whole values, not tested as bits, so 48 matches neither 16 nor 32 and
    // falls to the raw text "bga[48] bagState[1]".
    switch (struTask.kind)
    {
    case 1:
        return QObject::tr("Rebuild");
    case 2:
        return QObject::tr("Check Consistency and Fix");
    case 4:
        return QObject::tr("Check Consistency");
    case 8:
        return QObject::tr("Quick Init");
    case 16:
        strText = QObject::tr("Background Init");
        break;
    case 32:
        strText = QObject::tr("Migrate");
        break;
    case 64:
        return QObject::tr("Foreground Init");
    case 128:
        return QObject::tr("Copy Back");
    default:
        return QStringLiteral("bga[%1] bagState[%2]").arg(struTask.kind).arg(struTask.state);
    }
    // Only background init and migration get this far; 0xFFFF stands for no progress to show. Kind
    // 32 with progress 40 gives the migrate text followed by "(40%)".
    if (wProgress != 0xFFFF)
        strText += QStringLiteral("(%1%)").arg(wProgress);
    return strText;
}

// A positive result is the disk's type, 0 is a general disk in no array, and -1 is a general disk
// that belongs to an array or an index outside the table. The index is checked against the table's
// size, not against the list's count.
int CRaidConfig::GetSpareState(const QDR_PHY_DISK_LIST& struList, int iIndex) const
{
    if (iIndex < 0 || iIndex >= MAX_DISKS)
        return -1;
    const QDR_PHY_DISK& disk = struList.disks[iIndex];
    if (disk.type > 0)
        return disk.type;
    return disk.arrayId == 0xFFFF ? 0 : -1;
}

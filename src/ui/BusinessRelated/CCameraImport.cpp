/*
 * Adds device channels to a camera group one at a time and collects the outcome for a single
 * closing message. For each channel the limits are tested first, then whether the group already
 * holds it, and only then is it added. The failed list, the present count and the full flag build
 * up over calls, so several devices can share one summary; call Reset() before an unrelated
 * import.
 */
#include "CCameraImport.h"

#include "CBusinessInterfaceMgr.h"
#include "OperationLog.h"
#include "StreamQueries.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Public/UiUtilities.h"

using Vexmira::CGroupMgr;
using Vexmira::CSingleton;

namespace
{

} // namespace

void CCameraImport::Reset()
{
    m_lstFailed.clear();
    m_iPresent = 0;
    m_bFull = false;
}

bool CCameraImport::IsGroupFull(const GroupHandle& hGroup)
{
    // Either limit is enough: a group with few cameras still counts as full once all groups
    // together reach the total.
    if (hGroup->GetStreamCount() >= CGroupMgr::MAX_GROUP_STREAMS)
        return true;
    return CSingleton<CGroupMgr>::GetInstance()->GetAllStreamCount() >= CGroupMgr::MAX_ALL_STREAMS;
}

CCameraImport::ChannelList CCameraImport::ImportableChannels(const DeviceHandle& hDevice)
{
    ChannelList vecChannels;
    if (hDevice->GetInfo()->CompanyType != 0)
        hDevice->GetChannels(vecChannels);
    else
        hDevice->GetOnlineChannels(vecChannels);
    return vecChannels;
}

bool CCameraImport::IsChannelInGroup(const GroupHandle& hGroup, const ChannelHandle& hChannel)
{
    if (!g_IsChannelInGroup(hGroup, hChannel))
        return false;
    // Counts calls, not distinct channels. Ask once per considered channel, or the comparison with
    // iConsidered in Summary goes wrong.
    ++m_iPresent;
    return true;
}

CCameraImport::StreamHandle CCameraImport::AddChannel(const GroupHandle& hGroup,
                                                      const ChannelHandle& hChannel, unsigned uPosition)
{
    const StreamHandle hStream = hGroup->AddStream(hChannel, uPosition);
    // A refused channel goes to the failed list and gets no operation log entry.
    if (hStream.IsEmpty())
    {
        AddFailed(hChannel);
        return hStream;
    }
    Vexmira::StreamInfo info;
    hStream->GetInfo(info);
    g_AddOperationLog(hGroup->GetInfo()->LSH, info.LSH, Vexmira::OPLOG_IMPORT_CAMERA, tr("Import Camera"));
    return hStream;
}

void CCameraImport::FailRest(const GroupHandle& hGroup, ChannelList::const_iterator first,
                             ChannelList::const_iterator last, const QString& strEmptyEntry)
{
    m_bFull = true;
    for (auto it = first; it != last; ++it)
    {
        if (it->IsEmpty())
        {
            if (!strEmptyEntry.isNull())
                m_lstFailed << strEmptyEntry;
            continue;
        }
        // Channels the group already holds are counted as present, not failed. If a full group
        // holds all three channels of a device, the failed list stays empty and Summary reports a
        // success although m_bFull is set.
        if (!IsChannelInGroup(hGroup, *it))
            AddFailed(*it);
    }
}

void CCameraImport::AddFailed(const ChannelHandle& hChannel)
{
    QString strDevice;
    QString strChannel;
    // TryPin is tested instead of using the arrow, so a vanished channel or device leaves its name
    // empty rather than breaking off the import. A channel "Door" without its device is listed as
    // ": Door".
    if (const auto pChannel = hChannel.TryPin())
    {
        strChannel = LocalToQString(pChannel->GetInfo()->Name);
        const DeviceHandle hDevice =
            CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByChannel(hChannel);
        if (const auto pDevice = hDevice.TryPin())
            strDevice = LocalToQString(pDevice->GetInfo()->Name);
    }
    m_lstFailed << strDevice + QStringLiteral(": ") + strChannel;
}

bool CCameraImport::ImportDeviceChannels(const GroupHandle& hGroup, const DeviceHandle& hDevice)
{
    const ChannelList vecChannels = ImportableChannels(hDevice);
    for (auto it = vecChannels.cbegin(); it != vecChannels.cend(); ++it)
    {
        if (IsGroupFull(hGroup))
        {
            // The range starts at the channel that found no room; the earlier ones are already
            // dealt with and must not be counted twice.
            FailRest(hGroup, it, vecChannels.cend(), QString(""));
            return false;
        }
        if (IsChannelInGroup(hGroup, *it))
            continue;
        AddChannel(hGroup, *it, static_cast<unsigned>(-1));
    }
    return true;
}

bool CCameraImport::Summary(const GroupHandle& hGroup, int iConsidered, const QString& strAllPresent,
                            QString& strText) const
{
    // The failed list alone decides between success and failure.
    if (m_lstFailed.isEmpty())
    {
        strText =
            !strAllPresent.isEmpty() && m_iPresent == iConsidered ? strAllPresent : tr("Import succeed!");
        return false;
    }
    strText = tr("Import failed!");
    if (m_bFull)
    {
        // The group's own limit, or the total over all groups.
        int iCount = CGroupMgr::MAX_GROUP_STREAMS;
        // A count below the group limit means the total was reached: with a limit of 64, a group
        // of 10 gets the first text, one of 64 the second. A vanished group keeps the preset limit
        // and gets the second.
        if (const auto pGroup = hGroup.TryPin())
            iCount = pGroup->GetStreamCount();
        strText += QLatin1Char(' ') + (iCount < CGroupMgr::MAX_GROUP_STREAMS
                                           ? tr("Already has maximum cameras.")
                                           : tr("This group has maximum cameras."));
    }
    strText += QLatin1Char(' ') + tr("The failed channel(s) are:");
    for (const QString& strEntry : m_lstFailed)
        strText += QLatin1Char('\n') + strEntry;
    return true;
}

void CCameraImport::ShowSummary(const GroupHandle& hGroup, int iConsidered, const QString& strAllPresent,
                                QWidget* pParent) const
{
    QString strText;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (Summary(hGroup, iConsidered, strAllPresent, strText))
        pNotices->ShowInformation(strText, pParent);
    else
        pNotices->ShowInformationAtScreenRightBottom(strText, pParent, false);
}

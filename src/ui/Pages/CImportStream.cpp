/*
 * Puts a device channel into a camera group. Refresh fills the group box and the channel list from
 * the two managers; it runs at construction, each time the page is shown and after the group
 * widget reports a new group. The entries hold only keys, not handles, so OnAddStream looks up the
 * group, device and channel afresh before it adds the camera. It then emits SignalStreamAdded, or
 * shows a notice if any step fails.
 */
#include "CImportStream.h"

#include "CImportGroupWidget.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Public/UiUtilities.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace
{
// Channels are found again by device and channel key.
constexpr int ROLE_DEVICE = Qt::UserRole;
// A channel is searched for only within its own device, so the device key has to be stored beside
// it.
constexpr int ROLE_CHANNEL = Qt::UserRole + 1;
} // namespace

CImportStream::CImportStream(QWidget* pParent) : CBaseFrame(pParent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(20, 20, 20, 20);
    m_pGroupWidget = new CImportGroupWidget(this);
    pLayout->addWidget(m_pGroupWidget);
    auto* pRow = new QHBoxLayout;
    pRow->addWidget(new QLabel(tr("Group"), this));
    m_pGroupBox = new QComboBox(this);
    m_pGroupBox->setObjectName("pGroupBox");
    pRow->addWidget(m_pGroupBox, 1);
    m_pAddBtn = new QPushButton(tr("Add Camera"), this);
    m_pAddBtn->setObjectName("pAddStreamBtn");
    pRow->addWidget(m_pAddBtn);
    pLayout->addLayout(pRow);
    m_pChannelList = new QListWidget(this);
    m_pChannelList->setObjectName("pChannelList");
    pLayout->addWidget(m_pChannelList, 1);
    connect(m_pAddBtn, &QPushButton::clicked, this, &CImportStream::OnAddStream);
    // The signal's group key is dropped, as Refresh takes no argument: the new group is listed but
    // does not replace a selection already made.
    connect(m_pGroupWidget, &CImportGroupWidget::SignalGroupAdded, this, &CImportStream::Refresh);
    Refresh();
}

int CImportStream::GetPageType()
{
    return PageType::CameraImport;
}

void CImportStream::showEvent(QShowEvent* pEvent)
{
    // Devices and groups may have changed while the page was hidden, so both lists are read again
    // before it appears.
    Refresh();
    CBaseFrame::showEvent(pEvent);
}

void CImportStream::Refresh()
{
    // The chosen group's key is saved before the box is cleared, with -1 standing for no choice.
    const int iGroup = m_pGroupBox->currentData().isValid() ? m_pGroupBox->currentData().toInt() : -1;
    m_pGroupBox->clear();
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> vecGroups;
    Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetAllGroups(vecGroups);
    for (const Vexmira::CHandle<Vexmira::CGroup>& hGroup : vecGroups)
    {
        try
        {
            m_pGroupBox->addItem(LocalToQString(hGroup->GetName().c_str()), hGroup->GetInfo()->LSH);
        }
        catch (const Vexmira::CHandleException&)
        {
        }
    }
    const int iIndex = m_pGroupBox->findData(iGroup);
    // Goes back to the saved group, or to the last one if it is gone or none was chosen. With
    // three groups that is index 2; with none, count() - 1 is -1, which means no selection.
    m_pGroupBox->setCurrentIndex(iIndex >= 0 ? iIndex : m_pGroupBox->count() - 1);

    m_pChannelList->clear();
    std::vector<Vexmira::CHandle<Vexmira::CDevice>> vecDevices;
    Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetAllDevices(vecDevices);
    for (const Vexmira::CHandle<Vexmira::CDevice>& hDevice : vecDevices)
    {
        // A device that vanishes while being read ends only its own part; the channels already
        // listed for it stay, and the next device follows.
        try
        {
            std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
            hDevice->GetChannels(vecChannels);
            const QString strDevice = LocalToQString(hDevice->GetInfo()->Name);
            for (const Vexmira::CHandle<Vexmira::CChannel>& hChannel : vecChannels)
            {
                const Vexmira::tagChannelData* pChannel = hChannel->GetInfo();
                // Passing the list as parent inserts the item and gives the list ownership of it,
                // so clear() deletes it.
                auto* pItem = new QListWidgetItem(
                    QStringLiteral("%1 - %2").arg(strDevice, LocalToQString(pChannel->Name)), m_pChannelList);
                pItem->setData(ROLE_DEVICE, hDevice->GetInfo()->LSH);
                pItem->setData(ROLE_CHANNEL, pChannel->LSH);
            }
        }
        catch (const Vexmira::CHandleException&)
        {
        }
    }
    // Unlike the group, the selected channel is not kept: each refresh goes back to the first row.
    if (m_pChannelList->count() > 0)
    {
        m_pChannelList->setCurrentRow(0);
    }
}

bool CImportStream::OnAddStream()
{
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    const QListWidgetItem* pItem = m_pChannelList->currentItem();
    // The box has index -1 when there are no groups, and the current item is null when no channel
    // is listed.
    if (m_pGroupBox->currentIndex() < 0 || pItem == nullptr)
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Please select a group and a channel."), this, false);
        return false;
    }
    Vexmira::CGroupMgr* pGroups = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance();
    const Vexmira::CHandle<Vexmira::CGroup> hGroup =
        pGroups->GetGroupByLSH(m_pGroupBox->currentData().toInt());
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByLSH(
            pItem->data(ROLE_DEVICE).toInt());
    try
    {
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
        // A device that is gone leaves the vector empty, so the loop is skipped and control
        // reaches the notice at the end.
        if (!hDevice.IsEmpty())
        {
            hDevice->GetChannels(vecChannels);
        }
        for (const Vexmira::CHandle<Vexmira::CChannel>& hChannel : vecChannels)
        {
            // With an empty group handle each channel is passed over, so a removed group also ends
            // in the notice below.
            if (hChannel->GetInfo()->LSH != pItem->data(ROLE_CHANNEL).toInt() || hGroup.IsEmpty())
            {
                continue;
            }
            const Vexmira::CHandle<Vexmira::CStream> hStream =
                hGroup->AddStream(hChannel, static_cast<unsigned>(-1));
            // The channel was found but the group refused it; further searching is pointless, so
            // this too falls through to the notice.
            if (hStream.IsEmpty())
            {
                break;
            }
            Vexmira::StreamInfo info;
            hStream->GetInfo(info);
            emit SignalStreamAdded(info.LSH);
            return true;
        }
    }
    catch (const Vexmira::CHandleException&)
    {
    }
    // Reached by each failure after the selection check: a missing group, device or channel, a
    // refusal, or a handle that threw.
    pNotices->ShowInformationAtScreenRightBottom(tr("The camera could not be added."), this, false);
    return false;
}

/*
 * Shows the devices of a DeviceModel as blocks of channel pictures and follows its changes.
 * m_listRows and m_listBlockIds run parallel to the model's rows, while the pending, shown and
 * button maps are keyed by block id. AddOrUpdatePage turns a row into a block and notes missing
 * pictures in m_mapPending, AskForPending queues them with the loader once the tree is visible,
 * and customEvent files the answers by ticket until FinishBlock lays out the result. Meanwhile the
 * picture timer drives the waiting marks and closes blocks the loader left unanswered.
 */
#include "CImportDevTree.h"

#include "CDeviceLoginJob.h"
#include "CDevinfoMoreWidget.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "PageRights.h"
#include "PlayWnd/CPreviewPlayDlg.h"
#include "Public/CPicLabel.h"
#include "Public/CPicLabelList.h"
#include "Public/CPictureGroup.h"
#include "Public/CSingleton.h"
#include "Public/CustomEventTypes.h"
#include "Public/HandOff.h"
#include "Public/UiUtilities.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace
{

bool FileExists(const QString& strPath)
{
    return !strPath.isEmpty() && QFileInfo::exists(strPath);
}

} // namespace

CImportDevTree::CImportDevTree(QWidget* pParent) : QFrame(pParent)
{
    m_pPictureGroup = new CPictureGroup(this);
    m_pPictureGroup->setObjectName("m_pPictureGroup");
    m_pPictureGroup->SetItemSize(28, 96, 75, 25);
    SetupTitleButtons();
    connect(m_pPictureGroup, &CPictureGroup::SignalPicDbClicked, this, &CImportDevTree::OnLabelDbClicked);
    connect(m_pPictureGroup, &CPictureGroup::SignalShowTitleExInfo, this, &CImportDevTree::OnShowDevInfo);
    connect(this, &CImportDevTree::SignalMoveToNextChannel, m_pPictureGroup, &CPictureGroup::OnMoveToNext);
    // The timer stays idle until AskForPending starts it, and stops again when no block is
    // pending.
    m_pPictureTimer = new QTimer(this);
    connect(m_pPictureTimer, &QTimer::timeout, this, &CImportDevTree::LoadPicture);
    m_pDevInfo = new CDevinfoMoreWidget(this);
    m_pDevInfo->hide();
}

CImportDevTree::~CImportDevTree()
{
    // The loader is a child object that is deleted after this body, so its thread must have ended
    // by then.
    StopLoading();
}

QString CImportDevTree::StockPicture()
{
    return ToAbsolutePath("ChannelPicture/example_pic.png");
}

void CImportDevTree::SetupTitleButtons()
{
    // The texts are looked up in the translation context CDeviceTitleClass, not in this class's
    // own; tr() would search the wrong one.
    auto text = [](const char* pszText) { return QCoreApplication::translate("CDeviceTitleClass", pszText); };
    // The bar's buttons are icon-sized: the texts are their tool tips.
    const QList<TITLE_BTN_INFO> buttons = {
        {BTN_MODIFY, QString(), text("Modify"), QIcon(":/images/button/ModifySmall.png"), true},
        {BTN_REMOVE, QString(), text("Remove"), QIcon(":/images/public/Schedule/Remove.png"), true},
        {BTN_REFRESH, QString(), text("Refresh"), QIcon(":/images/button/Fresh.png"), true},
        {BTN_IMPORT, QString(), text("Import to Group"), QIcon(":/images/Import/GroupList/group.png"), true},
        {BTN_CONFIG, QString(), text("Config"), QIcon(":/images/button/config.png"), true},
    };
    m_pPictureGroup->SetTitleButtons(&buttons);
    connect(m_pPictureGroup, &CPictureGroup::SignalTitleBtnClicked, this, &CImportDevTree::OnTitleBtnClicked);
}

// Fills row with the device, value copies of its channels and its LSH. It returns false without a
// model, on a failed read, or when the device can't be pinned; in the last case item and channels
// are filled already and only iDeviceLSH is left as it was.
bool CImportDevTree::ReadRow(int iRow, DeviceRow& row) const
{
    if (m_pModel == nullptr)
    {
        return false;
    }
    QList<IMPORT_CHANNEL_INFO*> lstChannels;
    const bool bRead = m_pModel->GetDeviceAndChannels(iRow, &row.item, lstChannels);
    row.channels.clear();
    for (IMPORT_CHANNEL_INFO* pChannel : lstChannels)
    {
        row.channels << *pChannel;
    }
    // The channel records are this method's to free, also after a failed read, so this comes
    // before bRead is looked at.
    qDeleteAll(lstChannels);
    if (!bRead)
    {
        return false;
    }
    const auto pDevice = row.item.hDevice.TryPin();
    if (!pDevice)
        return false;
    row.iDeviceLSH = pDevice->GetInfo()->LSH;
    return true;
}

// Replaces the model and rebuilds all blocks. A refused model leaves the current one and its
// blocks untouched.
int CImportDevTree::SetModel(QAbstractItemModel* pModel)
{
    auto* pDeviceModel = qobject_cast<DeviceModel*>(pModel);
    if (pDeviceModel == nullptr)
    {
        return -1;
    }
    if (m_pModel != nullptr)
    {
        disconnect(m_pModel, nullptr, this, nullptr);
    }
    m_pModel = pDeviceModel;
    // Going from the last row to the first keeps the indexes still to be visited valid while the
    // lists shrink.
    for (int i = static_cast<int>(m_listRows.size()) - 1; i >= 0; --i)
    {
        RemoveBlock(i);
    }
    m_mapPending.clear();
    m_iShowIndex = -1;
    for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow)
    {
        // The first fill takes the same path as a later insertion. The signals are connected after
        // it.
        rowsInserted(QModelIndex(), iRow, iRow);
    }
    connect(m_pModel, &QAbstractItemModel::dataChanged, this, &CImportDevTree::dataChanged);
    connect(m_pModel, &QAbstractItemModel::rowsInserted, this, &CImportDevTree::rowsInserted);
    connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, &CImportDevTree::rowsRemoved);
    return 0;
}

void CImportDevTree::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // Rows beyond m_listRows have no counterpart here and are left out. A row that can't be read
    // keeps its former data and block.
    for (int iRow = topLeft.row(); iRow <= bottomRight.row() && iRow < m_listRows.size(); ++iRow)
    {
        DeviceRow row;
        if (!ReadRow(iRow, row))
        {
            qDebug("wun---Error: Get DB data error.%s,%d", __FILE__, __LINE__);
            continue;
        }
        m_listRows[iRow] = row;
        AddOrUpdatePage(iRow, false);
    }
}

void CImportDevTree::rowsInserted(const QModelIndex& parent, int iFirst, int iLast)
{
    if (parent.isValid() || m_pModel == nullptr)
    {
        return;
    }
    for (int iRow = iFirst; iRow <= iLast; ++iRow)
    {
        // An index equal to the list's size appends; a larger one would leave a gap and break the
        // pairing with the model's rows.
        if (!m_pModel->index(iRow, 0).isValid() || iRow > m_listRows.size())
        {
            continue;
        }
        DeviceRow row;
        // An unreadable row keeps its place, without a block, so later rows stay paired with theirs.
        if (!ReadRow(iRow, row))
        {
            qDebug("wun---Error: Get DB data error.%s,%d", __FILE__, __LINE__);
        }
        m_listRows.insert(iRow, row);
        // Id 0 means "no block yet"; both lists grow together so that one index serves for both.
        m_listBlockIds.insert(iRow, 0);
        if (!row.item.hDevice.IsEmpty())
        {
            AddOrUpdatePage(iRow, false);
        }
    }
}

void CImportDevTree::rowsRemoved(const QModelIndex& parent, int iFirst, int iLast)
{
    if (parent.isValid())
    {
        return;
    }
    // Bottom up, so that each removal leaves the lower rows in place. With row 5 shown and rows 2
    // to 3 removed, m_iShowIndex goes from 5 to 4 at row 3 and to 3 at row 2.
    for (int iRow = std::min(iLast, static_cast<int>(m_listRows.size()) - 1); iRow >= iFirst; --iRow)
    {
        RemoveBlock(iRow);
        if (m_iShowIndex == iRow)
        {
            m_iShowIndex = -1;
        }
        else if (m_iShowIndex > iRow)
        {
            --m_iShowIndex;
        }
    }
}

// Drops a row from both parallel lists along with whatever is stored under its block id. Rows
// without a block have nothing in the maps.
void CImportDevTree::RemoveBlock(int iRow)
{
    if (iRow < 0 || iRow >= m_listRows.size())
    {
        return;
    }
    const unsigned int uiBlockId = m_listBlockIds.value(iRow);
    if (uiBlockId != 0)
    {
        m_pPictureGroup->DeleteGroup(uiBlockId);
        // Block ids come back for new blocks, which must not inherit these loads.
        m_mapPending.remove(uiBlockId);
        m_mapShown.remove(uiBlockId);
        m_mapConfigEnabled.remove(uiBlockId);
    }
    m_listRows.removeAt(iRow);
    m_listBlockIds.removeAt(iRow);
}

// Brings one row's block up to date and rebuilds its list of awaited pictures. Requests already
// noted are matched by channel handle, not by position, so they survive a change in the channel
// order. A refresh ignores them and awaits every channel anew.
void CImportDevTree::AddOrUpdatePage(int iRow, bool bRefresh)
{
    const DeviceRow& row = m_listRows[iRow];
    const QString strTitle = LocalToQString(row.item.Name, 0);
    const QStringList pictures = ShownPictures(row);
    unsigned int uiBlockId = m_listBlockIds[iRow];
    QList<PendingPicture> lstOld;
    if (uiBlockId == 0)
    {
        // 0 again while another shown device has the name.
        uiBlockId = m_pPictureGroup->AddGroup(strTitle, pictures);
        m_listBlockIds[iRow] = uiBlockId;
        // The row stays without a block; a later dataChanged for it comes through here and tries
        // AddGroup again.
        if (uiBlockId == 0)
        {
            return;
        }
        m_mapShown.insert(uiBlockId, {strTitle, pictures});
    }
    else
    {
        lstOld = m_mapPending.value(uiBlockId);
        SetBlock(uiBlockId, strTitle, pictures);
    }
    QList<PendingPicture> lstPending;
    for (int i = 0; i < row.channels.size(); ++i)
    {
        const IMPORT_CHANNEL_INFO& channel = row.channels[i];
        PendingPicture pending;
        // Each request gets a fresh ticket. After a refresh the answer to an older request matches
        // no ticket any more and can't pass for the new picture.
        pending.request = {row.item.hDevice, channel.hChannel, bRefresh, ++m_uLastTicket};
        pending.iChannel = i;
        const auto itOld =
            std::find_if(lstOld.cbegin(), lstOld.cend(),
                         [&](const PendingPicture& old) { return old.request.hChannel == channel.hChannel; });
        if (!bRefresh && itOld != lstOld.cend())
        {
            // Wanted already: the answer is on its way, or the request waits for the tree to show.
            pending.request.uTicket = itOld->request.uTicket;
            pending.bAsked = itOld->bAsked;
            pending.bDone = itOld->bDone;
            pending.strPath = itOld->strPath;
        }
        else if (!bRefresh && FileExists(CurrentPicture(channel)))
        {
            // A picture file that exists is shown already through ShownPictures, so there is
            // nothing to wait for.
            continue;
        }
        lstPending << pending;
    }
    if (lstPending.isEmpty())
    {
        m_mapPending.remove(uiBlockId);
        return;
    }
    m_mapPending.insert(uiBlockId, lstPending);
    // The waiting marks are set even in a hidden tree; only the requests are held back until
    // showEvent.
    ShowPending(uiBlockId);
    if (isVisible())
    {
        AskForPending();
    }
}

void CImportDevTree::AskForPending()
{
    for (QList<PendingPicture>& lstPending : m_mapPending)
    {
        for (PendingPicture& pending : lstPending)
        {
            // bAsked keeps a picture from being queued twice, as this method runs after each
            // update and each time the tree shows.
            if (pending.bAsked || pending.bDone)
            {
                continue;
            }
            // The loader is made with the first request, so m_pLoader stays null in a tree that
            // never needed a picture; other users of it check for that.
            if (m_pLoader == nullptr)
            {
                m_pLoader = new CLoadPicThread(this);
            }
            m_pLoader->AddRequest(pending.request);
            pending.bAsked = true;
        }
    }
    if (!m_mapPending.isEmpty() && !m_pPictureTimer->isActive())
    {
        m_pPictureTimer->start(PICTURE_TIMER_MS);
    }
}

// True when no picture of the block still waits to be handed over. A block with no pending entry
// also gives true, since all_of holds for an empty list.
bool CImportDevTree::AllAsked(unsigned int uiBlockId) const
{
    const QList<PendingPicture> lstPending = m_mapPending.value(uiBlockId);
    return std::all_of(lstPending.cbegin(), lstPending.cend(),
                       [](const PendingPicture& pending) { return pending.bAsked || pending.bDone; });
}

// Gives exactly one path per channel, in channel order, with the stock picture filling the gaps.
// FinishBlock and LabelOfChannel rely on position i standing for channel i.
QStringList CImportDevTree::ShownPictures(const DeviceRow& row) const
{
    QStringList pictures;
    for (const IMPORT_CHANNEL_INFO& channel : row.channels)
    {
        const QString strPath = CurrentPicture(channel);
        pictures << (FileExists(strPath) ? strPath : StockPicture());
    }
    return pictures;
}

void CImportDevTree::SetBlock(unsigned int uiBlockId, const QString& strTitle, const QStringList& pictures)
{
    // A new layout makes new labels and drops the selection: only for a real change (not for every
    // login or logout the model reports).
    const QPair<QString, QStringList> shown(strTitle, pictures);
    if (m_mapShown.value(uiBlockId) == shown)
    {
        return;
    }
    m_mapShown.insert(uiBlockId, shown);
    m_pPictureGroup->ModifyGroup(uiBlockId, strTitle, pictures);
}

QString CImportDevTree::CurrentPicture(const IMPORT_CHANNEL_INFO& channel) const
{
    // The live channel knows the newest path; the copy in the row may predate the last capture and
    // is used only when the channel can't be pinned.
    const auto pChannel = channel.hChannel.TryPin();
    return pChannel ? QString::fromStdString(pChannel->GetPicturePath())
                    : LocalToQString(channel.PicturePath, 0);
}

int CImportDevTree::RowOfBlock(unsigned int uiBlockId) const
{
    // 0 is shared by all rows without a block, so searching for it would return an unrelated row.
    return uiBlockId == 0 ? -1 : static_cast<int>(m_listBlockIds.indexOf(uiBlockId));
}

int CImportDevTree::RowOfDevice(int iDeviceLSH) const
{
    for (int i = 0; i < m_listRows.size(); ++i)
    {
        if (m_listRows[i].iDeviceLSH == iDeviceLSH)
        {
            return i;
        }
    }
    return -1;
}

// Finds a label by converting its number on the current page, which starts at 1, into a channel
// index, which starts at 0. If earlier pages hold 10 pictures of the block, label 3 on this page
// is 10 + 3 - 1 = channel 12.
CPicLabel* CImportDevTree::LabelOfChannel(unsigned int uiBlockId, int iChannel) const
{
    CPicLabelList* pList = nullptr;
    if (!m_pPictureGroup->GetPicLabelList(uiBlockId, pList))
    {
        return nullptr;
    }
    // A block that runs over pages numbers its pictures anew on each.
    int iOffset = 0;
    // Adds up the block's pictures on the pages before the current one; runs whose page is 0 or
    // less don't count.
    for (const GROUPROW_INFO& run : m_pPictureGroup->Rows())
    {
        if (run.uiGroupLsh == uiBlockId && run.iPage > 0 &&
            run.iPage < static_cast<int>(m_pPictureGroup->GetCurrentPage()))
        {
            iOffset += static_cast<int>(run.listPictures.size());
        }
    }
    QList<CPicLabel*> labels;
    pList->GetPicLabels(&labels);
    for (CPicLabel* pLabel : labels)
    {
        if (iOffset + static_cast<int>(pLabel->GetLsh()) - 1 == iChannel)
        {
            return pLabel;
        }
    }
    return nullptr;
}

void CImportDevTree::ShowPending(unsigned int uiBlockId)
{
    for (const PendingPicture& pending : m_mapPending.value(uiBlockId))
    {
        CPicLabel* pLabel = LabelOfChannel(uiBlockId, pending.iChannel);
        if (pLabel == nullptr)
        {
            continue;
        }
        if (pending.bDone)
        {
            pLabel->SetAnimation(0);
            pLabel->SetPicture(pLabel->GetLsh(),
                               FileExists(pending.strPath) ? pending.strPath : StockPicture());
        }
        else
        {
            // SetAnimation(0) ends the mark, and the counter itself starts at 0, hence the + 1.
            pLabel->SetAnimation(m_iAnimation + 1);
        }
    }
}

// Takes a picture posted by the loader. The device's LSH leads to its row and block, and the
// ticket picks the awaited picture. Answers for a device that is gone, a block with nothing
// pending or an outdated ticket change no picture.
void CImportDevTree::customEvent(QEvent* pEvent)
{
    Vexmira::TakeHandedEvent(pEvent);
    if (pEvent->type() != VxEvent::PictureReady)
    {
        QFrame::customEvent(pEvent);
        return;
    }
    const auto* pReady = static_cast<CPictureReadyEvent*>(pEvent);
    const int iRow = RowOfDevice(pReady->DeviceLSH());
    const unsigned int uiBlockId = iRow < 0 ? 0 : m_listBlockIds[iRow];
    const auto it = m_mapPending.find(uiBlockId);
    // Pending entries are stored only under nonzero ids, so an unknown device, looked up as 0,
    // ends here too.
    if (it == m_mapPending.end())
    {
        return;
    }
    bool bAllDone = true;
    for (PendingPicture& pending : it.value())
    {
        if (!pending.bDone && pending.request.uTicket == pReady->Ticket())
        {
            pending.bDone = true;
            pending.strPath = pReady->Path();
        }
        bAllDone = bAllDone && pending.bDone;
    }
    // Until the last answer is in, single labels are updated in place; the block gets its new
    // layout once, not per picture.
    if (!bAllDone)
    {
        ShowPending(uiBlockId);
        return;
    }
    FinishBlock(uiBlockId);
    if (m_mapPending.isEmpty())
    {
        m_pPictureTimer->stop();
        m_iAnimation = 0;
    }
}

// Timer tick: advances the waiting marks and clears up blocks that will get no more answers.
void CImportDevTree::LoadPicture()
{
    // Read once before the loop, so that all blocks are judged by the same state of the loader.
    const bool bLoading = m_pLoader != nullptr && m_pLoader->IsLoading();
    ++m_iAnimation;
    // keys() returns a copy, which allows entries to be removed from the map inside the loop.
    for (const unsigned int uiBlockId : m_mapPending.keys())
    {
        if (RowOfBlock(uiBlockId) < 0)
        {
            m_mapPending.remove(uiBlockId);
        }
        else if (!bLoading && AllAsked(uiBlockId))
        {
            // The loader ended (or was stopped) without an answer for some: what is there stays.
            FinishBlock(uiBlockId);
        }
        else
        {
            ShowPending(uiBlockId);
        }
    }
    if (m_mapPending.isEmpty())
    {
        m_pPictureTimer->stop();
        m_iAnimation = 0;
    }
}

void CImportDevTree::FinishBlock(unsigned int uiBlockId)
{
    // Removed first, so that the closing loop doesn't put waiting marks back on this block's
    // labels.
    m_mapPending.remove(uiBlockId);
    const int iRow = RowOfBlock(uiBlockId);
    if (iRow < 0)
    {
        return;
    }
    const DeviceRow& row = m_listRows[iRow];
    const QStringList pictures = ShownPictures(row);
    SetBlock(uiBlockId, LocalToQString(row.item.Name, 0), pictures);
    // Pictures the block had already keep their labels: their waiting marks end here.
    for (int i = 0; i < pictures.size(); ++i)
    {
        if (CPicLabel* pLabel = LabelOfChannel(uiBlockId, i))
        {
            pLabel->SetAnimation(0);
            pLabel->SetPicture(pLabel->GetLsh(), pictures[i]);
        }
    }
    // The new layout made new labels: the blocks still waiting show their state again.
    for (auto it = m_mapPending.cbegin(); it != m_mapPending.cend(); ++it)
    {
        ShowPending(it.key());
    }
}

// Returns false for a row past the end or one without a block, and leaves the view as it is.
// Asking again for the row already shown does nothing.
bool CImportDevTree::ShowDevice(int iIndex)
{
    if (iIndex >= m_listRows.size())
    {
        return false;
    }
    if (iIndex < 0)
    {
        m_iShowIndex = -1;
        m_pPictureGroup->SetShowGroup(0);
        return true;
    }
    const unsigned int uiBlockId = m_listBlockIds[iIndex];
    if (uiBlockId == 0)
    {
        return false;
    }
    if (iIndex != m_iShowIndex)
    {
        m_pPictureGroup->SetShowGroup(uiBlockId);
        m_iShowIndex = iIndex;
    }
    return true;
}

// Appends to pChannels without clearing it first. Returns false when the list is null or the
// picture group reports no selection.
bool CImportDevTree::GetSelectedChannels(QList<Vexmira::CHandle<Vexmira::CChannel>>* pChannels)
{
    QMap<unsigned int, QList<unsigned int>> mapSelected;
    if (pChannels == nullptr || !m_pPictureGroup->GetSelectedPictures(&mapSelected))
    {
        return false;
    }
    for (auto it = mapSelected.cbegin(); it != mapSelected.cend(); ++it)
    {
        const int iRow = RowOfBlock(it.key());
        if (iRow < 0)
        {
            continue;
        }
        const QList<IMPORT_CHANNEL_INFO>& channels = m_listRows[iRow].channels;
        for (const unsigned int uiPicture : it.value())
        {
            // Picture numbers start at 1, so picture 3 is channels[2]. The check drops 0 and
            // numbers beyond the channels the row has now.
            if (uiPicture >= 1 && uiPicture <= static_cast<unsigned int>(channels.size()))
            {
                *pChannels << channels[static_cast<int>(uiPicture) - 1].hChannel;
            }
        }
    }
    return true;
}

// The picture number doesn't say which block it belongs to, so the channel is taken from the
// selection; with several selected, the first one is played.
void CImportDevTree::OnLabelDbClicked(uint /*uiPicture*/)
{
    QList<Vexmira::CHandle<Vexmira::CChannel>> lstChannels;
    if (!GetSelectedChannels(&lstChannels) || lstChannels.isEmpty())
    {
        return;
    }
    if (m_pPreviewDlg == nullptr)
    {
        m_pPreviewDlg = new CPreviewPlayDlg(this);
    }
    // The dialog is made once and reused. It opens only if the preview started, and exec() then
    // blocks here until it is closed.
    if (m_pPreviewDlg->StartPreview(lstChannels.first()))
    {
        m_pPreviewDlg->exec();
    }
}

// Translates a click on a block's title bar into the signal for that button, carrying the device's
// LSH since block ids mean nothing outside the tree.
void CImportDevTree::OnTitleBtnClicked(int iButtonId, uint uiBlockId)
{
    const int iRow = RowOfBlock(uiBlockId);
    if (iRow < 0)
    {
        return;
    }
    uint uiDeviceLSH = 0;
    {
        // The inner scope releases the pin before a signal is emitted, so no receiver runs while
        // the device is held here.
        const auto pDevice = m_listRows[iRow].item.hDevice.TryPin();
        if (!pDevice)
        {
            return;
        }
        uiDeviceLSH = static_cast<uint>(pDevice->GetInfo()->LSH);
    }
    switch (iButtonId)
    {
    case BTN_MODIFY:
        emit SignalDeviceTreeModify(uiDeviceLSH);
        break;
    case BTN_REMOVE:
        emit SignalDeviceTreeRemove(uiDeviceLSH);
        break;
    case BTN_REFRESH:
        emit SignalDeviceTreeFresh(uiDeviceLSH);
        break;
    case BTN_IMPORT:
        emit SignalDeviceTreeImport(uiDeviceLSH);
        break;
    case BTN_CONFIG:
        emit SignalDeviceTreeConfig(uiDeviceLSH);
        break;
    default:
        break;
    }
}

// Shows or hides the information popup for the block's device. Hiding also stops its flow tests,
// which would otherwise go on unseen.
void CImportDevTree::OnShowDevInfo(uint uiBlockId, QPoint ptPos, bool bShow)
{
    const int iRow = RowOfBlock(uiBlockId);
    if (iRow < 0 || m_pDevInfo == nullptr)
    {
        return;
    }
    if (!bShow)
    {
        m_pDevInfo->StopFlowTest();
        m_pDevInfo->hide();
        return;
    }
    // A popup that is open keeps its device and place; it has to be hidden before another device
    // can be shown.
    if (m_pDevInfo->isVisible())
    {
        return;
    }
    // The popup fills in when its device reads return.
    m_pDevInfo->ShowDeviceInfo(m_listRows[iRow].item.hDevice);
    m_pDevInfo->show();
    // Placed 28 pixels below the given point: (100, 200) becomes (100, 228).
    m_pDevInfo->move(ptPos.x(), ptPos.y() + 28);
}

void CImportDevTree::RefreshDevice(const Vexmira::CHandle<Vexmira::CDevice>& hDevice)
{
    if (hDevice.IsEmpty() || m_pModel == nullptr)
    {
        return;
    }
    const int iRow = m_pModel->FindDevice(hDevice);
    if (iRow < 0 || iRow >= m_listRows.size())
    {
        return;
    }
    // Off the GUI thread, behind the wait dialog; a cancelled wait ends here.
    if (CDeviceLoginJob::LoginForUse(hDevice, this) < 0)
    {
        return;
    }
    // Read after the login, so that the block is built from what the model holds now and not from
    // the row stored earlier.
    DeviceRow row;
    if (!ReadRow(iRow, row))
    {
        return;
    }
    m_listRows[iRow] = row;
    // true requests every channel again, including those whose picture file exists.
    AddOrUpdatePage(iRow, true);
}

// Applies the user's rights to the title buttons. Config depends on the single device and is set
// block by block; the other buttons depend on rights asked for with -1, without a device, and are
// set once with block id 0.
void CImportDevTree::UpdateRights()
{
    for (int iRow = 0; iRow < m_listRows.size(); ++iRow)
    {
        const unsigned int uiBlockId = m_listBlockIds[iRow];
        if (uiBlockId == 0 || m_listRows[iRow].item.hDevice.IsEmpty())
        {
            continue;
        }
        // The picture group counts a block's disables: only a change is passed on.
        const bool bConfig = PageRights::Has(Vexmira::RIGHT_DEVICE_PARAMETERS, m_listRows[iRow].iDeviceLSH);
        // A block with no entry counts as enabled. If the right is missing, the first call sees
        // true != false and disables the button; the next sees false == false and passes nothing
        // on.
        if (m_mapConfigEnabled.value(uiBlockId, true) != bConfig)
        {
            m_pPictureGroup->SetTitleButtonEnabled(BTN_CONFIG, bConfig, uiBlockId);
            m_mapConfigEnabled.insert(uiBlockId, bConfig);
        }
    }
    m_pPictureGroup->SetTitleButtonEnabled(BTN_IMPORT, PageRights::Has(Vexmira::RIGHT_GROUP_MANAGEMENT, -1),
                                           0);
    const bool bDevices = PageRights::Has(Vexmira::RIGHT_DEVICE_MANAGEMENT, -1);
    m_pPictureGroup->SetTitleButtonEnabled(BTN_MODIFY, bDevices, 0);
    m_pPictureGroup->SetTitleButtonEnabled(BTN_REMOVE, bDevices, 0);
    m_pPictureGroup->Refresh();
}

void CImportDevTree::FoldAll(bool bFold)
{
    if (bFold)
    {
        m_pPictureGroup->CollapseAll();
    }
    else
    {
        m_pPictureGroup->ExpandAll();
    }
}

// Can be called repeatedly, and before any loader exists. Stop() comes before wait(), which blocks
// the caller until the thread has ended.
void CImportDevTree::StopLoading()
{
    if (m_pLoader != nullptr)
    {
        m_pLoader->Stop();
        m_pLoader->wait();
    }
    if (m_pDevInfo != nullptr)
    {
        m_pDevInfo->StopFlowTest();
    }
}

void CImportDevTree::showEvent(QShowEvent* pEvent)
{
    QFrame::showEvent(pEvent);
    // Catches up on the requests that AddOrUpdatePage held back while the tree was hidden.
    AskForPending();
}

void CImportDevTree::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    // No layout manages the picture group, so it is fitted to the frame by hand.
    m_pPictureGroup->setGeometry(0, 0, width(), height());
}

#include "moc_CImportDevTree.cpp"

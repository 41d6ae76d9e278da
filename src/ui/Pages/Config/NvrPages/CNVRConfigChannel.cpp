// The Channels page of the NVR configuration dialog: the NVR's IP channels, adding the program's cameras
// to them and removing them, and on every save the link of each camera to the NVR that records it.
#include "CNVRConfig.h"

#include "CNVRChannel.h"
#include "CNVRChannelInfoWidget.h"
#include "NVRChannelMatch.h"
#include "Pages/Config/NvrPages/NVRWndConfigForm.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/UiUtilities.h"

#include "DataProcess/CIPParaBlock.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CSingleton.h"
#include "Public/SharedFormIcons.h"

#include <QCoreApplication>
#include <QLabel>

#include <map>

namespace
{

// Resource path shared by the list items that ShowDeviceInfo_Channel and AddIPC create, so both
// show the same icon.
const char* const CHANNEL_ICON = ":/images/DeviceConfig/Digital_Channel.png";

CGroupModel* SharedGroups()
{
    // The cast gives null when the model under this key is not a CGroupModel, so callers test the
    // result before using it.
    return qobject_cast<CGroupModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
}

// The entry is an IP channel of the NVR: a direct source needs its IP device.
bool IsListed(const Vexmira::CIPParaBlock& block, int i)
{
    // Source type 0 with device number 0 is an unused entry and stays out of the list; type 0 with
    // device 3, or type 1 with device 0, is listed.
    return !(block.SourceType(i) == 0 && block.DeviceNumber(i) == 0);
}

} // namespace

void CNVRConfig::InitialControls_Channel()
{
    // Nothing is selected yet; SlotDigitalSelectionChanged enables the button once a channel is.
    m_pUi->m_pDigitalRemBtn->setEnabled(false);
}

void CNVRConfig::ShowDeviceInfo_Channel()
{
    CListWidget* pView = m_pUi->m_pDigitalView;
    pView->clear();
    // Reads the working block, not the fetched one, so channels added or removed but not yet saved
    // show as the user left them.
    const Vexmira::CIPParaBlock block =
        Vexmira::CIPParaBlock::View(Vexmira::RecordBytes(m_IPParaCfg.working));
    // An NVR that reports 0 as its first IP channel counts from 1, so that no entry gets number 0.
    const int iFirst = NVRFirstEntry(block);
    for (int i = iFirst; i < Vexmira::CIPParaBlock::SLOTS; ++i)
    {
        if (!IsListed(block, i))
            continue;
        // The number counts from the first IP entry, gaps included: with iFirst 1, entry 1 reads
        // "IPC 01" and entry 3 reads "IPC 03" even when entry 2 is skipped.
        const QString strText = tr("IPC ") + QString::asprintf("%02d", i - iFirst + 1);
        auto* pItem = new QListWidgetItem(SharedIcon(CHANNEL_ICON), strText, pView);
        // Unlisted entries leave gaps, so a row number is not an entry index. The item carries its
        // entry index, which DeleteIPC and the group search read back.
        pItem->setData(Qt::UserRole, i);
        pItem->setToolTip(strText);
    }
    pView->setCurrentRow(0);
}

// Nothing to collect from widgets: AddIPC and DeleteIPC change the working block directly.
void CNVRConfig::SetDeviceInfo_Channel() {}

// Has three outcomes: a block that was never read does nothing, an unchanged one refreshes the
// links at once and gives an empty step, and a changed one gives a step that sends it and
// refreshes the links after success.
CNVRConfig::DeviceStep CNVRConfig::SaveDeviceInfo_Channel()
{
    // A block that was never read would unlink every camera and empty the NVR's channels.
    if (!m_IPParaCfg.bRead)
        return {};
    // The links follow what the NVR records: a refused block leaves them as they are.
    const auto link = [this](bool bSent)
    {
        // The NVR is looked up when the links are made, not when the step is created; if the login
        // no longer has an NVR by then, linking is skipped.
        const Vexmira::CHandle<Vexmira::CNVR> hNVR =
            Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRByUserID(m_lUserID);
        if (!hNVR.IsEmpty())
            LinkCameras(hNVR, bSent);
    };
    if (!m_IPParaCfg.Differs())
    {
        // The cameras and groups of the program may have changed although the block did not, so
        // the links are still brought up to date, without a log text.
        link(false);
        return {};
    }
    // This part runs on a worker, so it uses its own copies of the login and the block. It only
    // hands on the dialog pointer to the inner function, which runs on the GUI thread and may
    // touch members.
    return [this, link, iUserID = m_lUserID, block = m_IPParaCfg.working]() -> CConfigPage::FetchApply
    {
        using App = Vexmira::CRemoteConfigApp;
        const int iResult =
            App().SetIPParaCfgV40(iUserID, Vexmira::ServiceBlock(&App::SetIPParaCfgV40, block));
        return [this, link, iResult, block]
        {
            // Stored before the failure check, so that the result report also gets the code of a
            // refused save.
            m_nSaveResult[SAVE_CHANNEL] = iResult;
            if (iResult != 0)
                return;
            // The block just sent becomes the reference for the next comparison. After a failure
            // this is not reached, so the change still counts as unsaved and the next save sends
            // it again.
            m_IPParaCfg.fetched = block;
            link(true);
        };
    };
}

// Links every camera of the program that an IP channel of the block carries to this NVR and unlinks
// those of this NVR that none carries; a camera in several groups counts once.
void CNVRConfig::LinkCameras(const Vexmira::CHandle<Vexmira::CNVR>& hNVR, bool bLog)
{
    const Vexmira::CIPParaBlock block =
        Vexmira::CIPParaBlock::View(Vexmira::RecordBytes(m_IPParaCfg.working));
    // Keyed by the channel's LSH, so a camera found in several groups ends up as one entry.
    std::map<int32_t, Vexmira::CNVRMgr::tagChannelLink> mapLinks;
    if (CGroupModel* pGroups = SharedGroups())
    {
        for (int g = 0; g < pGroups->GetGroupCount(); ++g)
        {
            for (int r = 0; r < pGroups->GetStreamCount(g); ++r)
            {
                const Vexmira::CHandle<Vexmira::CStream> hStream = pGroups->GetStream(g, r);
                // A stream that can no longer be pinned, or that has no channel, is passed over
                // and takes no part in the link pass.
                const auto pStream = hStream.TryPin();
                if (!pStream || pStream->GetChannel().IsEmpty())
                    continue;
                const Vexmira::CHandle<Vexmira::CChannel>& hChannel = pStream->GetChannel();
                const NVRCameraKey key = NVRCameraKey::Of(hChannel);
                bool bCarried = false;
                for (int i = 0; i < Vexmira::CIPParaBlock::SLOTS && !bCarried; ++i)
                    bCarried = NVREntryCarries(block, i, key, NVRMatchRule::LinkPass);
                // The entry is created even when no IP channel carries the camera: LinkChannels
                // needs the unlinked cameras too, to drop links that no longer hold.
                Vexmira::CNVRMgr::tagChannelLink& link = mapLinks[hChannel->GetInfo()->LSH];
                link.channel = hChannel;
                // One match is enough: results of false, true, false over three groups leave the
                // camera linked, where a plain assignment would keep the last false.
                link.link = link.link || bCarried;
            }
        }
    }
    std::vector<Vexmira::CNVRMgr::tagChannelLink> vecLinks;
    for (const auto& [iLSH, link] : mapLinks)
        vecLinks.push_back(link);
    const std::string strLog =
        QStringToStdString(QCoreApplication::translate("QObject", "Channel Param Configuration"), false);
    Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->LinkChannels(hNVR, vecLinks,
                                                                       bLog ? &strLog : nullptr);
}

void CNVRConfig::AddIPC()
{
    const Vexmira::CIPParaBlock block =
        Vexmira::CIPParaBlock::View(Vexmira::RecordBytes(m_IPParaCfg.working));
    // Counts occupied entries: source types 1, 2 and 5 always count, type 0 only with a device
    // number.
    int iUsed = 0;
    for (int i = 0; i < Vexmira::CIPParaBlock::SLOTS; ++i)
    {
        const uint8_t byType = block.SourceType(i);
        if (byType == 1 || byType == 2 || byType == 5 || (byType == 0 && block.DeviceNumber(i) != 0))
            ++iUsed;
    }
    if (iUsed >= Vexmira::CIPParaBlock::SLOTS)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Digital Channels number already achieved maximum."), this, false);
        return;
    }
    CNVRChannel dialog(this);
    // The dialog edits a copy, so cancelling leaves the working block untouched.
    dialog.m_struIPParaCfg = m_IPParaCfg.working;
    dialog.m_iUsedCount = iUsed;
    dialog.SetTitle(tr("Add Channels"));
    dialog.ShowGroupStreams();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Takes over the accepted copy in memory only; the NVR gets it when SaveDeviceInfo_Channel's
    // step runs.
    m_IPParaCfg.working = dialog.m_struIPParaCfg;
    Ui::NVRWndConfig& ui = *m_pUi;
    for (const int i : dialog.m_vecFilled)
    {
        auto* pItem = new QListWidgetItem(
            SharedIcon(CHANNEL_ICON), tr("IPC") + "\n" + QString::asprintf("%02d", i + 1), ui.m_pDigitalView);
        pItem->setData(Qt::UserRole, i);
        const QString strCamera = tr("IP Camera") + QString::asprintf("%02d", i + 1);
        // The Schedule page's widgets are built on its first visit, so its channel box must not be
        // touched before the page is loaded.
        if (IsPageLoaded(ROW_SCHEDULE))
            ui.m_pComboBoxChannel->addItem(strCamera, i);
        // This is the Files page's box; its name differs from the Schedule page's only in the case
        // of one letter.
        if (IsPageLoaded(ROW_FILES))
            ui.m_pcomboBoxChannel->addItem(strCamera, i);
        ui.m_pDigitalView->setCurrentItem(pItem);
    }
}

void CNVRConfig::DeleteIPC()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    QListWidgetItem* pItem = ui.m_pDigitalView->currentItem();
    // Qt can keep a current item that is not selected; requiring both avoids deleting a channel
    // the user does not see highlighted.
    if (pItem == nullptr || !pItem->isSelected())
        return;
    if (ShowQuestionBox(tr("Delete Channel"), tr("Are you sure you want to delete channel?"), this) != 1)
        return;
    const int i = pItem->data(Qt::UserRole).toInt();
    // Unlike the read-only uses elsewhere, this block is edited in place, so the changes land in
    // the working configuration without being copied back.
    Vexmira::CIPParaBlock block(Vexmira::RecordBytes(m_IPParaCfg.working));
    const uint8_t byType = block.SourceType(i);
    if (byType == 0)
    {
        // The IP device goes with its last channel on the NVR.
        const int iDevice = block.DeviceNumber(i);
        // The device number has to be read before this, since emptying the entry would lose it for
        // the search below.
        block.EmptyEntry(i);
        bool bShared = false;
        for (int j = 0; j < Vexmira::CIPParaBlock::SLOTS && !bShared; ++j)
            bShared = j != i && block.SourceType(j) == 0 && block.DeviceNumber(j) == iDevice;
        // Device numbers start at 1 and ClearDevice takes an index from 0. If entries 0 and 4 both
        // use device 3, deleting entry 4 keeps the device; deleting entry 0 afterwards clears
        // index 2.
        if (!bShared && iDevice >= 1 && iDevice <= Vexmira::CIPParaBlock::SLOTS)
            block.ClearDevice(iDevice - 1);
    }
    else if (byType == 1 || byType == 2 || byType == 5)
        block.EmptyEntry(i);
    const int iRow = ui.m_pDigitalView->row(pItem);
    // takeItem hands the item over to the caller, so it must be deleted here; pItem is invalid
    // from now on.
    delete ui.m_pDigitalView->takeItem(iRow);
    if (IsPageLoaded(ROW_SCHEDULE))
    {
        // Runs backwards so that removing an item does not shift the indexes still to be checked.
        for (int k = ui.m_pComboBoxChannel->count() - 1; k >= 0; --k)
        {
            if (ui.m_pComboBoxChannel->itemData(k).toInt() == i)
                ui.m_pComboBoxChannel->removeItem(k);
        }
    }
    if (IsPageLoaded(ROW_FILES))
    {
        // Checked before the loop below, because removing the current item makes another one
        // current and the file list of the deleted channel would stay on screen.
        if (ui.m_pcomboBoxChannel->currentData().toInt() == i)
            ui.m_pFileTableView->Clear();
        for (int k = ui.m_pcomboBoxChannel->count() - 1; k >= 0; --k)
        {
            if (ui.m_pcomboBoxChannel->itemData(k).toInt() == i)
                ui.m_pcomboBoxChannel->removeItem(k);
        }
    }
    // Moves to the row above the deleted one: row 3 gives row 2, while row 0 stays at 0 and so
    // selects the channel that moved up.
    ui.m_pDigitalView->setCurrentRow(iRow > 0 ? iRow - 1 : 0);
}

void CNVRConfig::SlotDigitalSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    Ui::NVRWndConfig& ui = *m_pUi;
    // Asks for the whole selection, since the signal's arguments describe only what changed.
    const bool bSelected = !ui.m_pDigitalView->selectionModel()->selectedIndexes().isEmpty();
    // A page whose read failed keeps the button disabled whatever is selected, as its block is not
    // valid to edit.
    ui.m_pDigitalRemBtn->setEnabled(bSelected && !IsPageFailed(ROW_CHANNEL));
    ui.m_pIpcInfoLabel->setText(GetIPCListSelectItemInfo());
}

// The groups that hold the channel's camera: "Group Name:<group>   Camera Name:<camera>" per group, the
// first camera of a group that the entry carries.
QStringList CNVRConfig::GroupsOfEntry(int i, bool bZeroChannels) const
{
    QStringList lstLines;
    CGroupModel* pGroups = SharedGroups();
    if (pGroups == nullptr)
        return lstLines;
    const Vexmira::CIPParaBlock block =
        Vexmira::CIPParaBlock::View(Vexmira::RecordBytes(m_IPParaCfg.working));
    for (int g = 0; g < pGroups->GetGroupCount(); ++g)
    {
        for (int r = 0; r < pGroups->GetStreamCount(g); ++r)
        {
            const auto pStream = pGroups->GetStream(g, r).TryPin();
            if (!pStream)
                continue;
            const NVRCameraKey key = NVRCameraKey::Of(pStream->GetChannel());
            // Cameras of channel type 2 count only when bZeroChannels is set: the label under the
            // list leaves them out, ShowIPCInfo includes them. Matching uses the Groups rule, not
            // the one of the link pass.
            if ((!bZeroChannels && key.iChannelType == 2) ||
                !NVREntryCarries(block, i, key, NVRMatchRule::Groups))
                continue;
            Vexmira::StreamInfo struStream{};
            pStream->GetInfo(struStream);
            QString strGroup;
            // If the group can no longer be pinned, its name stays empty but the camera's line is
            // still added.
            if (const auto pGroup = pGroups->GetGroup(g).TryPin())
            {
                // Direct sources name their groups in the client's code page.
                strGroup = block.SourceType(i) == 0 ? LocalToQString(pGroup->GetName().c_str(), false)
                                                    : QString::fromStdString(pGroup->GetName());
            }
            lstLines << tr("Group Name:") + strGroup + "  " + tr(" Camera Name:") +
                            LocalToQString(struStream.Name);
            // Leaves the stream loop only, so each group gives at most one line and the search
            // goes on with the next group.
            break;
        }
    }
    return lstLines;
}

QString CNVRConfig::GetIPCListSelectItemInfo()
{
    QListWidgetItem* pItem = m_pUi->m_pDigitalView->currentItem();
    // Without a selection the text is empty, which also clears the label when the last channel is
    // removed.
    if (pItem == nullptr || m_pUi->m_pDigitalView->selectedItems().isEmpty())
        return {};
    const QStringList lstLines = GroupsOfEntry(pItem->data(Qt::UserRole).toInt(), false);
    QString strText = pItem->text() + "\n";
    if (lstLines.isEmpty())
        return strText + tr("No groups containing this camera are found.");
    strText += tr("The groups containing this camera are:");
    for (const QString& strLine : lstLines)
        strText += "\n" + strLine;
    return strText;
}

void CNVRConfig::ShowIPCInfo()
{
    QListWidgetItem* pItem = m_pUi->m_pDigitalView->currentItem();
    if (pItem == nullptr)
        return;
    const QStringList lstLines = GroupsOfEntry(pItem->data(Qt::UserRole).toInt(), true);
    QString strText;
    if (lstLines.isEmpty())
        strText = tr("No groups containing this camera are found.");
    else
        strText = tr("The groups containing this camera are:") + "\n" + lstLines.join("\n") + "\n";
    // Created on the heap because show() returns at once and the window has to outlive this
    // function.
    auto* pInfo = new CNVRChannelInfoWidget(this);
    pInfo->m_label->setText(strText);
    pInfo->show();
}

// The NVR configuration dialog's own dialogs: adding the program's cameras as IP channels, and the
// groups that hold the camera of a channel.
#include "Gallery.h"

#include "Pages/Config/NvrPages/CNVRChannel.h"
#include "Pages/Config/NvrPages/CNVRChannelInfoWidget.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Table/CTableView.h"

#include <QCoreApplication>
#include <QLabel>

namespace
{

QImage ShootAddChannels()
{
    PrepareGallerySite(true);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CNVRChannel dialog(nullptr);
    dialog.m_struIPParaCfg.firstIpChannel = 1;
    dialog.SetTitle(CNVRChannel::tr("Add Channels"));
    dialog.ShowGroupStreams();
    auto* pTable = dialog.findChild<CTableView*>("m_ptableWidgetStream");
    if (pTable != nullptr && pTable->GetRowCount() > 1)
        pTable->SetItemCheckState(1, 0, true);
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_addChannels("nvrcfg", "add-channels", &ShootAddChannels);

// The text the configuration dialog writes for a channel whose camera is in two groups.
QImage ShootChannelInfo()
{
    const auto text = [](const char* pszText) { return QCoreApplication::translate("CNVRConfig", pszText); };
    CNVRChannelInfoWidget dialog(nullptr);
    dialog.m_label->setText(text("The groups containing this camera are:") + "\n" + text("Group Name:") +
                            "Lobby  " + text(" Camera Name:") + "Entrance 1\n" + text("Group Name:") +
                            "Night watch  " + text(" Camera Name:") + "Door\n");
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_channelInfo("nvrcfg", "channel-info", &ShootChannelInfo);

} // namespace

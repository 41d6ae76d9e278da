// The alarm preview window playing the camera of the older of two alarms, so that Next is offered.
#include "Gallery.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Panel/CAlarmPreviewWnd.h"
#include "Public/CSingleton.h"
#include "Public/Table/ItemRoles.h"
#include "Public/Video/CVideoSurface.h"

#include <QElapsedTimer>
#include <QStandardItemModel>

namespace
{

// Two alarm rows of the world encoder's channels, newest on top, as the alarm table holds them.
void FillAlarms(QStandardItemModel& table, const std::vector<Vexmira::CHandle<Vexmira::CChannel>>& channels)
{
    const char* const aszTypes[] = {"Motion detection alarm", "Video tampering alarm"};
    // The count is capped by the two type names and by the channels at hand, so an encoder with
    // one channel gives one row and an empty list leaves the table empty.
    for (uint32_t uiNumber = 1; uiNumber <= 2 && uiNumber <= channels.size(); ++uiNumber)
    {
        QList<QStandardItem*> row;
        for (int i = 0; i < 10; ++i)
            row << new QStandardItem;
        // All ten cells exist before this one is picked, one for each column of the table made in
        // ShootAlarmPreview. Every role goes on this single cell; the other nine stay blank.
        QStandardItem* pCell = row[CAlarmPreviewWnd::PreviewColumn];
        pCell->setData(true, VxRole::ButtonRole);
        pCell->setData(uiNumber, VxRole::AlarmNumberRole);
        pCell->setData(static_cast<uint32_t>(channels[uiNumber - 1]->GetInfo()->LSH), VxRole::ChannelKeyRole);
        // The angle brackets and the ampersand are there on purpose: a label that took this text
        // as markup would not show it as written.
        pCell->setData(QStringLiteral("Warehouse <north> & dock %1").arg(uiNumber),
                       VxRole::AlarmSourceTextRole);
        pCell->setData(QString::fromLatin1(aszTypes[uiNumber - 1]), VxRole::AlarmTypeNameRole);
        // Inserting at the top puts alarm 2 in row 0 and pushes alarm 1 down to row 1. The table
        // owns the items from here on.
        table.insertRow(0, row);
    }
}

QImage ShootAlarmPreview()
{
    const auto hDevice = GalleryWorldEncoder("Warehouse", "192.0.2.212", "GAL-0212", 2);
    std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
    if (!hDevice.IsEmpty())
    {
        hDevice->GetChannels(channels);
        auto* pGroups = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance();
        auto hGroup = pGroups->GetGroupByName("Warehouse");
        // The group is looked up by name first, so a repeated shot finds the one already there and
        // does not add the same streams again.
        if (hGroup.IsEmpty())
        {
            hGroup = pGroups->AddGroup("Warehouse");
            for (const auto& hChannel : channels)
                if (!hGroup.IsEmpty())
                    hGroup->AddStream(hChannel, static_cast<unsigned>(-1));
        }
    }
    static QWidget* s_pPanel = nullptr;
    static QStandardItemModel* s_pTable = nullptr;
    // The window is still alive when the function returns, so its panel and table are kept in
    // statics and freed at the start of the next shot. The panel goes before the table, which
    // therefore outlasts it; on the first call both are null and the deletes do nothing.
    delete s_pPanel;
    delete s_pTable;
    s_pPanel = new QWidget;
    s_pTable = new QStandardItemModel(0, 10);
    FillAlarms(*s_pTable, channels);
    CAlarmPreviewWnd* pWnd = CAlarmPreviewWnd::ShowAlarm(s_pPanel, s_pTable, 1, true);
    QElapsedTimer timer;
    timer.start();
    // Polls until the surface has a picture, for about five seconds at most. On a timeout the shot
    // is taken anyway, without video.
    while (pWnd->Surface()->CurrentImage().isNull() && timer.elapsed() < 5000)
        Settle(50);
    Settle(300);
    return GrabWithPopups(pWnd);
}

const GalleryRegistrar s_alarmPreview("alarm", "preview", [] { return ShootAlarmPreview(); });

} // namespace

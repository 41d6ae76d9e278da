/*
 * Shoots the tag list over labels made up here and the tag tool bar on its own, with no recorder
 * or search behind them.
 */
#include "Gallery.h"

#include "Playback/CPlaybackEditTag.h"
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackTagToolBar.h"

#include <QDateTime>
#include <QTime>

#include <memory>

namespace
{

// A pane's tag list with a morning's labels, one of them with markup-like device text.
QImage ShootTagList()
{
    // Declared before the list, which is given a pointer to it, so that it outlives the list.
    CPlaybackPageData data;
    CPlaybackPageData::Results results;
    const int64_t i64Day = QDateTime(QDate(2026, 12, 14), QTime(10, 0)).toSecsSinceEpoch();
    const char* const apNames[] = {"Truck in", "Truck <out> & gone", "Pallet checked", "Visitor at gate",
                                   "Late"};
    // The labels are 1530 seconds apart, which is 25 and a half minutes: 10:00:00, 10:25:30,
    // 10:51:00, 11:16:30 and 11:42:00.
    for (int i = 0; i < 5; ++i)
        results.tags.push_back(
            std::make_shared<Vexmira::CDVRLabelFile>(apNames[i], "label", i64Day + i * 1530));
    data.SetResults(0, results);
    CPlaybackEditTag list(&data, 0);
    list.SetTitle(QStringLiteral("Tag files edit(Warehouse Dock)"));
    return GrabWithPopups(&list);
}
const GalleryRegistrar s_tagList("playback-dialogs", "tag-list", &ShootTagList);

QImage ShootTagToolBar()
{
    CPlaybackTagToolBar bar;
    return GrabWithPopups(&bar);
}
const GalleryRegistrar s_tagToolBar("playback-dialogs", "tag-toolbar", &ShootTagToolBar);

} // namespace

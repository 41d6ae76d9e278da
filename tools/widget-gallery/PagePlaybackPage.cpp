// The remote playback page: four cameras of a recorder ticked and yesterday searched (panes bound, the
// time line's rows, the calendar's marks), then synchronous play clicked at 10:00 on row 0.
#include "Gallery.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Pages/Playback/CPlayBackWidget.h"
#include "Playback/CPlaybackGroupModel.h"
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CPlaybackWnd.h"
#include "Public/CSingleton.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/Model/CModelMgr.h"

#include <quadrel/SimControl.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDateTime>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <vector>

namespace
{

// The page after its search, kept between the shots like the other pages' players.
CPlayBackWidget* SearchedPage()
{
    // Set once and never deleted: whichever shot comes first builds the page and runs the search,
    // and the other gets it as it was left.
    static CPlayBackWidget* s_pPage = nullptr;
    if (s_pPage != nullptr)
        return s_pPage;
    Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("admin", "Gallery-pass-1");
    int iWorld = -1;
    const auto hDevice = GalleryWorldEncoder("Harbour recorder", "192.0.2.102", "HARB-102", 4, &iWorld, 196);
    const int64_t i64Ten = QuadrelSim::WorldLocalTime(-1, 10, 0, 0);
    std::vector<Vexmira::CHandle<Vexmira::CStream>> streams;
    // If the recorder cannot be logged in to, the list of streams stays empty. The page is then
    // still built and searched, with no camera ticked.
    if (!hDevice.IsEmpty() && hDevice->IsLogin())
    {
        QuadrelSim::AddLabel(iWorld, 1, i64Ten + 900, "Ferry in");
        QuadrelSim::AddLabel(iWorld, 2, i64Ten + 2400, "Crane stop");
        const auto hGroup = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->AddGroup("Harbour");
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
        hDevice->GetChannels(channels);
        for (const auto& hChannel : channels)
        {
            // Only analog channels are taken. They keep the order of the channel list, so the
            // front stream is the first camera.
            if (!hGroup.IsEmpty() && hChannel->GetInfo()->ChannelType == Vexmira::CChannel::TYPE_ANALOG)
                streams.push_back(hGroup->AddStream(hChannel, static_cast<unsigned>(-1)));
        }
    }
    // The streams were just added to the group, so the models are rebuilt before the page is made
    // and before their indexes are asked for below.
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    s_pPage = new CPlayBackWidget;
    s_pPage->resize(1240, 900);
    s_pPage->show();
    Settle();
    CPlaybackGroupModel* pModel = CPlaybackGroupModel::Shared();
    // Ticks the camera through the model with the check state role, as a click on its box in the
    // tree would.
    for (const auto& hStream : streams)
        pModel->setData(pModel->IndexOfStream(hStream), Qt::Checked, Qt::CheckStateRole);
    // Both ends of the range are the same date, so exactly one day is searched. The date is worked
    // out from the ten o'clock time used for the tags, which keeps the two on the same day.
    const QDate yesterday = QDateTime::fromSecsSinceEpoch(i64Ten).date();
    CCalendarWidget* pCalendar = s_pPage->findChild<CCalendarWidget*>("m_pCalendarWidget");
    pCalendar->SetSelectDateRange(yesterday, yesterday);
    if (!streams.empty())
    {
        // The first camera is the current row, as after a click on it: the calendar marks its days.
        auto* pTree = s_pPage->findChild<QAbstractItemView*>("m_pPlayBackTreeView");
        pTree->setCurrentIndex(pModel->IndexOfStream(streams.front()));
    }
    // The search holds its wait dialog modally until the results are in.
    s_pPage->findChild<QFrame*>("m_pBottomFrame")->findChild<QPushButton*>("m_pSearchBtn")->click();
    // Yesterday's mark in the calendar is the sign that results have come in. The result of the
    // wait is not looked at, so the page is returned either way.
    GalleryWaitFor([pCalendar, yesterday] { return pCalendar->HasDateMark(yesterday); });
    return s_pPage;
}

QImage ShootSearched()
{
    return GrabWithPopups(SearchedPage());
}

QImage ShootInStep()
{
    CPlayBackWidget* pPage = SearchedPage();
    // Ticked before play starts, so that the single start on row 0 is made in synchronous mode and
    // concerns the other panes too.
    pPage->findChild<QCheckBox*>("m_pSynchronousChkBox")->setChecked(true);
    pPage->OnStartPlayback(0, QuadrelSim::WorldLocalTime(-1, 10, 0, 0));
    GalleryWaitFor(
        [pPage]
        {
            // All four panes must have a player that has reached 10:00:03. One that is missing or
            // behind makes the test fail and the wait go on, up to its limit of 15000, after which
            // the page is shot as it stands.
            for (int i = 0; i < 4; ++i)
            {
                Vexmira::CPlaybackRemote* pRemote = pPage->PageData()->PlaybackOf(i);
                if (pRemote == nullptr || pRemote->GetPlayTime() < QuadrelSim::WorldLocalTime(-1, 10, 0, 3))
                    return false;
            }
            return true;
        },
        15000);
    return GrabWithPopups(pPage);
}

const GalleryRegistrar s_searched(QStringLiteral("playback"), QStringLiteral("page-search"), ShootSearched);
const GalleryRegistrar s_inStep(QStringLiteral("playback"), QStringLiteral("page-sync"), ShootInStep);

} // namespace

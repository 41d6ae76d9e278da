/*
 * Shoots the three tabs of the playback download dialog from one stage that is built on first use.
 * The build signs in, sets up a recorder with tags, searches three hours of it and hands the
 * results to the page data, from which the dialog is then filled. Transfer states and progress are
 * written straight into the dialog's models and bars, so no download has to run. Later shots only
 * change the tab of the same dialog, so whatever one shot alters is still there for the next.
 */
#include "Gallery.h"

#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/CPlaybackDownLoad.h"
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackRemote.h"
#include "Public/CDateTimeEdit.h"
#include "Public/Model/CStandardItemModel.h"

#include <quadrel/SimControl.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QStandardItem>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

namespace
{

// A recorder of the download family with a day of recordings and four tags; one pane searched, its
// download dialog filled once and kept between shots.
struct DownloadStage
{
    // Declared before the dialog, which holds a plain pointer to it: members are destroyed in
    // reverse order, so the dialog goes first.
    std::unique_ptr<CPlaybackPageData> pData;
    std::unique_ptr<CPlaybackDownLoad> pDialog;
};

DownloadStage& DownloadStageOnce()
{
    static DownloadStage s_stage;
    // The dialog is the last member to be set, so its presence marks the stage as built.
    if (s_stage.pDialog)
        return s_stage;
    Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("admin", "Gallery-pass-1");
    int iWorld = -1;
    const auto hDevice = GalleryWorldEncoder("Yard recorder", "192.0.2.64", "YARD-64", 1, &iWorld, 196);
    // Static, because the directory is deleted with this object while the system parameters keep
    // its path after the function returns.
    static QTemporaryDir s_video;
    Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam()->SetVideoFile(
        s_video.path().toStdString() + "/Video/");
    const int64_t iFrom = QuadrelSim::WorldLocalTime(-1, 10, 0, 0);
    const char* const names[] = {"Gate opened", "Truck at bay 2", "Visitor", "Night round"};
    // The tags lie seven minutes apart: 420 seconds after ten is 10:07, then 10:14, 10:21 and
    // 10:28, all inside the span searched below.
    for (int i = 0; i < 4; ++i)
        QuadrelSim::AddLabel(iWorld, 1, iFrom + 420 * (i + 1), names[i]);
    // Stays empty if the recorder is not logged in, has no channel or gets no group. The dialog is
    // still built then.
    Vexmira::CHandle<Vexmira::CStream> hStream;
    if (!hDevice.IsEmpty() && hDevice->IsLogin())
    {
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
        hDevice->GetChannels(channels);
        const auto hGroup = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->AddGroup("Yard");
        if (!channels.empty() && !hGroup.IsEmpty())
            hStream = hGroup->AddStream(channels.front(), static_cast<unsigned>(-1));
    }
    s_stage.pData = std::make_unique<CPlaybackPageData>();
    auto* pRemote = new Vexmira::CPlaybackRemote;
    pRemote->SetStream(hStream);
    s_stage.pData->SetPlayback(0, pRemote);
    CPlaybackPageData::Results results;
    // Both searches cover 10:00 to 13:00 and must come before the results are handed over, since
    // the dialog is filled from the page data.
    pRemote->SearchRecordFiles(&results.records, iFrom, iFrom + 3 * 3600, 255, 255, "");
    pRemote->SearchRecordLabels(&results.tags, iFrom, iFrom + 3 * 3600, "");
    s_stage.pData->SetResults(0, results);
    s_stage.pDialog = std::make_unique<CPlaybackDownLoad>(s_stage.pData.get(), 0);
    s_stage.pDialog->SetDownloadTitle(QStringLiteral("Yard Camera01"));
    s_stage.pDialog->InitDownloadData();

    // A transfer as it looks half-way: states written as the notifications would leave them.
    const QString states[] = {QStringLiteral("Download Completed"), QStringLiteral("Downloading"),
                              QStringLiteral("Download Exception")};
    // Row 0 is completed and unticked, row 1 is downloading and row 2 has failed, both still
    // ticked. A model with fewer than three rows gets only the states it has room for.
    for (CStandardItemModel* pModel : {s_stage.pDialog->FileModel(), s_stage.pDialog->TagModel()})
        for (int i = 0; i < 3 && i < pModel->rowCount(); ++i)
        {
            pModel->item(i, 0)->setCheckState(i == 0 ? Qt::Unchecked : Qt::Checked);
            pModel->item(i, 4)->setText(CPlaybackDownLoad::tr(states[i].toUtf8().constData()));
        }
    // One value for each period, so kPeriodCount must not exceed four. Periods start half an hour
    // apart and last 900 seconds: period 1 runs from 10:30 to 10:45 and stands at 64. The fourth
    // gets its times but stays unticked.
    const int aiProgress[] = {100, 64, 0, 0};
    for (int i = 0; i < CPlaybackDownLoad::kPeriodCount; ++i)
    {
        s_stage.pDialog->PeriodBox(i)->setChecked(i < 3);
        s_stage.pDialog->PeriodBegin(i)->setDateTime(QDateTime::fromSecsSinceEpoch(iFrom + 1800 * i));
        s_stage.pDialog->PeriodEnd(i)->setDateTime(QDateTime::fromSecsSinceEpoch(iFrom + 1800 * i + 900));
        s_stage.pDialog->PeriodBar(i)->setValue(aiProgress[i]);
    }
    s_stage.pDialog->findChild<QLineEdit*>(QStringLiteral("m_pSpeedLineEdit"))
        ->setText(QStringLiteral("2048"));
    return s_stage;
}

QImage ShootDownloadTab(int iTab)
{
    CPlaybackDownLoad* pDialog = DownloadStageOnce().pDialog.get();
    pDialog->findChild<QTabWidget*>(QStringLiteral("m_pDownloadTabWidget"))->setCurrentIndex(iTab);
    const QImage shot = GrabWithPopups(pDialog);
    // Hidden but not destroyed, so that the next tab's shot finds the same dialog.
    pDialog->hide();
    return shot;
}

const GalleryRegistrar s_downloadFiles(QStringLiteral("playback"), QStringLiteral("dialogs-files"),
                                       [] { return ShootDownloadTab(0); });
const GalleryRegistrar s_downloadPeriods(QStringLiteral("playback"), QStringLiteral("dialogs-periods"),
                                         [] { return ShootDownloadTab(1); });
const GalleryRegistrar s_downloadTags(QStringLiteral("playback"), QStringLiteral("dialogs-tags"),
                                      [] { return ShootDownloadTab(2); });

} // namespace

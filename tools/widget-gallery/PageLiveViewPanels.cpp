// The live-view page's bottom-bar pop-ups over a bar of buttons, and its local snapshots and clips
// panels over files of a world camera.
#include "Gallery.h"

#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "MainView/CCyclePreviewParams.h"
#include "MainView/CDisplayPicture.h"
#include "MainView/CDisplayPlayBackVideo.h"
#include "MainView/CMainviewStartButton.h"
#include "MainView/CSelectCutNum.h"
#include "Public/CPicLabelList.h"
#include "Public/CSingleton.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QToolButton>

#include <memory>

namespace
{

// A dark bar of the page's buttons; the pop-up opens from its cut or cycle button.
struct PopupStage
{
    // Owns the buttons as its children, so pCut and pCycle are valid just as long as the stage. A
    // shot must keep the stage alive until its picture is taken.
    QWidget bar;
    QToolButton* pCut = nullptr;
    QToolButton* pCycle = nullptr;

    PopupStage()
    {
        bar.setObjectName("m_pFramePreViewCtrl");
        auto* pLayout = new QHBoxLayout(&bar);
        auto* pStart = new CMainviewStartButton(&bar);
        pStart->SetState(1);
        pLayout->addWidget(pStart);
        pCycle = new QToolButton(&bar);
        pCycle->setText(QObject::tr("Cycle"));
        pLayout->addWidget(pCycle);
        pCut = new QToolButton(&bar);
        pCut->setText(QObject::tr("Split"));
        pLayout->addWidget(pCut);
        pLayout->addStretch();
        // The bar has no parent, so these are screen coordinates. Placing it 700 down leaves room
        // for pop-ups that open above it.
        bar.setGeometry(200, 700, 520, 40);
        bar.show();
        // The layout has to be applied before a pop-up asks for its button's position.
        Settle();
    }
};

QImage ShootSplitPicker()
{
    PopupStage stage;
    auto* pPicker = new CSelectCutNum(stage.pCut);
    // The choice of modes comes before the pop-up is shown, so it opens with its final content.
    pPicker->ShowModesUpTo(64);
    pPicker->ShowAboveButton(0.0);
    Settle(200);
    return GrabWithPopups(&stage.bar, {pPicker});
}

QImage ShootCycleSettings()
{
    PopupStage stage;
    auto* pParams = new CCyclePreviewParams(stage.pCycle);
    pParams->SetDwellTime(60);
    pParams->ShowAboveButton(0.5);
    Settle(200);
    return GrabWithPopups(&stage.bar, {pParams});
}

// A world camera's group with today's snapshots and clips whose pictures are the demo picture.
Vexmira::CHandle<Vexmira::CGroup> FilesGroup()
{
    // Kept between calls so that the snapshot and clip shots share one group and the files are
    // added once. If the encoder could not be made the handle stays empty and the next call tries
    // again; a group without channels is kept and returned as it is, with no files.
    static Vexmira::CHandle<Vexmira::CGroup> s_hGroup;
    if (!s_hGroup.IsEmpty())
    {
        return s_hGroup;
    }
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        GalleryWorldEncoder("Loading bay", "192.0.2.93", "GAL-192.0.2.93", 2);
    Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("admin", "Gallery-pass-1");
    if (hDevice.IsEmpty())
    {
        return {};
    }
    std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
    hDevice->GetChannels(channels);
    s_hGroup = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->AddGroup("Loading bay");
    if (channels.empty() || s_hGroup.IsEmpty())
    {
        return s_hGroup;
    }
    // The cast turns -1 into the largest unsigned value, passed here in place of a real number.
    const auto hStream = s_hGroup->AddStream(channels.front(), static_cast<unsigned>(-1));
    const int32_t iStream = g_GetStreamLSH(hStream);
    const QString strDir = QDir::tempPath() + "/vx-gallery/local files/";
    QDir().mkpath(strDir);
    auto& files = *Vexmira::CSingleton<Vexmira::CFileMgr>::GetInstance();
    // Read once, so all the files are spaced from the same moment. Snapshot 1 is 60 seconds old
    // and snapshot 7 is 420.
    const int64_t i64Now = QDateTime::currentSecsSinceEpoch();
    for (int i = 1; i <= 7; ++i)
    {
        const QString strName = QString("Loading bay_%1.jpg").arg(i);
        // QFile::copy does not overwrite, so a file left by an earlier run has to go first.
        QFile::remove(strDir + strName);
        QFile::copy(DemoPicturePath(), strDir + strName);
        files.AddSnapshotFile(-1, iStream, i64Now - 60 * i, strName.toStdString(),
                              (strDir + strName).toStdString(),
                              static_cast<int32_t>(QFileInfo(strDir + strName).size()));
        const QString strClip = QString("Loading bay clip_%1").arg(i);
        QFile::remove(strDir + strClip + ".jpg");
        QFile::copy(DemoPicturePath(), strDir + strClip + ".jpg");
        QFile clip(strDir + strClip + ".mp4");
        // Opening for writing creates the clip as an empty file, which is closed at the end of
        // each round. The panel's picture comes from the .jpg of the same base name beside it.
        clip.open(QIODevice::WriteOnly);
        // Each clip lasts 30 seconds: clip 1 runs from 120 to 90 seconds ago, clip 2 from 210 to
        // 180, so none overlap. The size is invented, not read from the empty file: clip 1 is
        // entered with 3145728 + 100000 = 3245728 bytes.
        files.AddClipFile(-1, iStream, 0, i64Now - 90 * i, (strClip + ".mp4").toStdString(), "",
                          (strDir + strClip + ".mp4").toStdString(), i64Now - 90 * i - 30, i64Now - 90 * i,
                          3 * 1048576 + i * 100000);
    }
    return s_hGroup;
}

// Works through the base class, so the snapshot and the clip panel go through the same steps.
QImage ShootPanel(CDisplayPicture& panel)
{
    panel.resize(1000, 640);
    panel.show();
    const Vexmira::CHandle<Vexmira::CGroup> hGroup = FilesGroup();
    auto& models = *Vexmira::CSingleton<CModelMgr>::GetInstance();
    auto* pGroups = qobject_cast<CGroupModel*>(models.GetModel(CModelMgr::GroupModelKey));
    // FilesGroup may have just added the group, and the model does not know it until a rebuild.
    // The model is then fetched again, since the old pointer need not survive the rebuild.
    if (pGroups != nullptr && !pGroups->IndexOfGroup(hGroup).isValid())
    {
        models.Rebuild();
        pGroups = qobject_cast<CGroupModel*>(models.GetModel(CModelMgr::GroupModelKey));
    }
    if (pGroups != nullptr)
    {
        panel.SetComboGroup(pGroups->IndexOfGroup(hGroup));
    }
    panel.SetGroup(hGroup);
    // front() must not be called on an empty list, which is what a group without files would give.
    if (!panel.ShownIds().isEmpty())
    {
        panel.PicList()->SelectLsh(panel.ShownIds().front());
    }
    Settle(300);
    return GrabWithPopups(&panel);
}

QImage ShootSnapshots()
{
    auto pPanel = std::make_unique<CDisplayPicture>();
    return ShootPanel(*pPanel);
}

QImage ShootClips()
{
    // The panel is freed on return; the image is a separate value and outlives it.
    auto pPanel = std::make_unique<CDisplayPlayBackVideo>();
    return ShootPanel(*pPanel);
}

const GalleryRegistrar s_splitPicker("liveview", "split-picker", [] { return ShootSplitPicker(); });
const GalleryRegistrar s_cycleSettings("liveview", "cycle-settings", [] { return ShootCycleSettings(); });
const GalleryRegistrar s_snapshots("liveview", "snapshots", [] { return ShootSnapshots(); });
const GalleryRegistrar s_clips("liveview", "clips", [] { return ShootClips(); });

} // namespace

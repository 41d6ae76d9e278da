#include "Gallery.h"

#include "PlayWnd/CEventPlaybackPlayWnd.h"
#include "PlayWnd/CEventSearchDownLoad.h"
#include "PlayWnd/CPlayWndBottom.h"
#include "PlayWnd/CPlayWndGroup.h"
#include "Playback/CPlaybackFile.h"
#include "Playback/CStreamDownloader.h"

#include <QDateTime>
#include <QStandardItemModel>
#include <QTime>
#include <QToolButton>

namespace
{

// The files download of a pane: six motion events of a morning, two ticked, one fetched and one on
// its way.
QImage ShootEventDownload()
{
    Vexmira::PlaybackFileList files;
    const int64_t i64Day = QDateTime(QDate(2026, 12, 14), QTime(9, 0)).toSecsSinceEpoch();
    for (int i = 0; i < 6; ++i)
        files.push_back(std::make_shared<Vexmira::CDVREventFile>(i64Day + i * 1080, i64Day + i * 1080 + 780));
    Vexmira::CStreamDownloader downloader;
    CEventSearchDownLoad dialog(CSwitchChannelCtrl(), files, &downloader,
                                " Window01:Warehouse Dock <east> & yard", nullptr);
    QStandardItemModel* pModel = dialog.Model();
    pModel->item(1, 0)->setCheckState(Qt::Checked);
    pModel->item(4, 0)->setCheckState(Qt::Checked);
    pModel->item(1, 3)->setText(QObject::tr("Download Completed"));
    pModel->item(4, 3)->setText(QObject::tr("Downloading"));
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_download("event-search", "download", &ShootEventDownload);

// A pane of a playing event with its tool bar up: the camera's name holds markup-like text, shown as
// it stands.
QImage ShootPaneToolBar()
{
    CEventPlaybackPlayWnd pane;
    CPlayWndGroup group;
    group.SetWindows({&pane});
    group.SelectWindow(&pane);
    pane.SetStreamName(QStringLiteral("Warehouse"), QStringLiteral("Dock <b>east</b> & yard"));
    pane.SetPlayTime(QDateTime(QDate(2026, 12, 14), QTime(9, 13, 27)).toSecsSinceEpoch());
    for (QToolButton* pButton : {pane.CaptureButton(), pane.RecordButton(), pane.SoundButton()})
        pButton->setEnabled(true);
    pane.resize(420, 300);
    pane.ToolBar()->show();
    pane.ToolBar()->UpdateLayout();
    return GrabWithPopups(&pane);
}
const GalleryRegistrar s_paneToolBar("event-search", "pane-toolbar", &ShootPaneToolBar);

} // namespace

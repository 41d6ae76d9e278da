/*
 * Photographs the decoder configuration dialog while it is busy: during a log search, after it,
 * and in the middle of a firmware upgrade. The simulated world is prepared first with a log
 * volume, a firmware file and a paused clock, and then a watcher queues both shooting steps into
 * the dialog's event loop. The log comes before the upgrade, because a running upgrade locks
 * controls of the same dialog. Watcher and clock are put back once the dialog has closed.
 */
#include "DecoderMaintenanceShots.h"

#include "WallShotsWorld.h"

#include "Public/CSingleton.h"
#include "module/CWallRights.h"
#include "module/DecoderMgr/CDecoder.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "ui/DecoderConfig/CDecoderConfig.h"
#include "ui/DecoderConfig/CLogSearchProgress.h"
#include "ui/DecoderConfig/ui_DecodeWndConfig.h"

#include <quadrel/SimControl.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

using namespace Wallux;

namespace
{

// The search of a whole log, its progress dialog photographed while it is up.
int ShootLog(CDecoderConfig* pDialog, const QString& strOut)
{
    Ui_DecodeWndConfig& ui = *pDialog->Form();
    ui.m_pListWidget->setCurrentRow(CDecoderConfig::ROW_LOG);
    QApplication::processEvents();
    // Stays 1 if the progress dialog is never seen. The result runs from 0 to 2: progress saved
    // but rows not saved gives 0 + 1 = 1.
    int iFailures = 1;
    auto* pPoll = new QTimer(pDialog);
    // The click below does not return until the search is over, so the progress dialog can only be
    // caught from a timer that fires during the search. Each tick looks at the active modal widget
    // and waits for the next one if it is something else.
    QObject::connect(pPoll, &QTimer::timeout, pDialog,
                     [&iFailures, pPoll, strOut]
                     {
                         auto* pProgress =
                             qobject_cast<CLogSearchProgress*>(QApplication::activeModalWidget());
                         if (pProgress == nullptr)
                             return;
                         // Stopped before the grab, so that the picture is taken once.
                         pPoll->stop();
                         iFailures = !SaveWallShot(pProgress->grab(), strOut, "deccfg-701-log-progress");
                     });
    pPoll->start(5);
    ui.m_pLogSearchBtn->click();
    // The timer's handler refers to the local failure count, so it must not live on until its
    // parent dialog deletes it.
    delete pPoll;
    QApplication::processEvents();
    iFailures += !SaveWallShot(pDialog->grab(), strOut, "deccfg-701-log-rows");
    return iFailures;
}

// An upgrade 40 s of world time into its 100: the bar, and the controls it locks.
int ShootUpgrade(CDecoderConfig* pDialog, const QString& strFirmware, const QString& strOut)
{
    Ui_DecodeWndConfig& ui = *pDialog->Form();
    ui.m_pListWidget->setCurrentRow(CDecoderConfig::ROW_OTHER);
    // Leaves the firmware path as the sole entry, which Qt makes current when it is added to an
    // empty box.
    ui.m_pcomboBox_Updatefile->clear();
    ui.m_pcomboBox_Updatefile->addItem(strFirmware);
    ui.m_ppushButton_Update->click();
    // The caller has paused the clock, so this step sets how far the upgrade has come, not the
    // time the shots take.
    QuadrelSim::AdvanceClock(8000);
    // Called directly, so the dialog takes in the new progress before the grab without waiting for
    // a timer tick.
    pDialog->UpdateOnTimer();
    QApplication::processEvents();
    return !SaveWallShot(pDialog->grab(), strOut, "deccfg-701-other-upgrade");
}

} // namespace

int ShootDecoderMaintenance(WallShotsWorld& world, const QString& strOut)
{
    Vexmira::CSingleton<CWallRights>::GetInstance()->SetDecoderManageRight(true);
    int iWorldId = -1;
    const int iDecoder = world.AddDecoder("Stage decoder", "192.0.2.89", 0, &iWorldId, 701);
    const auto pDecoder =
        Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iDecoder).TryPin();
    // The lookup above runs even when adding failed; both results are tested here, before the pin
    // is used.
    if (iDecoder < 0 || !pDecoder)
    {
        std::fprintf(stderr, "vx_wall_shots: %s\n", world.Error().c_str());
        return 1;
    }
    QuadrelSim::SetLogVolume(iWorldId, 120);
    // The name is joined without a separator, so Folder() has to end in one for the file to land
    // inside it.
    const QString strFirmware = world.Folder() + "decoder firmware.dav";
    QFile firmware(strFirmware);
    if (firmware.open(QIODevice::WriteOnly))
        firmware.write(QByteArray(4096, 'f'));
    // Closing writes out the buffered bytes, so the file is complete before the upgrade reads it.
    firmware.close();
    QuadrelSim::PauseClock();
    int iFailures = 0;
    SetDecoderConfigWatcher(
        [&](CDecoderConfig* pDialog)
        {
            QTimer::singleShot(0, pDialog,
                               [&, pDialog]
                               {
                                   iFailures += ShootLog(pDialog, strOut);
                                   iFailures += ShootUpgrade(pDialog, strFirmware, strOut);
                                   // The dialog closes the running upgrade's handle as it goes.
                                   pDialog->accept();
                               });
        });
    QWidget owner;
    owner.show();
    if (!RunDecoderConfig(pDecoder->GetUserID(), &owner))
        ++iFailures;
    // The watcher holds references to this function's locals and must not outlast them.
    SetDecoderConfigWatcher({});
    QuadrelSim::ResumeClock();
    return iFailures;
}

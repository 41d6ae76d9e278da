#include "DecoderConfigShots.h"

#include "WallShotsWorld.h"

#include "Public/CSingleton.h"
#include "module/CWallRights.h"
#include "module/DecoderMgr/CDecoder.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "ui/DecoderConfig/CDecoderConfig.h"
#include "ui/DecoderConfig/ui_DecodeWndConfig.h"

#include <quadrel/SimControl.h>

#include <QApplication>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

using namespace Wallux;

namespace
{

bool SaveShot(const QPixmap& pixmap, const QString& strDir, const QString& strName)
{
    const QString strPath = strDir + "/" + strName + ".png";
    if (pixmap.isNull() || !pixmap.save(strPath))
    {
        std::fprintf(stderr, "vx_wall_shots: cannot write %s\n", qPrintable(strPath));
        return false;
    }
    std::printf("%s\n", qPrintable(strPath));
    return true;
}

// Opens the dialog on the decoder as the management page does and photographs the given pages.
int ShootPages(int iDecoderLsh, const QStringList& lstPages, const QString& strPrefix, const QString& strOut)
{
    const CHandle<CDecoder> hDecoder =
        Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iDecoderLsh);
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder)
        return 1;
    int iFailures = 0;
    SetDecoderConfigWatcher(
        [&](CDecoderConfig* pDialog)
        {
            QTimer::singleShot(0, pDialog,
                               [&, pDialog]
                               {
                                   for (int iRow = 0; iRow < lstPages.size(); ++iRow)
                                   {
                                       pDialog->Form()->m_pListWidget->setCurrentRow(iRow);
                                       QApplication::processEvents();
                                       iFailures +=
                                           !SaveShot(pDialog->grab(), strOut, strPrefix + lstPages[iRow]);
                                   }
                                   pDialog->accept();
                               });
        });
    QWidget owner;
    owner.show();
    if (!RunDecoderConfig(pDecoder->GetUserID(), &owner))
    {
        std::fprintf(stderr, "vx_wall_shots: the decoder configuration did not open\n");
        ++iFailures;
    }
    SetDecoderConfigWatcher({});
    return iFailures;
}

} // namespace

int ShootDecoderConfig(WallShotsWorld& world, const QString& strOut)
{
    Vexmira::CSingleton<CWallRights>::GetInstance()->SetDecoderManageRight(true);
    int iWorld701 = -1;
    int iWorld201 = -1;
    const int iDecoder701 = world.AddDecoder("Hall decoder 701", "192.0.2.87", 0, &iWorld701, 701, 4);
    const int iDecoder201 = world.AddDecoder("Card server", "192.0.2.88", 0, &iWorld201, 201);
    if (iDecoder701 < 0 || iDecoder201 < 0)
    {
        std::fprintf(stderr, "vx_wall_shots: %s\n", world.Error().c_str());
        return 1;
    }
    int iFailures = ShootPages(iDecoder701,
                               {"status", "general", "network", "alarm", "user", "exception", "log", "other"},
                               "deccfg-701-", strOut);
    iFailures += ShootPages(iDecoder201, {"status"}, "deccfg-201-", strOut);
    return iFailures;
}

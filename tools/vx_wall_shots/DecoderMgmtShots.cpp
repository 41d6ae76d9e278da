/*
 * Photographs three decoder management windows, each filled by calls instead of by an operator or
 * a network. Each window lives in its own block, so it is destroyed before the next one is made.
 * They are shown without a modal loop, which lets the code run straight through with no timers.
 * The result adds one for each picture that is missing, from 0 to 3.
 */
#include "DecoderMgmtShots.h"

#include "WallShotsWorld.h"

#include "Public/CSingleton.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "ui/TvWall/CAddDecoderDlg.h"
#include "ui/TvWall/CDecoderResolutionCfg.h"
#include "ui/TvWall/QtPexd.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>

#include <cstdio>

using namespace Wallux;

namespace
{

// show() returns at once, so the pending events are handled here to get the window laid out and
// painted before the grab. It is hidden again whether or not the picture was saved.
bool SaveMgmtShot(QWidget& dialog, const QString& strOut, const char* pszName)
{
    dialog.show();
    QApplication::processEvents();
    const bool bSaved = SaveWallShot(dialog.grab(), strOut, pszName);
    dialog.hide();
    return bSaved;
}

} // namespace

int ShootDecoderMgmt(WallShotsWorld& world, const QString& strOut)
{
    int iFailures = 0;
    {
        CAddDecoderDlg dialog(HDecoder(), nullptr);
        dialog.SetTitle(QStringLiteral("Add Decoder Device"));
        dialog.SetOkBtnText(QStringLiteral("Add"));
        // Fields are reached by their object names, so these strings must match the names used in
        // the dialog.
        dialog.Field("m_pEditName")->setText(QStringLiteral("Control room decoder"));
        dialog.Field("m_pEditIP_DNS")->setText(QStringLiteral("192.0.2.50"));
        dialog.Field("m_pEditUserName")->setText(QStringLiteral("admin"));
        dialog.Field("m_pEditPsw")->setText(QStringLiteral("Secret-1"));
        iFailures += !SaveMgmtShot(dialog, strOut, "wallmgmt-add-decoder");
    }
    {
        int iWorld = -1;
        const int iBoard = world.AddDecoder("Matrix board 1", "192.0.2.90", 132, &iWorld, 132);
        const HDecoder hBoard = Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iBoard);
        CDecoderResolutionCfg dialog(nullptr);
        // The dialog can refuse the decoder; that counts as the one missing shot and the grab is
        // skipped.
        if (!dialog.SetDecoder(hBoard))
        {
            std::fprintf(stderr, "vx_wall_shots: the board's resolution dialog would not open\n");
            ++iFailures;
        }
        else
            iFailures += !SaveMgmtShot(dialog, strOut, "wallmgmt-resolution");
    }
    {
        // Two decoders answer discovery; the first is registered already.
        QtPexd window({"SIM28-LAN0001"}, 3);
        int iHost = 80;
        for (const char* pszSerial : {"SIM28-LAN0001", "SIM701-LAN0002"})
        {
            // Zeroed first, so the fields not set below hold no stray values.
            PEXD_DEVICE_INFO info{};
            std::snprintf(info.szSerialNO, sizeof(info.szSerialNO), "%s", pszSerial);
            std::snprintf(info.szIPv4Address, sizeof(info.szIPv4Address), "192.0.2.%d", iHost++);
            info.iPort = 8000;
            info.iDevType = 0x4901;
            // Reports the device directly to the window, so the list fills without waiting for an
            // answer from the network. The first serial is the one passed to the constructor as
            // registered, the second is new.
            window.OnDeviceOnline(info);
        }
        iFailures += !SaveMgmtShot(window, strOut, "wallmgmt-online-devices");
    }
    return iFailures;
}

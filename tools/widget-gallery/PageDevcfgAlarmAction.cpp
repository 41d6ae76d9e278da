// The device configuration's action settings: an alarm input of a four-camera recorder with two IP
// cameras, its first channel going to preset 3, and the PIR alarm of a one-camera device.
#include "Gallery.h"

#include "Pages/Config/Services/CAlarmAction.h"
#include "Pages/Config/Services/CAuxAlarmAction.h"

#include <array>
#include <vector>

namespace
{

// Fills raw configuration blocks by byte offset and shows them in two action dialogs, with no
// device involved. Each block starts as zeros, so just the bytes that matter for the picture are
// written. The dialogs receive plain pointers without sizes, so a buffer must have the full length
// its setter expects. The blocks are handed over before the dialog is told to show them.
QImage ShootAlarmInAction(bool bExtended)
{
    PrepareGallerySite(false);
    std::array<uint8_t, sizeof(QDR_ALARMIN_CFG)> record{};
    record[0] = 0xFC;
    record[1] = 0x03;
    // 0x0B is 1 + 2 + 8, one bit for each of the three actions named.
    record[40] = 0x0B; // monitor, audio, outputs
    record[44] = 1;
    record[364] = 1;
    record[364 + 4] = 1;
    record[428] = 1;
    record[492] = 3;
    std::array<uint8_t, 180> device{};
    device[124] = 4;
    device[125] = 1;
    device[138] = 196;
    std::vector<uint8_t> ipPara(50792, 0);
    ipPara[16] = 5;
    ipPara[19033] = 1;
    // The second entry lies 496 bytes after the first, at offset 19529.
    ipPara[19033 + 496] = 2;
    // Room for 96 records of 280 bytes; index 280 below is therefore the first byte of the second
    // record.
    std::vector<uint8_t> outputs(96 * 280, 0);
    outputs[0] = 24;
    outputs[280] = 24;
    std::vector<uint8_t> ipOutputs(1284, 0);
    ipOutputs[4] = 1;
    ipOutputs[5] = 1;
    // Declared after the buffers, so it is destroyed before the memory its pointers refer to.
    CAlarmAction dialog;
    dialog.SetTitle(QObject::tr("Alarm In Action Settings"));
    dialog.SetIPParaSupported(true);
    dialog.SetAlarmInCfg(record.data());
    dialog.SetDeviceCfg(device.data());
    dialog.SetIPParaCfg(ipPara.data());
    dialog.SetAlarmOutCfg(outputs.data(), ipOutputs.data());
    dialog.ShowAlarmActionInfo(bExtended);
    return GrabWithPopups(&dialog);
}

QImage ShootPirAction()
{
    PrepareGallerySite(false);
    std::array<uint8_t, 180> device{};
    device[124] = 1;
    std::vector<uint8_t> outputs(96 * 280, 0);
    outputs[0] = 24;
    // The size comes from the dialog's own calculation for one entry, the same count that
    // SetActionCfg and ShowActionInfo receive.
    std::vector<uint8_t> pir(CAuxAlarmAction::BlockBytes(1), 0);
    pir[36] = 0x22; // audio, sound and light
    pir[136] = 1;
    CAuxAlarmAction dialog;
    dialog.SetTitle(QObject::tr("PIR Alarm Action Settings"));
    dialog.SetDeviceCfg(device.data());
    dialog.SetAlarmOutCfg(outputs.data());
    dialog.SetActionCfg(1, pir.data());
    dialog.ShowActionInfo(1);
    return GrabWithPopups(&dialog);
}

const GalleryRegistrar s_input("devcfg", "alarm-action", [] { return ShootAlarmInAction(false); });
const GalleryRegistrar s_inputFtp("devcfg", "alarm-action-input-ftp",
                                  [] { return ShootAlarmInAction(true); });
const GalleryRegistrar s_pir("devcfg", "aux-alarm-action", [] { return ShootPirAction(); });

} // namespace

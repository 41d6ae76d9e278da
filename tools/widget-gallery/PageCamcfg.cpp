// The camera settings' dialogs: the encode server's encoding dialog.
#include "Gallery.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Devices/CSCEServerCfgDlg.h"

#include <quadrel/SimControl.h>

#include <cstring>
#include <vector>

namespace
{

QImage ShootEncodingDialog()
{
    int iWorldId = -1;
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        GalleryWorldEncoder("Encode server", "192.0.2.75", "GALLERY-705", 1, &iWorldId, 705);
    // The server encodes its first channel at "Middle", a custom 3000 kbit/s and 25 frames a second.
    std::vector<uint8_t> vecBlock;
    if (QuadrelSim::PeekConfig(iWorldId, 1040, 1, &vecBlock) && vecBlock.size() == 116)
    {
        const uint32_t nBitrate = 0x80000000u | (3000u << 10);
        const uint32_t nFrameRate = 0;
        vecBlock[5] = 19;
        std::memcpy(vecBlock.data() + 8, &nBitrate, sizeof nBitrate);
        std::memcpy(vecBlock.data() + 12, &nFrameRate, sizeof nFrameRate);
        QuadrelSim::PokeConfig(iWorldId, 1040, 1, vecBlock);
    }
    CSCEServerCfgDlg dialog(nullptr);
    dialog.SetTitle(CSCEServerCfgDlg::tr("Device Parameters"));
    dialog.SetUserID(hDevice.IsEmpty() ? -1 : hDevice->GetUserID());
    dialog.ShowParam();
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_encoding("camcfg", "encoding-dialog", &ShootEncodingDialog);

} // namespace

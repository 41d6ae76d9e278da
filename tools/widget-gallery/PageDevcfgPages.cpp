// The device configuration dialog at its own size with each page of its list in front, over a
// recorder of the simulated world: the fit audit reads every page as the program shows it.
#include "Gallery.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/DevicePages/CDeviceConfig.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"

#include <QListWidget>

#include <cstdio>

namespace
{

struct Recorder
{
    const char* pszName;
    const char* pszAddress;
    const char* pszSerial;
    int iType;
};
// A hybrid recorder shows every page but the ATM one, which only a recorder of the bank type has.
constexpr Recorder kHybrid{"Lobby recorder", "192.0.2.94", "GALLERY-DEVCFG", 196};
constexpr Recorder kBank{"Branch recorder", "192.0.2.142", "GALLERY-DEVCFG-ATM", 118};

// The dialog lives only for its shot: one kept to the next would outlive the application at exit.
QImage ShootPage(const Recorder& recorder, int iRow)
{
    const auto hDevice = GalleryWorldEncoder(recorder.pszName, recorder.pszAddress, recorder.pszSerial, 4,
                                             nullptr, recorder.iType);
    if (hDevice.IsEmpty())
        return {};
    CDeviceConfig dialog(hDevice->GetUserID(), nullptr);
    dialog.SetTitle(CDeviceConfig::tr("Device Parameters"));
    if (!dialog.ShowDeviceInfo())
    {
        std::fprintf(stderr, "%s: the device's configuration cannot be read\n", recorder.pszName);
        return {};
    }
    Ui::DeviceWndConfig& ui = *dialog.Form();
    const QListWidgetItem* pItem = ui.m_pListWidget->item(iRow);
    if (pItem == nullptr || pItem->isHidden())
    {
        std::fprintf(stderr, "%s: no page in row %d\n", recorder.pszName, iRow);
        return {};
    }
    dialog.show();
    ui.m_pListWidget->setCurrentRow(iRow);
    return GrabWithPopups(&dialog);
}

const struct
{
    const char* pszState;
    const Recorder* pRecorder;
    int iRow;
} kPages[] = {
    {"status", &kHybrid, CDeviceConfig::ROW_STATUS},
    {"general", &kHybrid, CDeviceConfig::ROW_GENERAL},
    {"channels", &kHybrid, CDeviceConfig::ROW_CHANNEL},
    {"network", &kHybrid, CDeviceConfig::ROW_NETWORK},
    {"alarm", &kHybrid, CDeviceConfig::ROW_ALARM},
    {"user", &kHybrid, CDeviceConfig::ROW_USER},
    {"hdd", &kHybrid, CDeviceConfig::ROW_HDD},
    {"exception", &kHybrid, CDeviceConfig::ROW_EXCEPTION},
    {"files", &kHybrid, CDeviceConfig::ROW_FILES},
    {"log", &kHybrid, CDeviceConfig::ROW_LOG},
    {"holiday", &kHybrid, CDeviceConfig::ROW_HOLIDAY},
    {"other", &kHybrid, CDeviceConfig::ROW_OTHER},
    {"zero", &kHybrid, CDeviceConfig::ROW_ZERO},
    {"resource", &kHybrid, CDeviceConfig::ROW_RESOURCE},
    {"atm", &kBank, CDeviceConfig::ROW_ATM},
};

const bool s_registered = []
{
    for (const auto& page : kPages)
        GalleryRegistrar("devcfg-pages", page.pszState,
                         [pRecorder = page.pRecorder, iRow = page.iRow]
                         { return ShootPage(*pRecorder, iRow); });
    return true;
}();

} // namespace

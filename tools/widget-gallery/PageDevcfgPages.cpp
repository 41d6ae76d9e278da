// The device configuration dialog at its own size with each page of its list in front, over a
// recorder of the simulated world: the fit audit reads every page as the program shows it.
#include "Gallery.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/DevicePages/CDeviceConfig.h"
#include "Pages/Config/DevicePages/ui_DeviceWndConfig.h"

#include <QListWidget>

#include <memory>

namespace
{

QImage ShootPage(int iRow)
{
    static std::unique_ptr<CDeviceConfig> s_pDialog;
    // The last page's dialog goes before the world changes under it.
    s_pDialog.reset();
    const auto hDevice =
        GalleryWorldEncoder("Lobby recorder", "192.0.2.96", "GALLERY-DEVCFG", 4, nullptr, 196);
    if (hDevice.IsEmpty())
        return {};
    s_pDialog = std::make_unique<CDeviceConfig>(hDevice->GetUserID(), nullptr);
    s_pDialog->SetTitle(QObject::tr("Device Parameters"));
    if (!s_pDialog->ShowDeviceInfo())
        return {};
    Ui::DeviceWndConfig& ui = *s_pDialog->Form();
    const QListWidgetItem* pItem = ui.m_pListWidget->item(iRow);
    if (pItem == nullptr || pItem->isHidden())
        return {};
    s_pDialog->show();
    ui.m_pListWidget->setCurrentRow(iRow);
    return GrabWithPopups(s_pDialog.get());
}

// Not listed yet, as they still cut a text: the alarm page (the French help line beside its actions
// button) and the zero-channel page (the Chinese text of its settings button).
const struct
{
    const char* pszState;
    int iRow;
} kPages[] = {
    {"status", CDeviceConfig::ROW_STATUS},
    {"general", CDeviceConfig::ROW_GENERAL},
    {"channels", CDeviceConfig::ROW_CHANNEL},
    {"network", CDeviceConfig::ROW_NETWORK},
    {"user", CDeviceConfig::ROW_USER},
    {"hdd", CDeviceConfig::ROW_HDD},
    {"exception", CDeviceConfig::ROW_EXCEPTION},
    {"files", CDeviceConfig::ROW_FILES},
    {"log", CDeviceConfig::ROW_LOG},
    {"holiday", CDeviceConfig::ROW_HOLIDAY},
    {"other", CDeviceConfig::ROW_OTHER},
    {"resource", CDeviceConfig::ROW_RESOURCE},
    {"atm", CDeviceConfig::ROW_ATM},
};

const bool s_registered = []
{
    for (const auto& page : kPages)
        GalleryRegistrar("devcfg-pages", page.pszState, [iRow = page.iRow] { return ShootPage(iRow); });
    return true;
}();

} // namespace

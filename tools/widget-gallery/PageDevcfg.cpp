// The device configuration's holiday editor over the hybrid recorder's three holidays, one in each
// date mode, and an empty slot.
#include "Gallery.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Pages/Config/DevicePages/CHolidayTempModel.h"
#include "Pages/Config/Services/CHolidayConfig.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <cstring>

namespace
{

// Builds a simulated recorder, logs in to it, reads its holiday block into a model and grabs the
// editor for one row of it. The order is fixed: the world is reset and the library started before
// the device is added, and the user id exists only after login. Each call cleans up after itself,
// so the four shots do not depend on each other.
QImage ShootHolidayEditor(int iRow)
{
    PrepareGallerySite(true);
    Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("admin", "Gallery-pass-1");
    QuadrelSim::ResetWorld();
    QDR_Init();
    QuadrelSim::DeviceSetup setup;
    setup.kind = QuadrelSim::DeviceKind::Encoder;
    setup.name = "Warehouse recorder";
    setup.address = "192.0.2.12";
    setup.deviceType = 196;
    setup.users = {{"admin", "Gallery-pass-4"}};
    QuadrelSim::AddDevice(setup);
    auto* pDevices = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance();
    Vexmira::CHandle<Vexmira::CDevice> hDevice = pDevices->GetDeviceByName(setup.name);
    // A device of this name may already be in the site; it is then reused, not added twice.
    if (hDevice.IsEmpty())
        hDevice =
            pDevices->AddDeviceByAddress(setup.name, setup.address, 8000, "admin", "Gallery-pass-4", "");
    // Stays null if the device cannot be added or refuses the login, and is then returned as it
    // is.
    QImage shot;
    if (!hDevice.IsEmpty() && hDevice->Login())
    {
        // Model and editor live inside this block, so both are gone before the device is deleted
        // and the library shut down.
        CHolidayTempModel model;
        model.TakeRead(CHolidayTempModel::ReadBlock(hDevice->GetUserID()));
        CHolidayConfig editor(&model, iRow);
        shot = GrabWithPopups(&editor);
    }
    pDevices->DeleteDevice(hDevice);
    QDR_Cleanup();
    return shot;
}

const GalleryRegistrar s_byMonth("devcfg", "holiday-dialog-by-month", [] { return ShootHolidayEditor(0); });
const GalleryRegistrar s_byWeek("devcfg", "holiday-dialog-by-week", [] { return ShootHolidayEditor(1); });
const GalleryRegistrar s_byDay("devcfg", "holiday-dialog-by-day", [] { return ShootHolidayEditor(2); });
// Row 5 lies beyond the three holidays in rows 0 to 2, so the editor opens on an unused slot.
const GalleryRegistrar s_empty("devcfg", "holiday-dialog-empty", [] { return ShootHolidayEditor(5); });

} // namespace

// The LAN discovery window listing the devices of a small simulated LAN, one of them selected.
#include "Gallery.h"

#include "pexd/QtPexd.h"

#include <quadrel/SimControl.h>

#include <QItemSelectionModel>
#include <QTreeView>

namespace
{

// Fills a fresh simulated world with three discoverable devices, lets the discovery window find
// them and pictures it with one chosen. The devices must be in the world before the window is
// created, and the rows must have arrived before one can be sorted, selected and shown in detail.
// The window is kept in a static and replaced on the next run.
void AddLanDevice(QuadrelSim::DeviceKind kind, const char* address, const char* serial, int iTypeCode,
                  const char* description, const char* startTime)
{
    QuadrelSim::DeviceSetup setup;
    setup.kind = kind;
    setup.address = address;
    setup.serial = serial;
    setup.discovery.discoverable = true;
    setup.discovery.typeCode = iTypeCode;
    setup.discovery.description = description;
    setup.discovery.startTime = startTime;
    QuadrelSim::AddDevice(setup);
}

QImage ShootDiscovery()
{
    QuadrelSim::ResetWorld();
    AddLanDevice(QuadrelSim::DeviceKind::Encoder, "192.0.2.10", "SIM65-LOBBY0001", 0x2041, "DVR",
                 "2026-12-01 08:00:00");
    AddLanDevice(QuadrelSim::DeviceKind::Encoder, "192.0.2.14", "SIM65-OFFICE0001", 0x2041, "DVR",
                 "2026-12-03 18:20:00");
    AddLanDevice(QuadrelSim::DeviceKind::Camera, "192.0.2.9", "SIM31-YARD0001", 0x201F, "IP Camera",
                 "2026-12-02 07:45:10");
    static QtPexd* s_pWindow = nullptr;
    delete s_pWindow;
    s_pWindow = new QtPexd(0);
    s_pWindow->resize(780, 490);
    s_pWindow->show();
    auto* pTable = s_pWindow->findChild<QTreeView*>("tableWidgetDevice");
    // Waits for all three devices, for at most 200 rounds of 20; after that the shot goes on with
    // the rows there are.
    for (int i = 0; i < 200 && pTable->model()->rowCount() < 3; ++i)
        Settle(20);
    // Sorted by address, the second row chosen: its details fill the right side.
    s_pWindow->SortTable(3);
    pTable->setCurrentIndex(pTable->model()->index(1, 0));
    pTable->selectionModel()->select(pTable->model()->index(1, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Selecting from code does not emit the view's clicked signal, so the handler that fills in
    // the details is called by hand.
    s_pWindow->OnDeviceTableClicked(pTable->model()->index(1, 0));
    return GrabWithPopups(s_pWindow);
}

const GalleryRegistrar s_discovery("discovery", "devices-listed", [] { return ShootDiscovery(); });

} // namespace

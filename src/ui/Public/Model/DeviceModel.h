#pragma once

#include "CDeviceEvent.h"
#include "CHandleListModel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"

#include <QList>

#include <cstdint>

namespace Vexmira
{
class CChannel;
} // namespace Vexmira

// What the import view takes over of a listed device.
struct IMPORT_DEVICE_INFO
{
    char Name[68] = {};
    char UserName[36] = {};
    char UserPwd[20] = {};
    char Address[16] = {};
    uint16_t Port = 0;
    Vexmira::CHandle<Vexmira::CDevice> hDevice;
};

struct IMPORT_CHANNEL_INFO
{
    uint8_t ChannelNo = 255;
    char PicturePath[256] = {};
    Vexmira::CHandle<Vexmira::CChannel> hChannel;
};

// The encoding devices in three columns (name, address, serial). Each listed device is followed
// through the Qt bridge; a login rewrites its row, a logout or refresh flips role 32 of its first
// cell. Removing a row removes the device from the whole system.
class DeviceModel : public CHandleListModel<Vexmira::CDevice>
{
    Q_OBJECT

public:
    using DeviceHandle = Vexmira::CHandle<Vexmira::CDevice>;

    explicit DeviceModel(QObject* pParent = nullptr);

    // False for an empty handle (nothing is appended).
    virtual bool AddDevice(const DeviceHandle& hDevice);
    // False out of range and when the operator may not delete devices; then nothing changes.
    bool RemoveDevice(int iRow);
    bool RefreshDevice(const DeviceHandle& hDevice);
    DeviceHandle GetDevice(int iRow) const;
    DeviceHandle GetDeviceByIndex(const QModelIndex& index) const;
    int FindDevice(const DeviceHandle& hDevice) const;
    // The password is left empty: the clear password never reaches a UI record.
    bool GetDeviceLoginInfo(int iRow, IMPORT_DEVICE_INFO* pInfo) const;
    // Appends one new entry per channel; the caller owns them.
    bool GetDeviceAndChannels(int iRow, IMPORT_DEVICE_INFO* pInfo,
                              QList<IMPORT_CHANNEL_INFO*>& lstChannels) const;

signals:
    void DeviceLogin();
    void SignalDeviceEvent(const CDeviceEvent& event);

public slots:
    virtual void OnDeviceEvent(const CDeviceEvent& event);

protected:
    // Logins, logouts and refreshes go out as SignalDeviceEvent, which OnDeviceEvent takes.
    void OnHandleEvent(const DeviceHandle& hDevice, int iEvent) override;
};

// The device configuration's IP channel dialogs (address, parameters by login mode, custom protocols,
// password) and its three ATM dialogs, over records as a hybrid recorder and a camera recorder hold them.
#include "Gallery.h"

#include "DataProcess/CIPParaBlock.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Pages/Config/Services/CIPCConfig.h"
#include "Pages/Config/Services/CIPCCustomProtocol.h"
#include "Pages/Config/Services/CIPCParameter.h"
#include "Pages/Config/Services/CIPCPawwsord.h"
#include "Pages/Config/Services/CPacketSet.h"
#include "Pages/Config/Services/CTransactionSet.h"
#include "Pages/Config/Services/CTriggerSet.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstring>

using Vexmira::CIPParaBlock;

namespace
{

// Opens the IP channel and ATM dialogs on hand-made records and grabs each one. Every builder
// prepares the gallery site first, then creates its dialog on the stack and sets its title. Where
// a dialog exposes its records, they are filled before ShowSettings, which takes no data in those
// cases; the address and password dialogs get their values as arguments. The registrars at the end
// wrap the builders in lambdas, which also fix the login mode.
QImage ShootIPCConfig()
{
    PrepareGallerySite(false);
    CIPCConfig dialog;
    dialog.SetTitle(QObject::tr("IPC Net Parameter Config"));
    dialog.ShowSettings(QStringLiteral("192.0.2.21"), QStringLiteral("8000"), QStringLiteral("IP Camera 01"));
    return GrabWithPopups(&dialog);
}

// Slot 0 holds the yard camera; the protocol list names two makers.
void FillParameter(CIPCParameter& dialog, int iType)
{
    // Works on the bytes of the dialog's own record. Nothing is copied back afterwards, so dialog
    // has to stay alive while block is in use.
    CIPParaBlock block(Vexmira::RecordBytes(dialog.m_struIPParaCfg));
    dialog.m_struIPParaCfg.ipChannels = 8;
    block.SetDeviceInUse(0, true);
    block.SetDeviceIPv4(0, "192.0.2.21");
    block.SetDevicePort(0, 8000);
    block.SetDeviceUser(0, "admin");
    block.SetDeviceNumber(0, 1);
    block.SetChannel(0, 1);
    block.SetOnline(0, true);
    QDR_IPC_PROTO_LIST& list = dialog.m_struProtoList;
    // Has to match the number of entries filled below.
    list.count = 2;
    list.entries[0].code = 0;
    // Copies the seven letters without a closing zero; the same holds for the five letters of the
    // second name.
    std::memcpy(list.entries[0].description, "Vexmira", 7);
    list.entries[1].code = 1;
    std::memcpy(list.entries[1].description, "ONVIF", 5);
    dialog.m_iDevType = iType;
    dialog.m_iMode = 0;
    dialog.SetTitle(QObject::tr("IPC Parameters"));
}

QImage ShootParameter(int iMode)
{
    PrepareGallerySite(false);
    CIPCParameter dialog;
    // Modes 2 and 3 are shown for a different device type than modes 0 and 1.
    FillParameter(dialog, iMode >= 2 ? 2301 : 196);
    dialog.ShowSettings();
    // The mode is chosen after ShowSettings and before the edits are filled, so the text goes into
    // the fields of the mode on show and is not set ahead of the switch.
    dialog.ModeBox()->setCurrentIndex(iMode);
    // Modes 0 and 1 share one edit, which takes either a numeric address or a host name. Mode 2
    // needs a server and a device name, and the last branch, mode 3, just a device domain.
    if (iMode == 0)
        dialog.AddressEdit()->setText(QStringLiteral("192.0.2.22"));
    else if (iMode == 1)
        dialog.AddressEdit()->setText(QStringLiteral("gate.vexmira-ddns.example"));
    else if (iMode == 2)
    {
        dialog.ServerEdit()->setText(QStringLiteral("192.0.2.250"));
        dialog.DeviceNameEdit()->setText(QStringLiteral("gate"));
    }
    else
        dialog.DeviceDomainEdit()->setText(QStringLiteral("gate"));
    return GrabWithPopups(&dialog);
}

QImage ShootProtocol()
{
    PrepareGallerySite(false);
    CIPCCustomProtocol dialog;
    dialog.SetTitle(QObject::tr("Custom Protocol Management"));
    // Refers to the first protocol held by the dialog, so the writes reach it without a setter.
    QDR_CUSTOM_PROTOCOL& entry = dialog.Protocols().protocols[0];
    std::memcpy(entry.name, "Lobby RTSP", 10);
    entry.subStreamEnable = 1;
    entry.mainStream.type = 1;
    // The main stream gets transport 2 and the sub stream 1, so the two halves of the dialog show
    // different choices.
    entry.mainStream.transport = 2;
    entry.mainStream.port = 554;
    std::memcpy(entry.mainStream.path, "/live/main", 10);
    entry.subStream.type = 1;
    entry.subStream.transport = 1;
    entry.subStream.port = 554;
    std::memcpy(entry.subStream.path, "/live/sub", 9);
    dialog.ShowSettings();
    return GrabWithPopups(&dialog);
}

QImage ShootPassword()
{
    PrepareGallerySite(false);
    CIPCPawwsord dialog;
    dialog.SetTitle(QObject::tr("IPC Password Config"));
    const uint8_t aStored[16] = {};
    dialog.ShowSettings(QStringLiteral("IP Camera 01"), aStored);
    return GrabWithPopups(&dialog);
}

QImage ShootPacket()
{
    PrepareGallerySite(false);
    CPacketSet dialog;
    dialog.SetTitle(QObject::tr("Packet Analysis"));
    // Both packets are raw byte arrays written by offset. In the first, one text starts at byte 4
    // and a second at byte 16, so the first may take at most 12 bytes before it runs into the
    // second.
    dialog.m_aPacket1[0] = 1;
    std::memcpy(dialog.m_aPacket1.data() + 4, "0A1B", 4);
    std::memcpy(dialog.m_aPacket1.data() + 16, "END", 3);
    dialog.m_aPacket2[0] = 1;
    // Set in the second packet alone, so the two packets do not look alike.
    dialog.m_aPacket2[2] = 7;
    std::memcpy(dialog.m_aPacket2.data() + 4, "ATM", 3);
    dialog.ShowSettings();
    return GrabWithPopups(&dialog);
}

QImage ShootTransaction()
{
    PrepareGallerySite(false);
    CTransactionSet dialog;
    dialog.SetTitle(QObject::tr("Trading information Analysis"));
    // The texts and numbers below sit at fixed byte offsets of one layout; the second text starts
    // at byte 100, after the last number at 88.
    std::memcpy(dialog.m_aLayout1.data() + 8, "CARD", 4);
    dialog.m_aLayout1[20] = 2;
    dialog.m_aLayout1[40] = 20;
    dialog.m_aLayout1[44] = 10;
    dialog.m_aLayout1[80] = 1;
    dialog.m_aLayout1[84] = 16;
    dialog.m_aLayout1[88] = 32;
    std::memcpy(dialog.m_aLayout1.data() + 100, "Card:", 5);
    dialog.ShowSettings();
    return GrabWithPopups(&dialog);
}

QImage ShootTrigger()
{
    PrepareGallerySite(false);
    CTriggerSet dialog;
    dialog.SetTitle(QObject::tr("Trigger Channel"));
    dialog.m_aTrigger[0] = 1;
    dialog.m_aTrigger[2] = 1;
    dialog.m_aTrigger[64] = 30;
    dialog.m_aTrigger[68] = 1;
    // The channel count and the first channel are plain members beside the raw trigger bytes, and
    // must be set before ShowSettings as well.
    dialog.m_iAnalogChanNum = 4;
    dialog.m_iStartChan = 1;
    dialog.ShowSettings();
    return GrabWithPopups(&dialog);
}

const GalleryRegistrar s_ipc_config("devcfg", "ipc-config", [] { return ShootIPCConfig(); });
// This and the next three differ in the mode passed: 0 for address, 1 for domain, 2 for server and
// 3 for DDNS. The number is also the index in the mode box, so a change in the box's order would
// put shots under the wrong names.
const GalleryRegistrar s_ipc_ip("devcfg", "ipc-parameter-ip", [] { return ShootParameter(0); });
const GalleryRegistrar s_ipc_domain("devcfg", "ipc-parameter-domain", [] { return ShootParameter(1); });
const GalleryRegistrar s_ipc_ipserver("devcfg", "ipc-parameter-ipserver", [] { return ShootParameter(2); });
const GalleryRegistrar s_ipc_ddns("devcfg", "ipc-parameter-ddns", [] { return ShootParameter(3); });
const GalleryRegistrar s_ipc_protocol("devcfg", "ipc-protocol", [] { return ShootProtocol(); });
const GalleryRegistrar s_ipc_password("devcfg", "ipc-password", [] { return ShootPassword(); });
const GalleryRegistrar s_ipc_packet("devcfg", "atm-packet", [] { return ShootPacket(); });
const GalleryRegistrar s_ipc_transaction("devcfg", "atm-transaction", [] { return ShootTransaction(); });
const GalleryRegistrar s_ipc_trigger("devcfg", "atm-trigger", [] { return ShootTrigger(); });

} // namespace

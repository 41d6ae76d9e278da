#pragma once
// A world device that answers LAN discovery: "admin" logs in with the given password, the factory
// password is that password with "-f", the MAC ends in the address's last number.

#include <quadrel/SimControl.h>

#include <string>

inline QuadrelSim::DeviceSetup DiscoverableSetup(
    const std::string& strAddress, int iPort, const std::string& strSerial, const std::string& strPassword,
    const std::string& strResetCode, int iTypeCode = 0x2041,
    QuadrelSim::DeviceKind kind = QuadrelSim::DeviceKind::Encoder)
{
    QuadrelSim::DeviceSetup setup;
    setup.kind = kind;
    setup.address = strAddress;
    setup.port = iPort;
    setup.serial = strSerial;
    setup.analogCount = kind == QuadrelSim::DeviceKind::Encoder ? 2 : -1;
    setup.zeroCount = kind == QuadrelSim::DeviceKind::Encoder ? 0 : -1;
    setup.users.push_back({"admin", strPassword});
    setup.discovery.discoverable = true;
    setup.discovery.typeCode = iTypeCode;
    setup.discovery.description = "DVR";
    setup.discovery.mac = "02:00:00:00:00:" + strAddress.substr(strAddress.rfind('.') + 1);
    setup.discovery.factoryPassword = strPassword + "-f";
    setup.discovery.resetCode = strResetCode;
    return setup;
}

#pragma once
// The capability documents (XML answers of QDR_GetDeviceAbility) a device gives, made from its profile
// row, its setup and the request.

#include <quadrel/SimControl.h>

#include <cstdint>
#include <string>

namespace QuadrelSim
{

// QDR_ERR_NONE with the answer, QDR_ERR_NOT_SUPPORTED for an ability the device lacks,
// QDR_ERR_PARAMETER for a request it cannot read, QDR_ERR_CHANNEL for a channel it does not have.
uint32_t AbilityDocument(const DeviceSetup& setup, uint32_t ability, const std::string& request,
                         std::string* answer);

} // namespace QuadrelSim

/*
 * Packs the two numbers of an IP alarm input into the record the V40 label formatter takes.
 */
#include "DeviceHelpers.h"

#include "Utilities.h"

namespace Vexmira
{

std::string MakeIPAlarmInLabel(const void* pIPParaReply, uint8_t byIPDevice, uint8_t byInput)
{
    const QDR_IP_ALARM_SOURCE struSource{byIPDevice, byInput};
    return FormatIPAlarmInLabelV40(static_cast<const QDR_IPCHANNEL_CFG_V40*>(pIPParaReply), &struSource);
}

} // namespace Vexmira

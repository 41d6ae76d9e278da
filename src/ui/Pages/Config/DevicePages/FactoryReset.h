#pragma once

#include <cstdint>

class QString;
class QWidget;

namespace Vexmira
{
class CRemoteConfigApp;
} // namespace Vexmira

// What came of the factory reset of a device or an NVR.
enum class FactoryReset
{
    Refused,   // the device refused: the write gate's and the SDK's last errors say why
    Later,     // restored; the operator reboots later
    RebootNow, // restored; the operator asked to reboot now
};

// Restores the factory settings under the login on a worker behind the wait dialog, then asks whether to
// reboot now; each dialog words the question itself and tells a refusal in its own texts.
FactoryReset RestoreFactorySettings(Vexmira::CRemoteConfigApp& app, int32_t lUserID, QWidget* pParent,
                                    const QString& strTitle, const QString& strQuestion);

// Reboots the device of the login on a worker behind the wait dialog: true when the device took it,
// else the write gate's and the SDK's last errors say why.
bool RebootBehindWaitDialog(int32_t lUserID, QWidget* pParent);

/*
 * Runs a factory reset or a reboot on a worker while the wait dialog is up, and turns the outcome
 * into a plain answer for the caller. Both go through CallBehindWaitDialog, which brings the
 * worker's error back by value and sets it again on the calling thread. The reboot question
 * follows only a restore that succeeded.
 */
#include "FactoryReset.h"

#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "Public/CWarningDlg.h"
#include "Public/OffGuiThread.h"

#include <quadrel/Quadrel.h>

#include <QCoreApplication>
#include <QString>

namespace
{

// The call runs on a worker behind the wait dialog; its refusal comes back by value and is left as the
// GUI thread's last error for the caller's texts. True when the device took it.
template <class Call> bool CallBehindWaitDialog(QWidget* pParent, const char* pszTitle, Call call)
{
    const int iError = RunBehindWaitDialog(
                           pParent, WaitDialogOptions{QCoreApplication::translate("CDeviceConfig", pszTitle)},
                           [call]
                           {
                               // Clears what an earlier call left, so a nonzero gate error below
                               // belongs to this call.
                               Vexmira::CConfigWriteGate::SetLastError(0);
                               if (call() > 0)
                                   return 0;
                               const int iGate = Vexmira::CConfigWriteGate::LastError();
                               // The gate's error goes before the SDK's. With neither set, -1
                               // still marks the failure, as 0 would read as success.
                               const int iLast = iGate != 0 ? iGate : static_cast<int>(QDR_GetLastError());
                               return iLast != 0 ? iLast : -1;
                           })
                           .value_or(-1);
    // With an SDK error of 7 the caller finds 7 here; -1 carries no code and is stored as 0,
    // though the function still returns false.
    Vexmira::CConfigWriteGate::SetLastError(iError > 0 ? iError : 0);
    return iError == 0;
}

} // namespace

FactoryReset RestoreFactorySettings(Vexmira::CRemoteConfigApp&, int32_t lUserID, QWidget* pParent,
                                    const QString& strTitle, const QString& strQuestion)
{
    if (!CallBehindWaitDialog(pParent, QT_TRANSLATE_NOOP("CDeviceConfig", "Processing..."),
                              [lUserID] { return Vexmira::CRemoteConfigApp().RestoreConfig(lUserID); }))
        return FactoryReset::Refused;
    return ShowQuestionBox(strTitle, strQuestion, pParent) == 1 ? FactoryReset::RebootNow
                                                                : FactoryReset::Later;
}

bool RebootBehindWaitDialog(int32_t lUserID, QWidget* pParent)
{
    return CallBehindWaitDialog(pParent, QT_TRANSLATE_NOOP("CDeviceConfig", "Processing..."),
                                [lUserID] { return Vexmira::CRemoteConfigApp().RebootDevice(lUserID); });
}

#include "FactoryReset.h"

#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "Public/CWarningDlg.h"

#include <QString>

FactoryReset RestoreFactorySettings(Vexmira::CRemoteConfigApp& app, int32_t lUserID, QWidget* pParent,
                                    const QString& strTitle, const QString& strQuestion)
{
    Vexmira::CConfigWriteGate::SetLastError(0);
    if (app.RestoreConfig(lUserID) <= 0)
        return FactoryReset::Refused;
    return ShowQuestionBox(strTitle, strQuestion, pParent) == 1 ? FactoryReset::RebootNow
                                                                : FactoryReset::Later;
}

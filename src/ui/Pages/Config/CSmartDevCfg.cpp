/*
 * Keeps its own copy of a camera's device record and wipes the password, bytes 53 to 68, in Init
 * and on destruction.
 */
#include "CSmartDevCfg.h"

#include "DataProcess/CSecretStore.h"

CSmartDevCfg::CSmartDevCfg(QWidget* pParent) : CBaseDialog(pParent, true, true, true, false, true)
{
    SetCloseBtnVisible(true);
}

CSmartDevCfg::~CSmartDevCfg()
{
    // Needed for a dialog destroyed without Init.
    Vexmira::CSecretStore::Wipe(m_record.data() + PASSWORD_AT, PASSWORD_WIDTH);
}

void CSmartDevCfg::SetDeviceInfo(const DeviceRecord& record)
{
    m_record = record;
}

bool CSmartDevCfg::Init()
{
    // No analysis configuration library comes with this client.
    Vexmira::CSecretStore::Wipe(m_record.data() + PASSWORD_AT, PASSWORD_WIDTH);
    return false;
}

#include "moc_CSmartDevCfg.cpp"

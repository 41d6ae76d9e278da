// The records and slots of the User page: the device's users: the records are described, the slots are
// not built yet and do nothing.
#include "CDeviceConfig.h"

void CDeviceConfig::InitialControls_User() {}

void CDeviceConfig::AddRemoteUser() {}

void CDeviceConfig::ModifyRemoteUser() {}

void CDeviceConfig::DeleteRemoteUser() {}

void CDeviceConfig::ShowDeviceInfo_User() {}

void CDeviceConfig::SetDeviceInfo_User() {}

void CDeviceConfig::SaveDeviceInfo_User() {}

void CDeviceConfig::OnSelectionChanged(const QItemSelection&, const QItemSelection&) {}

// The user table is read by the constructor: the save and close checks need it on every page.
void CDeviceConfig::DescribePage_User(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    table.Add(Record("users", m_struUserCfg, nullptr, &App::SetUserCfg))
        .ReadByFrame()
        .Result(&m_iRetUser)
        .Log(Vexmira::OPLOG_USER_CONFIG, QT_TRANSLATE_NOOP("QObject", "User Param Configuration"));
}

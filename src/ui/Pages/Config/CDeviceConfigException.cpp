// The records and slots of the Exception page: the records are described, the slots are
// not built yet and do nothing.
#include "CDeviceConfig.h"

void CDeviceConfig::InitialControls_Exception() {}

void CDeviceConfig::ShowDeviceInfo_Exception() {}

void CDeviceConfig::GetExceptionType(int) {}

void CDeviceConfig::ShowExceptionAction(int) {}

void CDeviceConfig::SetDeviceInfo_Exception() {}

void CDeviceConfig::SaveDeviceInfo_Exception() {}

void CDeviceConfig::SetExceptionAlarmOutState() {}

void CDeviceConfig::DescribePage_Exception(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    table.Add(Record("exceptions", m_struExceptionCfg, &App::GetExceptionCfg, &App::SetExceptionCfg))
        .Result(&m_iRetException)
        .Log(Vexmira::OPLOG_EXCEPTION_CONFIG, QT_TRANSLATE_NOOP("QObject", "Exception Param Configuration"));
}

#pragma once

#include "CDevicePage.h"

#include <vector>

// The Exception page: what the device does on each exception type (audio warning, upload to the
// centre, e-mail, alarm outputs). All types share one set of widgets; the handler of the shown type
// lives in the widgets until the type changes or the page is saved.
class CExceptionPage : public CDevicePage
{
public:
    // The alarm outputs the dialog read on its first show, which the output list names.
    CExceptionPage(DeviceConfigShared& shared, const CRecordPair<QDR_ALARMOUT_LIST>& alarmOuts,
                   const CRecordPair<QDR_IPALARMOUT_CFG>& ipAlarmOuts);

    void Describe(PageTable& table) override;
    void Show() override;
    // The shown type's widgets into its handler.
    void Read() override;

    // The type's settings go back into the record before the newly chosen type is shown.
    void TypeChanged();
    void ShowAction(int iType);
    void AlarmOutChecked();

    CRecordPair<QDR_EXCEPTION_CFG> m_struExceptionCfg;
    int m_iRetException = 0; // the save's result ("Exception" in the report)

private:
    int DeviceType() const { return m_shared.deviceCfg.fetched.deviceType; }

    const CRecordPair<QDR_ALARMOUT_LIST>& m_alarmOuts;
    const CRecordPair<QDR_IPALARMOUT_CFG>& m_ipAlarmOuts;
    int m_iCurExceptionType = 0; // the handler whose settings the widgets hold
    int m_iAnalogAlarmOutRows = 0;
    int m_iIPAlarmOutRows = 0;
    // The trigger flag of each row of the output list, in row order: an IP output keeps the flag of its
    // own slot, whatever rows come before it.
    std::vector<int> m_vecRowFlags;
};

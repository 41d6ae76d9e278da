#pragma once

#include "CDevicePage.h"

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;

// The Other page: the device's serial ports, shown one entry at a time and read back at every save
// (written when they come back different), and the daylight-saving widgets that mirror the Network
// page's record, written into it only after a change in them.
class COtherPage : public CDevicePage
{
public:
    // dst: the Network page's daylight-saving record; deviceType: the device's type when shown.
    COtherPage(DeviceConfigShared& shared, CRecordPair<QDR_ZONE_DST_CFG>& dst,
               std::function<int()> deviceType);

    void Describe(PageTable& table) override;
    void Fetch() override;
    void Show() override;
    void Read() override;

    // The port box chose another entry: the shown one keeps its widgets, the chosen one is shown.
    void COMChange();
    void ShowRS232Info(int iPort);
    // The PTZ mode fixes the line settings.
    void COMWorkModeChange();
    void OnEnableDSTChecked(int iState);

    CRecordPair<QDR_RS232_CFG> m_struRS232Cfg;
    int m_iRetOther = 0; // the save's result ("Other " in the report)

private:
    std::array<QComboBox*, 6> PortBoxes() const;
    // The shown port's boxes into its entry.
    void StorePort();

    CRecordPair<QDR_ZONE_DST_CFG>& m_struDSTCfg;
    std::function<int()> m_fnDeviceType;
    int m_iCurrentCOM = 0;      // the port entry the serial widgets show
    bool m_bTabRemoved = false; // the third tab went on a first visit (a cancelled read comes back)
    bool m_bShown = false;      // the page was shown: the port box's switches store the widgets
    bool m_bDSTChanged = false; // the daylight-saving widgets were changed after the first show
    std::array<uint32_t, 2> m_anFetchedModes{}; // work modes of ports 1 and 2 the device held before the save
};

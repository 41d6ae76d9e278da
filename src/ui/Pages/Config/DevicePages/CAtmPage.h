#pragma once

#include "CDevicePage.h"

class QString;

// The ATM page: whether the recorder takes in an ATM's transaction data, how it arrives, the ATM's
// address or the listening port, the protocol type and, for a customised protocol, the packet,
// transaction and trigger settings of their dialogs. An accepted write asks to reboot; a refused one
// is reported as "ATM ".
class CAtmPage : public CDevicePage
{
public:
    explicit CAtmPage(DeviceConfigShared& shared);
    // Prepares the page's widgets and connects them, once they are built.
    void InitialControls();

    void Describe(PageTable& table) override;
    void Show() override;
    void Read() override;

    void OnSetATMEnable();
    // The fields show the record's values, not what was typed before the mode changed.
    void OnInputModeChanged(int iIndex);
    void SetATMType(int iType);
    void OnATMTypeChanged(const QString& strType);
    void OnClickPacketSet();
    void OnClickTransactionSet();
    void OnClickChannelSet();

    CRecordPair<QDR_ATM_FRAME_FORMAT> m_struAtmFrameFormat;
    CRecordPair<QDR_ATM_PROTOCOL> m_struAtmProtocol; // read only: the types each input mode offers
    int m_iRetAtm = 0;                               // the save's result ("ATM " in the report)
};

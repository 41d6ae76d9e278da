#pragma once

#include "CDevicePage.h"

// The ZeroChannel page: coding, bit rate and frame rate of the zero channel, its split screen, dwell
// time and camera order. The boxes are fields of the two records' rows; a device value that no item
// carries leaves its box empty and the stored value as it is.
class CZeroChannelPage : public CDevicePage
{
public:
    explicit CZeroChannelPage(DeviceConfigShared& shared);
    // Fills the page's boxes, once they are built.
    void InitialControls();

    void Describe(PageTable& table) override;

    // The camera order dialog over the split mode the page shows, saved or not; Cancel keeps the record.
    void SetOrder();

    CRecordPair<QDR_ZEROCHAN_CFG> m_struZeroChanCfg;
    CRecordPair<QDR_ZERO_PREVIEW_CFG> m_struZeroZoomCfg;
    int m_iRetZero = 0; // the save's result of both records ("ZeroCamera" in the report)
};

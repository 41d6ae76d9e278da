#pragma once

#include "Public/CBaseDialog.h"

#include <cstdint>

class QLabel;
class QTreeWidget;

namespace Vexmira
{
struct CRaidParamCapability;
}

// The device's RAID arrays: what its adapter can make and the disks it has, read from the device when
// the dialog is first shown. This client makes no array: the dialog says so and sends nothing.
class CRaidConfigDlg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CRaidConfigDlg(int32_t lUserID, QWidget* pParent = nullptr);

    // The RAID levels the adapter offers, one bit per level.
    void SetAdapterValue(uint16_t nValue);
    // The array recorder switches RAID on and off only: the adapter's levels and limits are hidden.
    void SetType199(bool bType199);
    // Reads the disk table from the device and lists its disks.
    void LoadDisks();

    const Vexmira::CRaidParamCapability* m_pRaidCap = nullptr;
    int m_iRaidCapResult = 0;

    QTreeWidget* DiskList() const { return m_pDisks; }
    QString StatusText() const;
    uint16_t AdapterValue() const { return m_nAdapterValue; }

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    int32_t m_lUserID = -1;
    uint16_t m_nAdapterValue = 0;
    bool m_bLoaded = false;
    QLabel* m_pLevelsLabel = nullptr;
    QLabel* m_pLevels = nullptr;
    QLabel* m_pLimitsLabel = nullptr;
    QLabel* m_pLimits = nullptr;
    QTreeWidget* m_pDisks = nullptr;
    QLabel* m_pStatus = nullptr;
};

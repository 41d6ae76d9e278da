#pragma once

#include "CRaidConfig.h"
#include "Public/CBackgroundJob.h"
#include "Public/CBaseDialog.h"

#include <QModelIndex>

#include <cstdint>
#include <memory>

class QTimer;

namespace Ui
{
class CCreateArrayDlgClass;
}

namespace Vexmira
{
struct CRaidParamCapability;
}

// A new array from free disks the operator checks, with its name, level and initialise type. The
// capacity the device would give it is asked again, once, shortly after the level or the disks change.
// Stays open after each array so that several can be made one after the other.
class CCreateArrayDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT

public:
    // Changes within this time are asked of the device once.
    static constexpr int CAPACITY_DELAY_MS = 250;

    CCreateArrayDlg(int32_t lUserID, int iRaidLevelMask, const QDR_PHY_DISK_LIST* pDisks,
                    const Vexmira::CRaidParamCapability* pCapability, QWidget* pParent = nullptr);
    ~CCreateArrayDlg() override;

    Ui::CCreateArrayDlgClass* Form() const { return m_pUi.get(); }
    const QDR_ARRAY_PARAM& Request() const { return m_struRequest; }

public slots:
    void OnOK();
    void OnDiskListDataChanged(const QModelIndex& index);
    void OnRaidTypeChanged(int iIndex);
    void OnUpDateArraySize();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void InitDialog();
    void GetArrayParam();
    bool HasCapability() const;

    std::unique_ptr<Ui::CCreateArrayDlgClass> m_pUi;
    int32_t m_lUserID = -1;
    int m_iRaidLevelMask = 0;
    const Vexmira::CRaidParamCapability* m_pCapability = nullptr;
    QDR_PHY_DISK_LIST m_struDisks{};
    QDR_ARRAY_PARAM m_struRequest{};
    QTimer* m_pCapacityTimer = nullptr;
    CBackgroundJob m_capacity; // the device computing the capacity of the chosen disks
};

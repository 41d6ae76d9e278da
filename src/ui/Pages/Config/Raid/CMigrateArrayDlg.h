#pragma once

#include "CRaidConfig.h"
#include "Public/CBaseDialog.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Ui
{
class CMigrateArrayDlgClass;
}

namespace Vexmira
{
struct CRaidParamCapability;
}

// An array grows onto free disks the operator checks, to the level chosen among those the device
// allows. Accepted a second after the device took the request.
class CMigrateArrayDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT

public:
    // The pause before the start notice, the dialog disabled meanwhile.
    static constexpr int START_DELAY_MS = 1000;

    CMigrateArrayDlg(int32_t lUserID, const QDR_ARRAY_INFO* pArray, const QDR_PHY_DISK_LIST* pDisks,
                     std::vector<int> vecTargetLevels, const Vexmira::CRaidParamCapability* pCapability,
                     QWidget* pParent = nullptr);
    ~CMigrateArrayDlg() override;

    Ui::CMigrateArrayDlgClass* Form() const { return m_pUi.get(); }

public slots:
    void OnOK();

private:
    std::unique_ptr<Ui::CMigrateArrayDlgClass> m_pUi;
    int32_t m_lUserID = -1;
    const QDR_ARRAY_INFO* m_pArray = nullptr;
    const QDR_PHY_DISK_LIST* m_pDisks = nullptr;
};

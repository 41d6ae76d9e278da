#pragma once

#include "CRaidConfig.h"
#include "Public/CBaseDialog.h"

#include <QItemSelection>

#include <cstdint>
#include <memory>
#include <vector>

namespace Ui
{
class CCreateVirtualDiskDlgClass;
}

namespace Vexmira
{
struct CRaidParamCapability;
}

// How one array's space is cut into slices: a virtual disk is made in a free slice or deleted from an
// allocated one. After each change the opener's space allocation and virtual-disk list are read
// again into the opener's own records. Ends Accepted when it changed something.
class CCreateVirtualDiskDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT

public:
    CCreateVirtualDiskDlg(int32_t lUserID, int iArrayIndex, QDR_ARRAY_LIST* pArrays,
                          QDR_VIRTUAL_DISK_LIST* pVirtualDisks, QDR_ARRAY_SPACE* pSpaceAlloc,
                          const Vexmira::CRaidParamCapability* pCapability, QWidget* pParent = nullptr);
    ~CCreateVirtualDiskDlg() override;

    Ui::CCreateVirtualDiskDlgClass* Form() const { return m_pUi.get(); }

public slots:
    void OnDelete();
    void OnCreate();
    void OnListSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void ShowSpaceList();
    bool RefreshVirtualDiskInfo();
    int GetCurrentRow() const;
    void UpdateSelectedSpace();
    int GetCurrentSliceID() const;
    QString VirtualDiskName(int iId) const;
    void Finish();

    std::unique_ptr<Ui::CCreateVirtualDiskDlgClass> m_pUi;
    int32_t m_lUserID = -1;
    int m_iArrayIndex = -1;
    QDR_ARRAY_LIST* m_pArrays = nullptr;
    QDR_VIRTUAL_DISK_LIST* m_pVirtualDisks = nullptr;
    QDR_ARRAY_SPACE* m_pSpaceAlloc = nullptr;
    std::vector<int> m_vecRowSlices;
    bool m_bChanged = false;
};

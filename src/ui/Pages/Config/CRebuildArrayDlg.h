#pragma once

#include "CRaidConfig.h"
#include "Public/CBaseDialog.h"

#include <QRadioButton>

#include <array>
#include <cstdint>
#include <memory>

namespace Ui
{
class CRebuildArrayDlgClass;
class CSetSpareDlgClass;
} // namespace Ui

namespace Vexmira
{
struct CRaidParamCapability;
}

// A degraded array rebuilds onto the free disk chosen. Accepted a second after the device took it.
class CRebuildArrayDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT

public:
    static constexpr int START_DELAY_MS = 1000;

    CRebuildArrayDlg(int32_t lUserID, const tagArrayInfo* pArray, const tagPhyDiskList* pDisks,
                     QWidget* pParent = nullptr);
    ~CRebuildArrayDlg() override;

    Ui::CRebuildArrayDlgClass* Form() const { return m_pUi.get(); }

public slots:
    void OnOK();

private:
    std::unique_ptr<Ui::CRebuildArrayDlgClass> m_pUi;
    int32_t m_lUserID = -1;
    const tagArrayInfo* m_pArray = nullptr;
    const tagPhyDiskList* m_pDisks = nullptr;
};

// A free disk becomes the global spare or the spare of one array, as far as the device offers either.
class CSetSpareDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT

public:
    CSetSpareDlg(int32_t lUserID, int iSlot, const tagArrayList* pArrays,
                 const Vexmira::CRaidParamCapability* pCapability, QWidget* pParent = nullptr);
    ~CSetSpareDlg() override;

    Ui::CSetSpareDlgClass* Form() const { return m_pUi.get(); }
    const tagSpareDiskParam& Request() const { return m_struRequest; }

public slots:
    void OnArrayRadioClick();
    void OnOK();

private:
    std::unique_ptr<Ui::CSetSpareDlgClass> m_pUi;
    int32_t m_lUserID = -1;
    int m_iSlot = -1;
    const tagArrayList* m_pArrays = nullptr;
    tagSpareDiskParam m_struRequest{};
    std::array<QRadioButton*, 8> m_arrArrayRadios{};
};

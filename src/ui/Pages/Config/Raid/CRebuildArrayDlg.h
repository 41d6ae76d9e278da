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

    CRebuildArrayDlg(int32_t lUserID, const QDR_ARRAY_INFO* pArray, const QDR_PHY_DISK_LIST* pDisks,
                     QWidget* pParent = nullptr);
    ~CRebuildArrayDlg() override;

    Ui::CRebuildArrayDlgClass* Form() const { return m_pUi.get(); }

public slots:
    void OnOK();

private:
    std::unique_ptr<Ui::CRebuildArrayDlgClass> m_pUi;
    int32_t m_lUserID = -1;
    const QDR_ARRAY_INFO* m_pArray = nullptr;
    const QDR_PHY_DISK_LIST* m_pDisks = nullptr;
};

// A free disk becomes the global spare or the spare of one array, as far as the device offers either.
class CSetSpareDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT

public:
    CSetSpareDlg(int32_t lUserID, int iSlot, const QDR_ARRAY_LIST* pArrays,
                 const Vexmira::CRaidParamCapability* pCapability, QWidget* pParent = nullptr);
    ~CSetSpareDlg() override;

    Ui::CSetSpareDlgClass* Form() const { return m_pUi.get(); }
    const QDR_SPARE_DISK_PARAM& Request() const { return m_struRequest; }

public slots:
    void OnArrayRadioClick();
    void OnOK();

private:
    std::unique_ptr<Ui::CSetSpareDlgClass> m_pUi;
    int32_t m_lUserID = -1;
    int m_iSlot = -1;
    const QDR_ARRAY_LIST* m_pArrays = nullptr;
    QDR_SPARE_DISK_PARAM m_struRequest{};
    std::array<QRadioButton*, 8> m_arrArrayRadios{};
};

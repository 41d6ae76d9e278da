#pragma once

#include "Public/CBaseDialog.h"

#include <QList>

#include <quadrel/QuadrelDeviceConfig.h>

#include <cstdint>
#include <memory>

class QComboBox;
class QGridLayout;
class QKeyEvent;

namespace Ui
{
class DlgZeroOrder;
} // namespace Ui

// Which channel the zero channel shows in which window of its split screen. The opener copies the
// analog channel count, the IP-channel block and the zero-channel preview block in, calls Init and runs
// the dialog; on Accepted the preview block holds the new order (255 for no channel).
class CZeroOrder : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int POSITIONS = sizeof(QDR_ZERO_PREVIEW_CFG::windowOrder);
    static constexpr uint8_t NO_CHANNEL = 255;

    explicit CZeroOrder(QWidget* pParent = nullptr);
    ~CZeroOrder() override;

    void Init();

    uint8_t m_byAnaChanNum = 0;
    uint8_t m_byIPParamValid = 0;
    QDR_IPPARA_CFG m_struIPParamV40{};
    QDR_ZERO_PREVIEW_CFG m_struZeroZoomCfg{};

    // For tests and the gallery.
    QComboBox* PositionBox(int iPosition) const { return m_lstComboBoxes.value(iPosition); }
    int CurrentPage() const { return m_iPage; }
    Ui::DlgZeroOrder* Form() const { return m_pUi.get(); }

public slots:
    void SlotSettings();
    void ClickedBtnDefault();
    void ClickedBtnNext();
    void ClickedBtnPrivious();
    // A window's list took a new entry (position 1-32): no other window keeps that channel.
    void SetComboBox(int iPosition, int iIndex);
    void SetAllComboxItem(int iPosition, int iIndex);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void FillChannels();
    void ShowFirstPage(int iMode);
    void ShowPage(int iPage);
    void ShowOrder();
    void SaveOrder(int iMode);

    std::unique_ptr<Ui::DlgZeroOrder> m_pUi;
    QGridLayout* m_pGrid = nullptr;
    QList<QComboBox*> m_lstComboBoxes;
    int m_iSplitMode = -1;
    int m_iPage = 0;
};

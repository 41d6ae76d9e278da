#pragma once

#include "Pages/Config/DevicePages/CHolidayTempModel.h"
#include "Public/CBaseDialog.h"

#include <memory>

namespace Ui
{
class UiHolidayConfig;
} // namespace Ui

// The "Edit Holiday" dialog over one row of the holiday model: an accepted edit changes the model's
// current block only; the device sees it when the holiday page is saved.
class CHolidayConfig : public CBaseDialog
{
    Q_OBJECT

public:
    CHolidayConfig(CHolidayTempModel* pModel, int iRow, QWidget* pParent = nullptr);
    ~CHolidayConfig() override;

    void ShowHoliday(int iRow);
    Ui::UiHolidayConfig* Form() const { return m_pUi.get(); }

public slots:
    void OnSlotCurrentIndexChanged(int iIndex);
    void OnSlotSaveConfig();

private:
    // Focus and the tool tip at the name edit.
    void RefuseName(const QString& strText);

    std::unique_ptr<Ui::UiHolidayConfig> m_pUi;
    CHolidayTempModel* m_pModel;
    int m_iRow;
    CHolidayTempModel::Record m_abyRecord{};
};

#pragma once

#include "CDevicePage.h"
#include "CHolidayTempModel.h"

#include <optional>

class QModelIndex;

// The Holiday page: the device's 32 holidays in the holiday model; the edit cell of a row opens the
// editor, which changes the model only; saving sends the block, as the frame's row, when it changed.
class CHolidayPage : public CDevicePage
{
public:
    explicit CHolidayPage(DeviceConfigShared& shared);
    // Prepares the page's widgets, once they are built.
    void InitialControls();

    // The record joins on the first visit, when the model has taken what the read gave.
    void Describe(PageTable&) override {}
    std::function<FetchApply()> FetchJob() override;

    // The editor of the row whose edit cell was clicked.
    void EditRow(const QModelIndex& index);

    int m_iRetHoliday = 0; // the save's result ("Holiday" in the report)

private:
    void TakeModel(const std::optional<CHolidayTempModel::Block>& read);

    CHolidayTempModel* m_pHolidayModel = nullptr; // made on the first visit, a child of the dialog
};

#pragma once

#include "CDevicePage.h"

class CHolidayTempModel;
class QModelIndex;

// The Holiday page: the device's 32 holidays in the holiday model; the edit cell of a row opens the
// editor, which changes the model only; saving sends the block when it changed.
class CHolidayPage : public CDevicePage
{
public:
    explicit CHolidayPage(DeviceConfigShared& shared);

    // The record joins on the first visit, when the model has read it.
    void Describe(PageTable&) override {}
    void Fetch() override;
    void Save() override;

    // The editor of the row whose edit cell was clicked.
    void EditRow(const QModelIndex& index);

    int m_iRetHoliday = 0; // the save's result ("Holiday" in the report)

private:
    CHolidayTempModel* m_pHolidayModel = nullptr; // made on the first visit, a child of the dialog
};

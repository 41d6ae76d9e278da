// The Holiday page: the device's 32 holidays in the holiday model; the edit cell of a row opens the
// editor, which changes the model only; saving sends the block when it changed.
#include "CDeviceConfig.h"
#include "ui_DeviceWndConfig.h"

#include "CHolidayTempModel.h"
#include "Pages/Config/Services/CHolidayConfig.h"

void CDeviceConfig::InitialControls_Holiday()
{
    SetHelpBanner(ROW_HOLIDAY, tr("Holiday settings."), QString());
}

// The model reads the block; its two blocks join the page as a record, so that closing asks about an
// unsaved edit. The page writes the block itself.
void CDeviceConfig::LoadHolidayPage()
{
    if (m_holiday.pHolidayModel != nullptr)
        return;
    m_holiday.pHolidayModel = new CHolidayTempModel(m_lUserID, this);
    CTableView* pView = m_pUi->m_pHolidayTreeView;
    pView->setModel(m_holiday.pHolidayModel);
    const int aiWidths[] = {40, 190, 60, 150, 150, 20};
    for (int i = 0; i < 6; ++i)
        pView->setColumnWidth(i, aiWidths[i]);
    PageRecord holidays;
    holidays.pszName = "holidays";
    holidays.view = [this]
    {
        CHolidayTempModel* pModel = m_holiday.pHolidayModel;
        return pModel != nullptr
                   ? CRecordView{pModel->CurrentBlock(), pModel->SavedBlock(), CHolidayTempModel::BLOCK_BYTES}
                   : CRecordView();
    };
    holidays.TakeReadResult(m_holiday.pHolidayModel->WasRead() ? 0 : -1);
    Page(ROW_HOLIDAY).Add(std::move(holidays)).Result(&m_iRetHoliday);
    if (Page(ROW_HOLIDAY).ReadFailed())
        DisableUnreadPage(ROW_HOLIDAY);
}

// Only after a write: a save with the list unchanged sends and logs nothing.
void CDeviceConfig::SaveDeviceInfo_Holiday()
{
    CHolidayTempModel* pModel = m_holiday.pHolidayModel;
    if (pModel == nullptr)
        return;
    const bool bChanged = pModel->IsModified();
    if (!pModel->SaveHolidayCfg())
    {
        m_iRetHoliday = -1;
        return;
    }
    m_iRetHoliday = 0;
    if (bChanged)
        AddConfigLog(Vexmira::OPLOG_HOLIDAY_CONFIG,
                     QT_TRANSLATE_NOOP("QObject", "Holiday Param Configuration"));
}

void CDeviceConfig::OnSlotClickAction(const QModelIndex& index)
{
    if (m_holiday.pHolidayModel == nullptr || !index.isValid() || index.column() != 5)
        return;
    CHolidayConfig editor(m_holiday.pHolidayModel, index.row(), this);
    editor.exec();
}

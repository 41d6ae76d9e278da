/*
 * Reads the device's holiday block on the first visit and keeps it in a table model that the page
 * shows and edits. FetchJob makes the device call, TakeModel builds the model from its result and
 * adds the block to the page's table, and EditRow opens the editor on that model. Until TakeModel
 * has run there is no model, so EditRow and the record's view test for null.
 */
#include "CHolidayPage.h"
#include "CHolidayTempModel.h"

#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Config/Services/CHolidayConfig.h"
#include "Public/Table/CTableView.h"

#include <QCoreApplication>

#include <optional>

CHolidayPage::CHolidayPage(DeviceConfigShared& shared) : CDevicePage("Holiday", shared) {}

void CHolidayPage::InitialControls()
{
    SetHelpBanner(Form().m_pHolidayInfoLabel,
                  QCoreApplication::translate("CDeviceConfig", "Holiday settings."), QString());
}

// The block is read on the frame's job; the model then takes it, and its two blocks join the page as
// a record written by the frame, so that closing asks about an unsaved edit.
std::function<CConfigPage::FetchApply()> CHolidayPage::FetchJob()
{
    // A later visit reads nothing: a second read would replace the model and drop the edits made
    // in it.
    if (m_pHolidayModel != nullptr)
        return {};
    return [this, iUserID = m_shared.lUserID]() -> FetchApply
    {
        // ReadBlock is static and gets the user ID by value, so the job touches neither the model
        // nor a widget.
        std::optional<CHolidayTempModel::Block> read = CHolidayTempModel::ReadBlock(iUserID);
        return [this, read = std::move(read)] { TakeModel(read); };
    };
}

void CHolidayPage::TakeModel(const std::optional<CHolidayTempModel::Block>& read)
{
    m_pHolidayModel = new CHolidayTempModel(m_shared.pDialog);
    m_pHolidayModel->TakeRead(read);
    CTableView* pView = Form().m_pHolidayTreeView;
    pView->setModel(m_pHolidayModel);
    const int aiWidths[] = {40, 190, 60, 150, 150, 20};
    for (int i = 0; i < 6; ++i)
        pView->setColumnWidth(i, aiWidths[i]);
    PageRecord holidays;
    holidays.pszName = "holidays";
    holidays.view = [this]
    {
        CHolidayTempModel* pModel = m_pHolidayModel;
        return pModel != nullptr
                   ? CRecordView{pModel->CurrentBlock(), pModel->SavedBlock(), CHolidayTempModel::BLOCK_BYTES}
                   : CRecordView();
    };
    holidays.set = [iUserID = m_shared.lUserID](int32_t, uint8_t* pBlock)
    { return CHolidayTempModel::WriteBlock(iUserID, pBlock); };
    // A refused read still leaves a model, with an empty table; its record then carries -1 as the
    // read result.
    holidays.TakeReadResult(m_pHolidayModel->WasRead() ? 0 : -1);
    Table()
        .Add(std::move(holidays))
        .ReadByFrame()
        .CallsOnCopy()
        .Result(&m_iRetHoliday)
        .Log(Vexmira::OPLOG_HOLIDAY_CONFIG, QT_TRANSLATE_NOOP("QObject", "Holiday Param Configuration"));
}

void CHolidayPage::EditRow(const QModelIndex& index)
{
    // Column 5 holds the edit cell; a click on another column opens nothing.
    if (m_pHolidayModel == nullptr || !index.isValid() || index.column() != 5)
        return;
    CHolidayConfig editor(m_pHolidayModel, index.row(), m_shared.pDialog);
    editor.exec();
}

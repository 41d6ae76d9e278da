#include "CHolidayPage.h"
#include "CHolidayTempModel.h"

#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Pages/Config/DevicePages/ui_DeviceWndConfig.h"
#include "Pages/Config/Services/CHolidayConfig.h"
#include "Public/Table/CTableView.h"

#include <QCoreApplication>

CHolidayPage::CHolidayPage(DeviceConfigShared& shared) : CDevicePage("Holiday", shared)
{
    SetHelpBanner(Form().m_pHolidayInfoLabel,
                  QCoreApplication::translate("CDeviceConfig", "Holiday settings."), QString());
}

// The model reads the block; its two blocks join the page as a record, so that closing asks about an
// unsaved edit. The page writes the block itself.
void CHolidayPage::Fetch()
{
    if (m_pHolidayModel != nullptr)
        return;
    m_pHolidayModel = new CHolidayTempModel(m_shared.lUserID, m_shared.pDialog);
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
    holidays.TakeReadResult(m_pHolidayModel->WasRead() ? 0 : -1);
    Table().Add(std::move(holidays)).ReadByFrame().Result(&m_iRetHoliday);
}

// Only after a write: a save with the list unchanged sends and logs nothing.
void CHolidayPage::Save()
{
    if (m_pHolidayModel == nullptr)
        return;
    const bool bChanged = m_pHolidayModel->IsModified();
    if (!m_pHolidayModel->SaveHolidayCfg())
    {
        m_iRetHoliday = -1;
        return;
    }
    m_iRetHoliday = 0;
    if (bChanged)
        Log(Vexmira::OPLOG_HOLIDAY_CONFIG, QT_TRANSLATE_NOOP("QObject", "Holiday Param Configuration"));
}

void CHolidayPage::EditRow(const QModelIndex& index)
{
    if (m_pHolidayModel == nullptr || !index.isValid() || index.column() != 5)
        return;
    CHolidayConfig editor(m_pHolidayModel, index.row(), m_shared.pDialog);
    editor.exec();
}

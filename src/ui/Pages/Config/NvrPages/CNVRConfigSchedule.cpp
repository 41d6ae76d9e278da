// The Schedule page of the NVR configuration dialog: each channel's weekly record schedule, edited in
// the schedule editor or copied from another channel, and written for the changed IP channels on Save.
#include "CNVRConfig.h"
#include "NVRRecordSchedule.h"
#include "NVRScheCopy.h"
#include "Pages/Config/NvrPages/NVRWndConfigForm.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CScheduleComBoBox.h"
#include "Public/CSingleton.h"
#include "Public/Schedule/ScheduleWidget.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <optional>
#include <utility>
#include <vector>

namespace NVRConfigSchedulePage
{

// Size of the page's channel range: m_RecordCfg is indexed 0 to 63, and the channel number passed
// to the NVR is the index plus one, 1 to 64.
constexpr int CHANNELS = 64;
// The editor's kinds: a channel's record schedule, and the record templates edited on their own.
constexpr int KIND_RECORD = ScheduleWidget::SCHEDULE_RECORD | ScheduleWidget::SCHEDULE_EDITABLE;
constexpr int KIND_TEMPLATES = ScheduleWidget::SCHEDULE_RECORD | 4;
constexpr int TEMPLATE_COUNT = 11;

} // namespace NVRConfigSchedulePage

void CNVRConfig::InitialControls_Schedule()
{
    QComboBox* pBox = m_pUi->m_pComboBoxSchedule;
    pBox->clear();
    pBox->addItem(tr("Custom"));
    pBox->setToolTip(pBox->currentText());
}

// Works in two stages. The returned step only reads from the NVR into its own vector; the closure
// it hands back moves the results into m_RecordCfg and can mark the page failed.
CNVRConfig::DeviceStep CNVRConfig::GetDeviceConfig_Schedule()
{
    return [this, iUserID = m_lUserID]() -> CConfigPage::FetchApply
    {
        const Vexmira::CChannelConfigApp app;
        // Entry i: channel i + 1, empty when it could not be read.
        std::vector<std::optional<QDR_RECORD_CFG>> vecRead(NVRConfigSchedulePage::CHANNELS);
        // A channel that cannot be read does not stop the loop, so one refusal costs only that
        // entry.
        for (int i = 0; i < NVRConfigSchedulePage::CHANNELS; ++i)
        {
            // Zeroed anew for each channel, so nothing of one channel's schedule is left in the
            // buffer for the next.
            QDR_RECORD_CFG struRecord{};
            if (app.GetRecordCfg(
                    iUserID, i + 1,
                    Vexmira::AsBlock<Vexmira::tagCfgBlock<sizeof(QDR_RECORD_CFG)>>(struRecord)) == 0)
                vecRead[static_cast<size_t>(i)] = struRecord;
        }
        return [this, vecRead = std::move(vecRead)]
        {
            for (size_t i = 0; i < vecRead.size(); ++i)
            {
                CNVRBlock<QDR_RECORD_CFG>& record = m_RecordCfg[i];
                // An empty entry leaves the channel's working block and bRead as they were;
                // TakeFetched() runs either way.
                if (vecRead[i])
                {
                    record.working = *vecRead[i];
                    record.bRead = true;
                }
                record.TakeFetched();
            }
            // A listed channel whose schedule could not be read fails the page; numbers the NVR lacks do
            // not.
            for (const NVRRecordSchedule::tagChannelEntry& entry :
                 NVRRecordSchedule::ChannelEntries(AnalogChannelCount(), IPChannelBlock()))
            {
                // iData is the channel's index in m_RecordCfg, the same value the channel box
                // carries as item data.
                if (!m_RecordCfg[static_cast<size_t>(entry.iData)].bRead)
                    MarkPageFailed(ROW_SCHEDULE);
            }
        };
    };
}

// Pads the number to two digits: 3 gives "03", 12 stays "12".
QString CNVRConfig::ScheduleChannelText(bool bIP, int iNumber)
{
    return (bIP ? tr("IP Camera") : tr("Camera")) +
           QStringLiteral("%1").arg(iNumber, 2, 10, QLatin1Char('0'));
}

void CNVRConfig::ShowDeviceInfo_Schedule()
{
    QComboBox* pChannels = m_pUi->m_pComboBoxChannel;
    {
        // Clearing and refilling would emit index changes while the list is half built. The
        // signals stay blocked for this scope, and GetChannelSchedule() is called once afterwards,
        // on the finished list.
        const QSignalBlocker blocker(pChannels);
        pChannels->clear();
        for (const NVRRecordSchedule::tagChannelEntry& entry :
             NVRRecordSchedule::ChannelEntries(AnalogChannelCount(), IPChannelBlock()))
            pChannels->addItem(ScheduleChannelText(entry.bIP, entry.iNumber), entry.iData);
    }
    GetChannelSchedule();
    // The right governs the schedule box alone; the channel box is left usable, so schedules can
    // still be looked up by name.
    m_pUi->m_pComboBoxSchedule->setEnabled(Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(
        Vexmira::RightKind::RIGHT_RECORD_SCHEDULE, -1));
}

// Turns the channel box's item data into a block of m_RecordCfg and also records the channel
// number, so index 4 sets m_iScheduleChannel to 5. An empty box or an index outside 0 to 63 gives
// null and leaves m_iScheduleChannel unchanged; callers must test for it.
CNVRBlock<QDR_RECORD_CFG>* CNVRConfig::CurrentScheduleRecord()
{
    const QVariant data = m_pUi->m_pComboBoxChannel->currentData();
    if (!data.isValid())
        return nullptr;
    const int iIndex = data.toInt();
    if (iIndex < 0 || iIndex >= NVRConfigSchedulePage::CHANNELS)
        return nullptr;
    m_iScheduleChannel = iIndex + 1;
    return &m_RecordCfg[static_cast<size_t>(iIndex)];
}

// The caller owns the editor. The dialog is its parent too, but the unique_ptr destroys it first,
// which takes it off the parent's list.
std::unique_ptr<ScheduleWidget> CNVRConfig::ScheduleEditor(int iKind)
{
    auto pEditor = std::make_unique<ScheduleWidget>(iKind, this);
    if (Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->UsesScheduleItemType4(
            static_cast<uint16_t>(DeviceType())))
        pEditor->SetItemType(4);
    return pEditor;
}

// The box holds a single entry, the name of the current schedule, so showing another name means
// replacing the list.
void CNVRConfig::ShowScheduleName(const QString& strName)
{
    QComboBox* pBox = m_pUi->m_pComboBoxSchedule;
    pBox->clear();
    pBox->addItem(strName);
    pBox->setToolTip(strName);
}

void CNVRConfig::GetChannelSchedule()
{
    using namespace NVRConfigSchedulePage;
    const CNVRBlock<QDR_RECORD_CFG>* pRecord = CurrentScheduleRecord();
    if (pRecord == nullptr)
        return;
    // Named on every channel chosen: matched without building the editor.
    const int iTemplate =
        ScheduleWidget::MatchingTemplate(KIND_RECORD, NVRRecordSchedule::WeekOf(pRecord->working));
    // The modulo keeps the index below TEMPLATE_COUNT: 10 stays 10, while 11 would wrap to the
    // name at 0.
    ShowScheduleName(ScheduleWidget::TemplateName(KIND_RECORD, iTemplate % TEMPLATE_COUNT));
}

// Edits the working block only; nothing goes to the NVR until the save. Leaving the editor without
// accepting keeps both the block and the shown name.
void CNVRConfig::OnShowRecordTempNVR()
{
    using namespace NVRConfigSchedulePage;
    CNVRBlock<QDR_RECORD_CFG>* pRecord = CurrentScheduleRecord();
    if (pRecord == nullptr)
        return;
    const auto pEditor = ScheduleEditor(KIND_RECORD);
    pEditor->SetSchedule(NVRRecordSchedule::WeekOf(pRecord->working));
    if (pEditor->exec() != QDialog::Accepted)
        return;
    ShowScheduleName(pEditor->GetSelectedTemplateName());
    // A false result leads to a notice, not to a rollback: the new name stays in the box.
    if (!NVRRecordSchedule::PutWeek(pRecord->working, pEditor->GetSchedule()))
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Only 8 time frames per day are kept."), this, false);
}

void CNVRConfig::ClickedCopytoBtn()
{
    using namespace NVRConfigSchedulePage;
    QComboBox* pChannels = m_pUi->m_pComboBoxChannel;
    const CNVRBlock<QDR_RECORD_CFG>* pFrom = CurrentScheduleRecord();
    if (pFrom == nullptr)
        return;
    NVRScheCopy dialog(this);
    dialog.SetTitle(tr("Copy to"));
    for (int i = 0; i < pChannels->count(); ++i)
    {
        // The source channel is not offered as a target of its own copy.
        if (i != pChannels->currentIndex())
            dialog.AppendChannel(pChannels->itemText(i), pChannels->itemData(i).toInt());
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    // What the operator sees is copied: an all-day day goes as one segment over the whole day.
    const QDR_RECORD_CFG shown = NVRRecordSchedule::Shown(pFrom->working);
    for (const int iTarget : dialog.CheckedData())
    {
        // The targets come back as item data, so the range is checked before they index
        // m_RecordCfg. As with the editor, only the working blocks change.
        if (iTarget >= 0 && iTarget < CHANNELS)
            NVRRecordSchedule::CopySegments(shown, m_RecordCfg[static_cast<size_t>(iTarget)].working);
    }
}

// The result of exec() is not needed, since no channel's block takes part in this edit.
void CNVRConfig::OnBtnEditTemp()
{
    const auto pEditor = ScheduleEditor(NVRConfigSchedulePage::KIND_TEMPLATES);
    pEditor->exec();
}

// Nothing to collect from the fields: the editor and the copy dialog have already written to the
// working blocks.
void CNVRConfig::SetDeviceInfo_Schedule() {}

CNVRConfig::DeviceStep CNVRConfig::SaveDeviceInfo_Schedule()
{
    using namespace NVRConfigSchedulePage;
    // The IP channels' changed schedules, recording on, by channel entry.
    std::vector<std::pair<int, QDR_RECORD_CFG>> vecSend;
    for (const NVRRecordSchedule::tagChannelEntry& entry :
         NVRRecordSchedule::ChannelEntries(AnalogChannelCount(), IPChannelBlock()))
    {
        CNVRBlock<QDR_RECORD_CFG>& record = m_RecordCfg[static_cast<size_t>(entry.iData)];
        if (!entry.bIP || !record.NeedsSend())
            continue;
        // Set after the NeedsSend() test, so the flag alone does not make an untouched schedule go
        // out.
        record.working.recordOn = 1;
        vecSend.emplace_back(entry.iData, record.working);
    }
    // The job works on its own copies of the blocks. It is mutable because the write takes each
    // block by non-const reference and the list is then moved on into the closure.
    return [this, iUserID = m_lUserID, vecSend = std::move(vecSend)]() mutable -> CConfigPage::FetchApply
    {
        const Vexmira::CChannelConfigApp app;
        // One result per sent entry in the same order, so index k pairs the two vectors below.
        std::vector<bool> vecAccepted;
        for (auto& [iData, struRecord] : vecSend)
            vecAccepted.push_back(
                app.SetRecordCfg(
                    iUserID, iData + 1,
                    Vexmira::AsBlock<Vexmira::tagCfgBlock<sizeof(QDR_RECORD_CFG)>>(struRecord)) == 0);
        return [this, vecSend = std::move(vecSend), vecAccepted = std::move(vecAccepted)]
        {
            // Each save reports its own writes: an earlier failure is not carried over.
            m_nSaveResult[SAVE_SCHEDULE] = 0;
            for (size_t k = 0; k < vecSend.size(); ++k)
            {
                CNVRBlock<QDR_RECORD_CFG>& record = m_RecordCfg[static_cast<size_t>(vecSend[k].first)];
                // One refusal marks the whole item failed, but the others are still taken: with
                // three sent and the second refused, the first and third are stored and the result
                // is -1. The refused channel's block is not touched here.
                if (!vecAccepted[k])
                {
                    m_nSaveResult[SAVE_SCHEDULE] = -1;
                    continue;
                }
                // Stores exactly what the NVR accepted before taking it as the fetched state.
                record.working = vecSend[k].second;
                record.TakeFetched();
            }
        };
    };
}

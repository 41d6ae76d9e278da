// The Files page of the NVR configuration dialog: the record-file page the device dialog shows too
// (CRemoteFilePage), in this dialog's texts, over this dialog's channels; its slots forward to it.
#include "CNVRConfig.h"
#include "NVRRecordSchedule.h"
#include "Pages/Config/NvrPages/NVRWndConfigForm.h"

#include "Pages/Config/DevicePages/CRemoteFilePage.h"

#include <QComboBox>
#include <QLabel>
#include <QtGlobal>

#include <utility>

namespace NVRConfigFilesPage
{

// The shared page's texts in this dialog's context, for the catalogue: the page translates them there.
[[maybe_unused]] constexpr const char* TEXTS[] = {
    QT_TRANSLATE_NOOP("CNVRConfig", "All"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Unlocked"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Locked"),
    QT_TRANSLATE_NOOP("CNVRConfig", "ID"),
    QT_TRANSLATE_NOOP("CNVRConfig", "File Name"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Size"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Start Time"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Stop Time"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Status"),
    QT_TRANSLATE_NOOP("CNVRConfig", "View"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Query remote file failed!"),
    QT_TRANSLATE_NOOP("CNVRConfig", "No file found!"),
};

} // namespace NVRConfigFilesPage

void CNVRConfig::AddFilesPage()
{
    CRemoteFilePage::Host host;
    host.pszContext = "CNVRConfig";
    host.pDialog = this;
    host.userID = [this] { return m_lUserID; };
    host.deviceName = [this] { return GetNVRName(); };
    host.pszNoPrivilege = QT_TR_NOOP("No privilege to query files.");
    host.bCheckable = false;
    host.aiWidths = {50, 180, 50, 130, 130, 50, 50};
    m_pFilePage = &AddPage<CRemoteFilePage>(CRemoteFilePage::Widgets::Of(*m_pUi), std::move(host));
    connect(m_pFilePage, &CRemoteFilePage::SetProgressChanged, this, &CNVRConfig::SetProgressChanged);
}

void CNVRConfig::InitialControls_Files()
{
    m_pUi->label_20->hide();
}

CNVRConfig::DeviceStep CNVRConfig::GetDeviceConfig_Files()
{
    return {};
}

void CNVRConfig::ShowDeviceInfo_File()
{
    QComboBox* pChannels = m_pUi->m_pcomboBoxChannel;
    for (const NVRRecordSchedule::tagChannelEntry& entry :
         NVRRecordSchedule::ChannelEntries(AnalogChannelCount(), IPChannelBlock()))
        pChannels->addItem(ScheduleChannelText(entry.bIP, entry.iNumber), entry.iData);
    m_pFilePage->Show();
}

void CNVRConfig::QueryRemoteFile()
{
    m_pFilePage->QueryRemoteFile();
}

void CNVRConfig::OnCancelFindFile()
{
    m_pFilePage->OnCancelFindFile();
}

void CNVRConfig::StopFileSearch()
{
    m_pFilePage->StopSearch();
}

void CNVRConfig::OnRecordFileListClick(const QModelIndex& index)
{
    m_pFilePage->OnRecordFileListClick(index);
}

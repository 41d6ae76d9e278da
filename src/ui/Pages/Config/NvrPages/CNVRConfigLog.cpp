// The Log page of the NVR configuration dialog: the page the device dialog shows too (CRemoteLogPage),
// in this dialog's texts; its slots here forward to it.
#include "CNVRConfig.h"
#include "Pages/Config/NvrPages/NVRWndConfigForm.h"

#include "Pages/Config/DevicePages/CRemoteLogPage.h"

#include <QtGlobal>

#include <utility>

namespace NVRConfigLogPage
{

// The shared page's texts in this dialog's context, for the catalogue: the page translates them there.
[[maybe_unused]] constexpr const char* TEXTS[] = {
    QT_TRANSLATE_NOOP("CNVRConfig", "All"),
    QT_TRANSLATE_NOOP("CNVRConfig", "By Type"),
    QT_TRANSLATE_NOOP("CNVRConfig", "By Time"),
    QT_TRANSLATE_NOOP("CNVRConfig", "By Type and Time"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Information"),
    QT_TRANSLATE_NOOP("CNVRConfig", "No query log privilege."),
    QT_TRANSLATE_NOOP("CNVRConfig", "No log found!"),
};

} // namespace NVRConfigLogPage

void CNVRConfig::AddLogPage()
{
    CRemoteLogPage::Host host{"CNVRConfig",
                              this,
                              [this] { return m_lUserID; },
                              [this] { return DeviceType(); },
                              [this] { return GetNVRName(); },
                              false};
    m_pLogPage = &AddPage<CRemoteLogPage>(CRemoteLogPage::Widgets::Of(*m_pUi), std::move(host));
    connect(m_pLogPage, &CRemoteLogPage::SetProgressChanged, this, &CNVRConfig::SetProgressChanged);
}

void CNVRConfig::InitialControls_Log() {}

void CNVRConfig::InitialMainType()
{
    m_pLogPage->FillMajorTypes();
}

CNVRConfig::DeviceStep CNVRConfig::GetDeviceConfig_Log()
{
    return {};
}

void CNVRConfig::ShowDeviceInfo_Log()
{
    m_pLogPage->Show();
}

void CNVRConfig::QueryModeChange()
{
    m_pLogPage->QueryModeChange();
}

void CNVRConfig::MainTypeChange()
{
    m_pLogPage->MainTypeChange();
}

void CNVRConfig::QueryRemoteLog()
{
    m_pLogPage->QueryRemoteLog();
}

void CNVRConfig::OnCancelFindLog()
{
    m_pLogPage->OnCancelFindLog();
}

void CNVRConfig::StopLogSearch()
{
    m_pLogPage->StopSearch();
}

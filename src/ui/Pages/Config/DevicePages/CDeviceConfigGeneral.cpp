// The General page: the device's name and number, record replace, the scaling of the outputs, the
// output of the local menu and the IP-camera switches. Its records are described as rows (the frame
// reads, shows, compares and writes them); the slots add what rows cannot say.
#include "CDeviceConfig.h"
#include "ui_DeviceWndConfig.h"

#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace DevcfgGeneralPage
{

// The menu output modes in the box's order: the device's option text, the caption and the mode.
struct MenuMode
{
    const char* pszOption;
    const char* pszCaption;
    uint32_t nMode;
};
constexpr MenuMode MENU_MODES[] = {
    {"auto", QT_TRANSLATE_NOOP("CDeviceConfig", "Auto"), 0},
    {"mainCVBS", QT_TRANSLATE_NOOP("CDeviceConfig", "Main CVBS"), 1},
    {"HDMI", QT_TRANSLATE_NOOP("CDeviceConfig", "HDMI"), 2},
    {"HDMI/VGA", QT_TRANSLATE_NOOP("CDeviceConfig", "HDMI/VGA"), 2},
    {"VGA", QT_TRANSLATE_NOOP("CDeviceConfig", "VGA"), 3},
};

bool Contains(const std::vector<std::string>& vecOptions, const char* pszOption)
{
    return std::find(vecOptions.begin(), vecOptions.end(), pszOption) != vecOptions.end();
}

// The menu output row: hidden when the device offers automatic output alone; otherwise the box holds
// the offered modes in the box's order and shows the record's mode.
void ShowMenuOutput(Ui::DeviceWndConfig& ui, const std::vector<std::string>& vecOptions, uint32_t nMode,
                    bool bShown)
{
    const bool bAutoOnly = vecOptions.size() == 1 && vecOptions.front() == "auto";
    if (bShown && !bAutoOnly)
    {
        ui.m_pcomboBox_MenuOutPutMode->clear();
        for (const MenuMode& mode : MENU_MODES)
        {
            if (Contains(vecOptions, mode.pszOption))
                ui.m_pcomboBox_MenuOutPutMode->addItem(
                    QCoreApplication::translate("CDeviceConfig", mode.pszCaption), mode.nMode);
        }
        ui.m_pcomboBox_MenuOutPutMode->setCurrentIndex(ui.m_pcomboBox_MenuOutPutMode->findData(nMode));
    }
    ui.m_plabel_MenuOutPutMode->setVisible(bShown && !bAutoOnly);
    ui.m_pcomboBox_MenuOutPutMode->setVisible(bShown && !bAutoOnly);
}

} // namespace DevcfgGeneralPage

void CDeviceConfig::InitialControls_General()
{
    using namespace DevcfgGeneralPage;
    Ui::DeviceWndConfig& ui = *m_pUi;
    ui.m_plineEdit_DeviceNumber->setValidator(new CIntValidator(1, 255, ui.m_plineEdit_DeviceNumber));
    ui.m_plineEdit_DeviceNumber->setToolTip(tr("Device No. ranges from 1 to 255."));
    ui.m_plineEdit_DeviceName->setValidator(
        new CRegExpValidator(sizeof(QDR_DEVICE_PARAM::deviceName), ui.m_plineEdit_DeviceName));
    ui.m_pcomboBox_RecordReplace->clear();
    ui.m_pcomboBox_RecordReplace->addItem(tr("No"), 0u);
    ui.m_pcomboBox_RecordReplace->addItem(tr("Yes"), 1u);
    for (QComboBox* pScale : {ui.m_pcomboBox_MainScale, ui.m_pcomboBox_SubScale})
    {
        pScale->clear();
        pScale->addItem(tr("Disable"), 0u);
        pScale->addItem(tr("Enable"), 1u);
    }
    SetHelpBanner(ROW_GENERAL, tr("Configure general parameters of device "),
                  tr("(e.g., device name, device number, etc.)."));
}

// The general parameters (read by the first show), scaling, the camera synchronisation and the menu
// output; the widgets over their fields.
void CDeviceConfig::DescribePage_General(PageTable& table)
{
    using namespace DevcfgGeneralPage;
    using App = Vexmira::CRemoteConfigApp;
    Ui::DeviceWndConfig& ui = *m_pUi;
    table.Add(Record("device", m_struDeviceCfg, nullptr, &App::SetDeviceCfgV40))
        .ReadByFrame()
        .Result(&m_iRetGeneral)
        .Log(Vexmira::OPLOG_GENERAL_CONFIG, QT_TRANSLATE_NOOP("QObject", "General Param Configuration"))
        .fields
        .FixedText(ui.m_plineEdit_DeviceName, offsetof(QDR_DEVICECFG_V40, common.deviceName),
                   sizeof(QDR_DEVICE_PARAM::deviceName))
        .Number(ui.m_plineEdit_DeviceNumber, offsetof(QDR_DEVICECFG_V40, common.deviceId),
                sizeof(QDR_DEVICE_PARAM::deviceId))
        .Choice(ui.m_pcomboBox_RecordReplace, offsetof(QDR_DEVICECFG_V40, common.recycleRecord),
                sizeof(QDR_DEVICE_PARAM::recycleRecord));
    table.Add(Record("scale", m_struScaleCfg, &App::GetScaleCfg, &App::SetScaleCfg))
        .Result(&m_iRetScale)
        .Log(Vexmira::OPLOG_SCALE_CONFIG, QT_TRANSLATE_NOOP("QObject", "Scale Param Configuration"))
        .fields
        .Choice(ui.m_pcomboBox_MainScale, offsetof(QDR_SCALECFG, mainScale), sizeof(QDR_SCALECFG::mainScale))
        .Choice(ui.m_pcomboBox_SubScale, offsetof(QDR_SCALECFG, spotScale), sizeof(QDR_SCALECFG::spotScale));
    table.Add(Record("sync", m_struSyncIPCCfg, &App::GetSyncCfg, &App::SetSyncCfg))
        .When([this] { return Types().IsSyncIPCType(DeviceType()); })
        .Result(&m_iRetSync)
        .Log(Vexmira::OPLOG_GENERAL_CONFIG, QT_TRANSLATE_NOOP("QObject", "Synchronous Param Configuration"))
        .fields.Flag(ui.m_pcheckBox_SynchronousIPC, offsetof(QDR_SYNC_IPC_CFG, enable),
                     sizeof(QDR_SYNC_IPC_CFG::enable));
    table.Add(Record("menu output", m_pMenuOutputCfg, &App::GetMenuOutputModeCfg, &App::SetMenuOutputModeCfg))
        .When([this] { return OffersMenuOutput(); })
        .Result(&m_iRetMenuOutput)
        .Log(Vexmira::OPLOG_GENERAL_CONFIG,
             QT_TRANSLATE_NOOP("QObject", "Menu Output Mode Param Configuration"))
        .Reboot(RebootRule::Needed,
                [this] { return m_struBasicCap.SoftwareCapability.NeedReboot.LocalMainVoutTypeChange; })
        .fields.Choice(ui.m_pcomboBox_MenuOutPutMode, offsetof(QDR_MENU_OUTPUT_CFG, mode),
                       sizeof(QDR_MENU_OUTPUT_CFG::mode));
}

void CDeviceConfig::ShowDeviceInfo_General()
{
    using namespace DevcfgGeneralPage;
    Ui::DeviceWndConfig& ui = *m_pUi;
    const Vexmira::CSoftwareCapability& software = m_struBasicCap.SoftwareCapability;
    if (m_struBasicCap.valid && software.IPCPlug)
    {
        ui.m_pcheckBox_IPCPlug->show();
        const uint8_t nPlug = m_struDeviceCfg.working.ipcPlug;
        if (nPlug <= 1)
            ui.m_pcheckBox_IPCPlug->setChecked(nPlug == 1);
    }
    else
    {
        ui.m_pcheckBox_IPCPlug->hide();
    }
    if (m_struBasicCap.valid && software.valid && !software.VideoOutScaleConfig)
    {
        for (QWidget* pWidget : std::initializer_list<QWidget*>{ui.label_4, ui.m_pcomboBox_MainScale,
                                                                ui.label_6, ui.m_pcomboBox_SubScale})
            pWidget->hide();
    }
    const bool bMenu = OffersMenuOutput() && m_pMenuOutputCfg;
    ShowMenuOutput(ui, software.LocalVout.mainVoutType.options, bMenu ? m_pMenuOutputCfg->working.mode : 0u,
                   bMenu);
    if (Types().IsCameraRecorder(DeviceType()))
    {
        ui.m_plabel_MenuOutPutMode->hide();
        ui.m_pcomboBox_MenuOutPutMode->hide();
    }
}

// The fields of the rows are read by the frame; the plug-and-play switch only where the device has it.
void CDeviceConfig::SetDeviceInfo_General()
{
    using namespace DevcfgGeneralPage;
    const Vexmira::CSoftwareCapability& software = m_struBasicCap.SoftwareCapability;
    if (m_struBasicCap.valid && software.IPCPlug)
        m_struDeviceCfg.working.ipcPlug = m_pUi->m_pcheckBox_IPCPlug->checkState() == Qt::Checked ? 1 : 0;
}

// The frame writes the page's records in their order.
void CDeviceConfig::SaveDeviceInfo_General() {}

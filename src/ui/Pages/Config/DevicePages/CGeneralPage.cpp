/*
 * Ties the general, scaling, synchronisation and menu output records to their widgets. Describe
 * lists the records with their conditions and bound fields, while Show and Read carry the
 * plug-and-play switch by hand. OffersMenuOutput is the common gate for the menu output: Fetch
 * creates the record by it, Describe limits the record by it and Show decides by it whether the
 * row appears. The menu output box is filled only in Show, since its items depend on the device's
 * options.
 */
#include "CGeneralPage.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"

#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <string>
#include <vector>

namespace DevcfgGeneralPage
{

// The menu output modes in the box's order: the device's option text, the caption and the mode.
struct MenuMode
{
    // Compared letter for letter with the device's option text, so the spelling and case must stay
    // as they are; only the caption is translated.
    const char* pszOption;
    const char* pszCaption;
    uint32_t nMode;
};
// HDMI and HDMI/VGA share mode 2. When a device offers both, looking up mode 2 selects HDMI, the
// first of them, and either item stands for the same stored value.
constexpr MenuMode MENU_MODES[] = {
    {"auto", QT_TRANSLATE_NOOP("CDeviceConfig", "Auto"), 0},
    {"mainCVBS", QT_TRANSLATE_NOOP("CDeviceConfig", "Main CVBS"), 1},
    {"HDMI", QT_TRANSLATE_NOOP("CDeviceConfig", "HDMI"), 2},
    {"HDMI/VGA", QT_TRANSLATE_NOOP("CDeviceConfig", "HDMI/VGA"), 2},
    {"VGA", QT_TRANSLATE_NOOP("CDeviceConfig", "VGA"), 3},
};

// The comparison is std::string against a C string, so it compares the text and not the pointers.
bool Contains(const std::vector<std::string>& vecOptions, const char* pszOption)
{
    return std::find(vecOptions.begin(), vecOptions.end(), pszOption) != vecOptions.end();
}

// The menu output row: hidden when the device offers automatic output alone; otherwise the box holds
// the offered modes in the box's order and shows the record's mode.
void ShowMenuOutput(Ui::DeviceWndConfig& ui, const std::vector<std::string>& vecOptions, uint32_t nMode,
                    bool bShown)
{
    // A single "auto" leaves nothing to choose; "auto" together with any other option keeps the
    // row.
    const bool bAutoOnly = vecOptions.size() == 1 && vecOptions.front() == "auto";
    if (bShown && !bAutoOnly)
    {
        // Emptied first, because a further show would otherwise append the same modes again.
        ui.m_pcomboBox_MenuOutPutMode->clear();
        for (const MenuMode& mode : MENU_MODES)
        {
            if (Contains(vecOptions, mode.pszOption))
                ui.m_pcomboBox_MenuOutPutMode->addItem(
                    QCoreApplication::translate("CDeviceConfig", mode.pszCaption), mode.nMode);
        }
        // A mode that is not among the offered ones gives -1 and leaves the box without a
        // selection. With HDMI and VGA offered, mode 3 selects index 1 and mode 0 selects nothing.
        ui.m_pcomboBox_MenuOutPutMode->setCurrentIndex(ui.m_pcomboBox_MenuOutPutMode->findData(nMode));
    }
    ui.m_plabel_MenuOutPutMode->setVisible(bShown && !bAutoOnly);
    ui.m_pcomboBox_MenuOutPutMode->setVisible(bShown && !bAutoOnly);
}

} // namespace DevcfgGeneralPage

CGeneralPage::CGeneralPage(DeviceConfigShared& shared, const Vexmira::CBasicCapability& basicCap)
    : CDevicePage("General", shared), m_basicCap(basicCap)
{
    Ui::DeviceWndConfig& ui = Form();
    // The line edit is the validator's parent and deletes it, so no pointer is kept.
    ui.m_plineEdit_DeviceNumber->setValidator(new CIntValidator(1, 255, ui.m_plineEdit_DeviceNumber));
    ui.m_plineEdit_DeviceNumber->setToolTip(
        QCoreApplication::translate("CDeviceConfig", "Device No. ranges from 1 to 255."));
    // The limit comes from the size of the record's name field, so it follows the field if that
    // changes.
    ui.m_plineEdit_DeviceName->setValidator(
        new CRegExpValidator(sizeof(QDR_DEVICE_PARAM::deviceName), ui.m_plineEdit_DeviceName));
    ui.m_pcomboBox_RecordReplace->clear();
    // The item data is the value kept in the record, 0 or 1, so the captions can be translated or
    // reordered without touching what is stored.
    ui.m_pcomboBox_RecordReplace->addItem(QCoreApplication::translate("CDeviceConfig", "No"), 0u);
    ui.m_pcomboBox_RecordReplace->addItem(QCoreApplication::translate("CDeviceConfig", "Yes"), 1u);
    for (QComboBox* pScale : {ui.m_pcomboBox_MainScale, ui.m_pcomboBox_SubScale})
    {
        pScale->clear();
        pScale->addItem(QCoreApplication::translate("CDeviceConfig", "Disable"), 0u);
        pScale->addItem(QCoreApplication::translate("CDeviceConfig", "Enable"), 1u);
    }
    SetHelpBanner(ui.m_pGeneralInfoLabel,
                  QCoreApplication::translate("CDeviceConfig", "Configure general parameters of device "),
                  QCoreApplication::translate("CDeviceConfig", "(e.g., device name, device number, etc.)."));
}

// An invalid capability, an invalid output type and an empty option list all count as no menu
// output.
bool CGeneralPage::OffersMenuOutput() const
{
    const Vexmira::CSoftwareCapability& software = m_basicCap.SoftwareCapability;
    return m_basicCap.valid && software.LocalVout.mainVoutType.valid &&
           !software.LocalVout.mainVoutType.options.empty();
}

// The general parameters (read by the first show), scaling, the camera synchronisation and the menu
// output; the widgets over their fields.
void CGeneralPage::Describe(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    using Device = QDR_DEVICECFG_V40;
    using Param = QDR_DEVICE_PARAM;
    Ui::DeviceWndConfig& ui = Form();
    // There is no read function because the dialog has already read this record; the page binds
    // its fields and supplies the write.
    table.Add(Record("device", m_shared.deviceCfg, nullptr, &App::SetDeviceCfgV40))
        .ReadByFrame()
        .Result(&m_iRetGeneral)
        .Log(Vexmira::OPLOG_GENERAL_CONFIG, QT_TRANSLATE_NOOP("QObject", "General Param Configuration"))
        .fields.FixedText(ui.m_plineEdit_DeviceName, &Device::common, &Param::deviceName)
        .Number(ui.m_plineEdit_DeviceNumber, &Device::common, &Param::deviceId)
        .Choice(ui.m_pcomboBox_RecordReplace, &Device::common, &Param::recycleRecord);
    table.Add(Record("scale", m_struScaleCfg, &App::GetScaleCfg, &App::SetScaleCfg))
        .Result(&m_iRetScale)
        .Log(Vexmira::OPLOG_SCALE_CONFIG, QT_TRANSLATE_NOOP("QObject", "Scale Param Configuration"))
        .fields.Choice(ui.m_pcomboBox_MainScale, &QDR_SCALECFG::mainScale)
        .Choice(ui.m_pcomboBox_SubScale, &QDR_SCALECFG::spotScale);
    // The condition is the same test that decides in Show whether the check box is visible, so the
    // two must change together.
    table.Add(Record("sync", m_struSyncIPCCfg, &App::GetSyncCfg, &App::SetSyncCfg))
        .When(
            [this] {
                return Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsSyncIPCType(
                    DeviceType());
            })
        .Result(&m_iRetSync)
        .Log(Vexmira::OPLOG_GENERAL_CONFIG, QT_TRANSLATE_NOOP("QObject", "Synchronous Param Configuration"))
        .fields.Flag(ui.m_pcheckBox_SynchronousIPC, &QDR_SYNC_IPC_CFG::enable);
    // The record pointer stays null on a device that does not offer the mode. This condition
    // matches the one in Fetch, so the record is used only where Fetch creates it.
    table.Add(Record("menu output", m_pMenuOutputCfg, &App::GetMenuOutputModeCfg, &App::SetMenuOutputModeCfg))
        .When([this] { return OffersMenuOutput(); })
        .Result(&m_iRetMenuOutput)
        .Log(Vexmira::OPLOG_GENERAL_CONFIG,
             QT_TRANSLATE_NOOP("QObject", "Menu Output Mode Param Configuration"))
        .Reboot(RebootRule::Needed,
                [this] { return m_basicCap.SoftwareCapability.NeedReboot.LocalMainVoutTypeChange; })
        .fields.Choice(ui.m_pcomboBox_MenuOutPutMode, &QDR_MENU_OUTPUT_CFG::mode);
}

// Only creates the storage. An existing record is kept, so a repeated call does not throw away
// values already held.
void CGeneralPage::Fetch()
{
    if (OffersMenuOutput() && !m_pMenuOutputCfg)
        m_pMenuOutputCfg = std::make_unique<CRecordPair<QDR_MENU_OUTPUT_CFG>>();
}

void CGeneralPage::Show()
{
    using namespace DevcfgGeneralPage;
    Ui::DeviceWndConfig& ui = Form();
    ui.m_pcheckBox_SynchronousIPC->setVisible(
        Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsSyncIPCType(DeviceType()));
    const Vexmira::CSoftwareCapability& software = m_basicCap.SoftwareCapability;
    if (m_basicCap.valid && software.IPCPlug)
    {
        ui.m_pcheckBox_IPCPlug->show();
        const uint8_t nPlug = m_shared.deviceCfg.working.ipcPlug;
        // A value above 1 is neither on nor off for this box, so the box is left as it stands.
        if (nPlug <= 1)
            ui.m_pcheckBox_IPCPlug->setChecked(nPlug == 1);
    }
    else
    {
        ui.m_pcheckBox_IPCPlug->hide();
    }
    // The scaling widgets go only when a valid software capability denies scaling; a capability
    // that was not obtained leaves them visible.
    if (m_basicCap.valid && software.valid && !software.VideoOutScaleConfig)
    {
        for (QWidget* pWidget : std::initializer_list<QWidget*>{ui.label_4, ui.m_pcomboBox_MainScale,
                                                                ui.label_6, ui.m_pcomboBox_SubScale})
            pWidget->hide();
    }
    // Both the offer and the record are needed before working.mode may be read. Without them 0 is
    // passed, which ShowMenuOutput ignores because bShown is false.
    const bool bMenu = OffersMenuOutput() && m_pMenuOutputCfg;
    ShowMenuOutput(ui, software.LocalVout.mainVoutType.options, bMenu ? m_pMenuOutputCfg->working.mode : 0u,
                   bMenu);
    // Has to come after ShowMenuOutput, which sets the visibility of the same two widgets and
    // would show them again.
    if (Vexmira::CDeviceTypeSet::IsCameraRecorder(DeviceType()))
    {
        ui.m_plabel_MenuOutPutMode->hide();
        ui.m_pcomboBox_MenuOutPutMode->hide();
    }
}

// Uses the same condition as Show: where the box is hidden, its state means nothing and must not
// overwrite ipcPlug. The other fields are bound in Describe.
void CGeneralPage::Read()
{
    const Vexmira::CSoftwareCapability& software = m_basicCap.SoftwareCapability;
    if (m_basicCap.valid && software.IPCPlug)
        m_shared.deviceCfg.working.ipcPlug = Form().m_pcheckBox_IPCPlug->checkState() == Qt::Checked ? 1 : 0;
}

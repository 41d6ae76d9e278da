// Loading a camera into the camera settings page: the controls' one-time set-up, the device-wide
// reads and capabilities of each loaded camera, and each page's read on its first showing.
#include "CStreamConfig.h"

#include "CCameraConnectionPage.h"
#include "CCameraDisplayPage.h"
#include "CCameraMotionPage.h"
#include "CCameraPtzPage.h"
#include "CCameraQualityPage.h"

#include "BusinessRelated/Permission.h"
#include "CStreamPreviewWnd.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CapabilitySet/CAlarmCapability.h"
#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CCameraParamCapability.h"
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "InfoMgr/CapabilitySet/CVideoPicCapability.h"
#include "InfoMgr/CapabilitySet/CapabilityApp.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"
#include "Public/UiUtilities.h"
#include "ui_CStreamConfigClass.h"

#include <memory>
#include <optional>

namespace
{

// The type whose encoding has its own dialog: its camera pages stay closed.
constexpr int ENCODE_SERVER_TYPE = 705;
// A channel of this type gets only the Connection page, with its stream box disabled. Unlike type
// 3 it still needs the permission and a login.
constexpr int ZERO_CHANNEL_TYPE = 2;
// A channel of this type opens the configuration area even when the permission check fails or the
// login id is negative. Only its Connection page can be chosen.
constexpr int NO_LOGIN_CHANNEL_TYPE = 3;

// Texts and data are paired by index, so lstData must be at least as long as lstTexts. The data,
// not the row, carries the value: a shortened list can leave out values in between.
void AddItems(QComboBox* pCombo, const QStringList& lstTexts, const QList<int>& lstData)
{
    for (int i = 0; i < lstTexts.size(); ++i)
    {
        pCombo->addItem(lstTexts[i], lstData[i]);
    }
}

QString Info(const QString& strHead, const QString& strExample = QString())
{
    // Escaping makes a < or & in a translated text show as itself in the rich-text label. The
    // two-argument arg() fills both places in one pass, so a %2 inside the head text is not
    // replaced.
    return QStringLiteral("<span style=\"font-family:Arial; font-size:10pt; color:#467735;\">%1%2</span>")
        .arg(strHead.toHtmlEscaped(), strExample.toHtmlEscaped());
}

} // namespace

// Needs the form built with its texts set and m_iLanguage known, because tooltips are copied from
// the texts and the list of date formats depends on the language. The items are appended, so a
// second run would double them.
void CStreamConfig::InitialControls()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    for (QToolButton* pButton :
         {ui.btnPicture, ui.btnQuality, ui.btnShedule, ui.btnOSD, ui.btnMotion, ui.btnCover, ui.btnVideoLoss,
          ui.btnPTZ, ui.btnConnection, ui.btnPrivacy, ui.btnHostDevice})
    {
        // The tooltip is a copy of the text as it stands now; a later change of the button's text
        // does not reach it.
        pButton->setToolTip(pButton->text());
    }
    m_shared.pPreviewWnd = new CStreamPreviewWnd(ui.m_pFrameView);
    connect(m_shared.pPreviewWnd, &CStreamPreviewWnd::SingalPreviewStarted, this,
            &CStreamConfig::OnPreviewStarted);
    connect(m_shared.pPreviewWnd, &CStreamPreviewWnd::SignalPreviewStopped, this,
            &CStreamConfig::OnPreviewStopped);
    connect(m_shared.pPreviewWnd, &CStreamPreviewWnd::SingalPreviewFailed, this,
            &CStreamConfig::OnPreviewFailed);
    // The casts give the braced list one element type, which the range-for needs to deduce it;
    // mixed widget pointers would not compile.
    for (QWidget* pTool :
         {static_cast<QWidget*>(ui.m_plabel_Sensitivity), static_cast<QWidget*>(ui.m_pSlider_Sensitivity),
          static_cast<QWidget*>(ui.m_pbtnWhole), static_cast<QWidget*>(ui.m_pbtnDelete),
          static_cast<QWidget*>(ui.m_pbtnDeleteAll), static_cast<QWidget*>(ui.m_pcomboBox_DrawMode)})
    {
        pTool->hide();
    }
    AddItems(ui.m_pcomboBox_DrawMode, {tr("Draw Privacy Zone"), tr("Draw OSD/Name/Text")}, {0, 1});
    for (CSlider* pSlider :
         {ui.m_pSlider_Brightness, ui.m_pSlider_Contrast, ui.m_pSlider_Saturation, ui.m_pSlider_Hue})
    {
        // Matches the level scale of ConvertEffectLevel, which converts 1 to 10 and hands other
        // levels back unchanged; a wider slider could pass a bare level on as a device value.
        pSlider->setRange(1, 10);
        pSlider->SetShowValueTip(true);
    }
    AddItems(ui.m_pcomboBox_InterfaceType, {"VGA", "HDMI", "YPbPr", "HD-SDI", "OPT"}, {1, 2, 3, 4, 5});
    ui.m_label_Mainstream->setText(QStringLiteral("<font color=#848484>53GB</font>"));
    ui.m_label_Substream->setText(QStringLiteral("<font color=#848484>27GB</font>"));
    for (CScheduleComBoBox* pCombo :
         {ui.m_pcomboBox_RecordSchedule, ui.m_pSnapshotScheCmb, ui.m_pcomboBox_MotionSchedule,
          ui.m_pcomboBox_CoverSchedule, ui.m_pcomboBox_VideoLossSchedule})
    {
        // The first item added to an empty combo box becomes the current one, so the tooltip on
        // the next line, read from currentText(), has to come after the add.
        pCombo->addItem(tr("Custom"));
        pCombo->setToolTip(pCombo->currentText());
        pCombo->setEnabled(false);
    }
    ui.label_98->setEnabled(false);
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.label_18), static_cast<QWidget*>(ui.label_32),
          static_cast<QWidget*>(ui.m_pcheckBox_DisplayWeek), static_cast<QWidget*>(ui.m_pcomboBox_DateFormat),
          static_cast<QWidget*>(ui.m_pcomboBox_TimeFormat)})
    {
        pWidget->setEnabled(false);
    }
    const QStringList lstDates = {tr("YYYY-MM-DD"), tr("MM-DD-YYYY"), tr("YYYY MM DD"),
                                  tr("MM DD YYYY"), tr("DD-MM-YYYY"), tr("DD MM YYYY")};
    // Language 0 offers only three of the six formats, but each keeps its number from the full
    // list: DD-MM-YYYY sits in row 2 and carries 4. Code that reads this box must take the item
    // data, not the row.
    if (m_iLanguage == 0)
    {
        AddItems(ui.m_pcomboBox_DateFormat, {lstDates[0], lstDates[1], lstDates[4]}, {0, 1, 4});
    }
    else
    {
        AddItems(ui.m_pcomboBox_DateFormat, lstDates, {0, 1, 2, 3, 4, 5});
    }
    AddItems(ui.m_pcomboBox_TimeFormat, {tr("24 hour"), tr("12 hour")}, {0, 1});
    AddItems(ui.m_pComboOSDFontSize, {tr("small"), tr("middle"), tr("large")}, {0, 1, 2});
    const QStringList lstAttribs = {tr("Transparent, Flash"), tr("Transparent, not Flash"),
                                    tr("Flash, not Transparent"), tr("not Transparent, not Flash")};
    for (int i = 0; i < lstAttribs.size(); ++i)
    {
        // The attribute values start at 1 while rows start at 0: "Transparent, Flash" in row 0
        // carries 1 and "not Transparent, not Flash" in row 3 carries 4.
        ui.m_pcomboBox_OSDAttrib->addItem(lstAttribs[i], i + 1);
        ui.m_pcomboBox_OSDAttrib->setItemData(i, lstAttribs[i], Qt::ToolTipRole);
    }
    ui.m_ptableWidgetString->setHeaderHidden(true);
    // Without tracking, Qt sends mouse-move events only while a button is held down.
    ui.m_ptableWidgetString->setMouseTracking(true);
    // The alarm actions of the three detection pages and their labels start disabled, so none can
    // be ticked before a camera's settings allow it.
    for (QWidget* pWidget : {static_cast<QWidget*>(ui.label_22),
                             static_cast<QWidget*>(ui.label_74),
                             static_cast<QWidget*>(ui.label_75),
                             static_cast<QWidget*>(ui.m_pcheckBox_Motion_Audio),
                             static_cast<QWidget*>(ui.m_pcheckBox_Motion_Email),
                             static_cast<QWidget*>(ui.m_pcheckBox_Motion_Upcenter),
                             static_cast<QWidget*>(ui.m_pPicToFtpMotionCheck),
                             static_cast<QWidget*>(ui.m_pcheckBox_Motion_Monitor),
                             static_cast<QWidget*>(ui.m_pcheckBox_Motion_Alarmout),
                             static_cast<QWidget*>(ui.m_ptableWidget_Motion_Alarmout),
                             static_cast<QWidget*>(ui.m_ptableWidget_Motion_Record),
                             static_cast<QWidget*>(ui.label_20),
                             static_cast<QWidget*>(ui.label_72),
                             static_cast<QWidget*>(ui.m_pcheckBox_Cover_Audio),
                             static_cast<QWidget*>(ui.m_pcheckBox_Cover_Email),
                             static_cast<QWidget*>(ui.m_pcheckBox_Cover_Upcenter),
                             static_cast<QWidget*>(ui.m_pcheckBox_Cover_Monitor),
                             static_cast<QWidget*>(ui.m_pcheckBox_Cover_Alarmout),
                             static_cast<QWidget*>(ui.m_ptableWidget_Cover_Alarmout),
                             static_cast<QWidget*>(ui.label_23),
                             static_cast<QWidget*>(ui.label_73),
                             static_cast<QWidget*>(ui.m_pcheckBox_VideoLoss_Audio),
                             static_cast<QWidget*>(ui.m_pcheckBox_VideoLoss_Email),
                             static_cast<QWidget*>(ui.m_pcheckBox_VideoLoss_Upcenter),
                             static_cast<QWidget*>(ui.m_pcheckBox_VideoLoss_Monitor),
                             static_cast<QWidget*>(ui.m_pcheckBox_VideoLoss_Alarmout),
                             static_cast<QWidget*>(ui.m_ptableWidget_VideoLoss_Alarmout)})
    {
        pWidget->setEnabled(false);
    }
    for (CTableView* pTable : {ui.m_ptableWidget_Motion_Alarmout, ui.m_ptableWidget_Motion_Record,
                               ui.m_ptableWidget_Cover_Alarmout, ui.m_ptableWidget_VideoLoss_Alarmout})
    {
        pTable->setHeaderHidden(true);
    }

    const QString strExample = tr("(e.g., arming schedule, alarm triggered actions, detecting area, etc.).");
    ui.m_pPictureSettingsInfoLabel->setText(
        Info(tr("Configure video parameters "), tr("(e.g., brightness, hue, contrast, saturation, etc.).")));
    ui.m_pQualityInfoLabel->setText(
        Info(tr("Configure image quality, resolution and other parameters for the video.")));
    ui.m_pScheduleInfoLabel->setText(Info(tr("Configure record schedule.")));
    ui.m_pDisplayInfoLabel->setText(
        Info(tr("Configure display parameters, including OSD, privacy mask, etc.")));
    ui.m_pMotionInfoLabel->setText(Info(tr("Configure motion detection parameters "), strExample));
    ui.m_pTamperingInfoLabel->setText(Info(tr("Configure video tampering parameters "), strExample));
    ui.m_pVideoLossInfoLabel->setText(Info(tr("Configure video loss detection parameters "),
                                           tr("(e.g., arming time, alarm triggered actions, etc.).")));
    ui.m_pPtzInfoLabel->setText(
        Info(tr("Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).")));
    ui.m_pConnectInfoLabel->setText(
        Info(tr("Configure connection parameters "),
             tr("(e.g., protocol, stream type, enable/disable stream media server, etc.).")));
    // The longer descriptions take a second line rather than run past the page.
    for (QLabel* pLabel : {ui.m_pMotionInfoLabel, ui.m_pTamperingInfoLabel, ui.m_pVideoLossInfoLabel,
                           ui.m_pConnectInfoLabel, ui.m_pPictureSettingsInfoLabel})
    {
        pLabel->setWordWrap(true);
    }
}

// Drops what the page holds of the previous camera. LoadStream calls it before anything else, so a
// load that ends early leaves no old records behind to be shown or saved for the new camera.
void CStreamConfig::InitialMembers()
{
    m_pQualityPage->Clear();
    m_pPicturePage->Clear();
    m_shared.ClearDeviceBlocks();
    m_pSchedulePage->Clear();
    m_pMotionPage->Clear();
    m_pDisplayPage->Clear();
    m_pPtzPage->Clear();
    m_pConnectionPage->Clear();
    // Marks every page as unread. GetStreamShowPageConfig takes a page's mark away after a
    // successful read, so each page is fetched again for the next camera.
    m_arrPending.fill(true);
}

// Empties the records first and then lets each page fill its fields from them, so the controls
// show the cleared state. The Show calls are made directly, without a device read, and the pages
// stay marked as unread.
void CStreamConfig::ClearAllPages()
{
    InitialMembers();
    ShowStreamInfo_Picture();
    ShowStreamInfo_Quality();
    ShowStreamInfo_Schedule();
    ShowStreamInfo_Display();
    ShowStreamInfo_Motion();
    ShowStreamInfo_Cover();
    ShowStreamInfo_VideoLoss();
    ShowStreamInfo_PTZ();
    ShowStreamInfo_Connection();
    StopRunningPreview();
}

// Opens or closes the page buttons and the page stack together. Opening depends on
// m_shared.bChannelType3, which must already belong to the camera being loaded. Closing also goes
// back to the Picture page and stops the preview.
void CStreamConfig::EnableConfigArea(bool bEnable)
{
    m_pUi->m_pConfigTypeFrm->setEnabled(bEnable);
    m_pUi->stackedWidget->setEnabled(bEnable);
    if (bEnable)
    {
        // Enabling a parent widget leaves alone the children that were disabled one by one, so
        // these three are set explicitly each time. Otherwise a type 3 camera would leave them
        // disabled for the next camera.
        for (QWidget* pWidget :
             {static_cast<QWidget*>(m_pUi->m_pcheckBox_Connection_UseSMS),
              static_cast<QWidget*>(m_pUi->m_pSMSCBox), static_cast<QWidget*>(m_pUi->m_pBtnSMSMgt)})
        {
            pWidget->setEnabled(!m_shared.bChannelType3);
        }
        return;
    }
    ShowConfigPage(PAGE_PICTURE);
    StopRunningPreview();
}

// The result -1 covers three cases: an empty handle, a camera without a channel, and a camera or
// channel that goes away during the read.
int32_t CStreamConfig::GetChannelNo(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    if (hStream.IsEmpty())
    {
        return -1;
    }
    try
    {
        const Vexmira::CHandle<Vexmira::CChannel>& hChannel = hStream->GetChannel();
        return hChannel.IsEmpty() ? -1 : hChannel->GetInfo()->ChannelNo;
    }
    catch (const Vexmira::CHandleException&)
    {
        // The camera's channel went meanwhile.
        return -1;
    }
}

int32_t CStreamConfig::GetDeviceUserID(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    return m_shared.GetDeviceUserID(hStream);
}

// Runs in a fixed order: clear, collect the channel's and device's facts, check the permission,
// read the device, then open the area, read the current page and restart the preview. The handle
// is taken by value, so it stays the same camera even if the caller's handle changes while the
// wait dialog is up.
void CStreamConfig::LoadStream(Vexmira::CHandle<Vexmira::CStream> hStream)
{
    // Comes before the test for an empty handle, so choosing no camera also drops the previous
    // one's data.
    InitialMembers();
    if (hStream.IsEmpty())
    {
        EnableConfigArea(false);
        return;
    }
    int iChannelType = 0;
    // Stays -1 when there is no device data, which cannot match ENCODE_SERVER_TYPE below.
    int iRecordType = -1;
    Vexmira::CHandle<Vexmira::CDevice> hDevice;
    int32_t iDeviceLSH = -1;
    try
    {
        const Vexmira::CHandle<Vexmira::CChannel> hChannel = hStream->GetChannel();
        m_shared.iChannelNo = hChannel->GetInfo()->ChannelNo;
        iChannelType = hChannel->GetInfo()->ChannelType;
        const std::shared_ptr<const Vexmira::tagDeviceData> pDevice = hChannel->GetDeviceData();
        m_shared.strDeviceName = pDevice ? LocalToQString(pDevice->Name) : QString();
        iRecordType = pDevice ? pDevice->DVRType : -1;
        hDevice = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByChannel(hChannel);
        if (hDevice.IsEmpty())
        {
            // Sends a missing device down the same path as a vanished camera or channel: the
            // handler empties hDevice, and that alone marks the failure from there on.
            throw Vexmira::CHandleException("the camera's device is gone");
        }
        // Read inside the try and kept as a number, so the rights check after the wait dialog need
        // not go through a device handle that may have gone by then.
        iDeviceLSH = hDevice->GetInfo()->LSH;
    }
    catch (const Vexmira::CHandleException&)
    {
        // The camera, its channel or its device went: nothing of it can be configured.
        hDevice = {};
    }
    bool bPermitted = false;
    if (!hDevice.IsEmpty())
    {
        // Set before GetFirstStreamConfig and EnableConfigArea, since the first gets its bBlocks
        // argument from it and the second uses it to set the media server controls.
        m_shared.bChannelType3 = iChannelType == NO_LOGIN_CHANNEL_TYPE;
        bPermitted = g_CheckStreamPermission(Vexmira::RightKind::RIGHT_CAMERA_CONFIGURATION, hStream, this,
                                             NOTIFY_SHOW);
    }
    // Cancelled, or the device went meanwhile: as above.
    if (hDevice.IsEmpty() || !GetFirstStreamConfig(hDevice, bPermitted || m_shared.bChannelType3))
    {
        m_pUi->m_pBtnDvrCfg->setEnabled(false);
        m_pUi->m_pBtnSmartDevCfg->setEnabled(false);
        EnableConfigArea(false);
        // The channel number was already set for this camera above, so it is taken back along with
        // the login id; otherwise the page would keep a channel that it has not loaded.
        m_shared.iChannelNo = -1;
        m_shared.iUserID = -1;
        return;
    }
    // A true result from GetFirstStreamConfig means that the job was not cancelled and the device
    // is still there. The login itself may have failed, which shows as a negative id.
    if (m_shared.iUserID >= 0)
    {
        const bool bRight = Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(
            Vexmira::RightKind::RIGHT_DEVICE_PARAMETERS, iDeviceLSH);
        m_pUi->m_pBtnDvrCfg->setEnabled(bRight);
        // The analysis library changes the camera itself: a channel's settings right is enough.
        m_pUi->m_pBtnSmartDevCfg->setEnabled(
            bRight || g_HasStreamPermission(Vexmira::RightKind::RIGHT_CAMERA_CONFIGURATION, hStream));
    }
    // The area opens for a permitted camera with a login, or for a type 3 channel regardless. With
    // the permission but a login id of -1, an ordinary channel stays closed while a type 3 channel
    // goes on.
    if (!((bPermitted && m_shared.iUserID >= 0) || m_shared.bChannelType3))
    {
        EnableConfigArea(false);
        return;
    }
    EnableConfigArea(true);
    m_bZeroChannel = iChannelType == ZERO_CHANNEL_TYPE;
    if (m_bZeroChannel || m_shared.bChannelType3)
    {
        // Stops short of PAGE_CONNECTION, so pages 1 to 8 are disabled and page 9 stays usable.
        for (int i = PAGE_PICTURE; i < PAGE_CONNECTION; ++i)
        {
            PageButton(i)->setEnabled(false);
        }
        m_pUi->m_pcomboBox_Connection_Stream->setEnabled(m_shared.bChannelType3);
        // Moves to the one page left open before the current page is read below, so no read is
        // spent on a page whose button is disabled.
        ShowConfigPage(PAGE_CONNECTION);
    }
    else
    {
        // Runs through PAGE_CONNECTION inclusive and turns back on the buttons that an earlier
        // zero or type 3 channel had disabled.
        for (int i = PAGE_PICTURE; i <= PAGE_CONNECTION; ++i)
        {
            PageButton(i)->setEnabled(true);
        }
        m_pUi->m_pcomboBox_Connection_Stream->setEnabled(true);
    }
    // Placed after the branches above because it overrides them: the area is closed again
    // whichever pages they opened.
    if (iRecordType == ENCODE_SERVER_TYPE)
    {
        EnableConfigArea(false);
    }
    m_pUi->m_pBtnCCDParam->setEnabled(m_shared.pCameraParamAbility->valid);
    // The camera changed without a page switch, so the page on screen is read here; the others
    // wait for their first showing. If that page has been read already, its cleared mark makes
    // this return at once.
    GetStreamShowPageConfig(m_iCurrentPage);
    UpdatePageButtons();
    RestartPreview();
}

// All device calls run in one job that fills a Loaded of its own, and m_shared is written only
// after the job has come back. A cancelled load therefore leaves the shared data untouched. With
// bBlocks false, only the login and the first two capabilities are read.
bool CStreamConfig::GetFirstStreamConfig(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, bool bBlocks)
{
    // What a camera's load reads from its device, carried back whole: the login (-2 when the device
    // went meanwhile), then what the device answers.
    struct Loaded
    {
        int32_t iUserID = -1;
        Vexmira::CAudioVideoCompressInfoCapability compressAbility;
        Vexmira::CCameraParamCapability cameraParamAbility;
        int32_t iAbilityError = 0;
        QDR_DEVICECFG_V40 deviceCfg{};
        QDR_IPPARA_CFG ipParaCfg{};
        QDR_ALARMOUT_LIST alarmOutCfg{};
        QDR_IPALARMOUT_CFG ipAlarmOutCfg{};
        QDR_AUDIO_IN_CFG audioInCfg{};
        QDR_VIDEOOUT_CFG videoOutCfg{};
        Vexmira::CBasicCapability basicAbility;
        Vexmira::CAlarmCapability alarmAbility;
        Vexmira::CVideoPicCapability videoPicAbility;
    };
    constexpr int32_t DEVICE_GONE = CameraConfigShared::DeviceLogin::DEVICE_GONE;
    // An empty optional means cancelled. The shared_ptr lets the job hand back the whole set of
    // blocks by passing one pointer instead of copying them.
    const std::optional<std::shared_ptr<Loaded>> loaded = RunConfigJob(
        this, CConfigFrame::ReadWait(),
        [hDevice, iChannel = m_shared.iChannelNo, bBlocks]
        {
            auto pLoaded = std::make_shared<Loaded>();
            Loaded& to = *pLoaded;
            to.iUserID = CameraConfigShared::DeviceLogin{hDevice}();
            const int32_t iUserID = to.iUserID;
            // Everything after this needs a login id, so a failed login ends the job with the
            // other members at their initial values.
            if (iUserID < 0)
            {
                return pLoaded;
            }
            Vexmira::CCapabilityApp::GetAudioVideoCompressInfo(to.compressAbility, {iChannel}, {1},
                                                               {iChannel}, to.iAbilityError, iUserID);
            Vexmira::CCapabilityApp::GetCameraParam(to.cameraParamAbility, to.iAbilityError, iUserID,
                                                    {iChannel});
            // Without bBlocks the camera's pages will stay closed, so the device-wide reads that
            // serve them are skipped.
            if (!bBlocks)
            {
                return pLoaded;
            }
            Vexmira::CRemoteConfigApp remote;
            Vexmira::CChannelConfigApp channels;
            // The results of these reads are not tested here, so a failed one does not stop those
            // after it. The blocks start zero-filled by their {} initialisers.
            remote.GetDeviceCfgV40(iUserID, AsServiceBlock(to.deviceCfg));
            remote.GetIPParaCfgV40(iUserID, AsServiceBlock(to.ipParaCfg));
            remote.GetAlarmOutCfg(iUserID, AsServiceBlock(to.alarmOutCfg), AsServiceBlock(to.ipAlarmOutCfg));
            channels.GetAudioInputCfg(iUserID, iChannel, AsServiceBlock(to.audioInCfg));
            remote.GetVideoOutCfg(iUserID, AsServiceBlock(to.videoOutCfg));
            // A separate error variable, so these three reads do not replace the iAbilityError
            // left by the compression and camera parameter reads, which is what m_shared receives.
            int32_t iError = 0;
            Vexmira::CCapabilityApp::GetBasicCapability(to.basicAbility, iError, iUserID);
            Vexmira::CCapabilityApp::GetAlarmAbility(to.alarmAbility, iError, iUserID, {iChannel});
            Vexmira::CCapabilityApp::GetVideoPicAbility(to.videoPicAbility, iError, iUserID, iChannel,
                                                        std::string());
            return pLoaded;
        });
    // Cancelling and a vanished device both give false. An ordinary login failure is a different
    // negative id and passes on, so that LoadStream can still open a type 3 channel.
    if (!loaded || (*loaded)->iUserID == DEVICE_GONE)
    {
        return false;
    }
    // The optional is const but the Loaded behind its pointer is not, so the capabilities below
    // can be moved out of it instead of copied.
    Loaded& from = **loaded;
    // Stored even when negative, because LoadStream judges the login by this field.
    m_shared.iUserID = from.iUserID;
    if (from.iUserID < 0)
    {
        return true;
    }
    *m_shared.pCompressAbility = std::move(from.compressAbility);
    *m_shared.pCameraParamAbility = std::move(from.cameraParamAbility);
    m_shared.iAbilityError = from.iAbilityError;
    // Returns with the device blocks as InitialMembers left them; only the login, the two
    // capabilities and their error code are new.
    if (!bBlocks)
    {
        return true;
    }
    *m_shared.pDeviceCfg = from.deviceCfg;
    *m_shared.pIPParaCfg = from.ipParaCfg;
    *m_shared.pAlarmOutCfg = from.alarmOutCfg;
    *m_shared.pIPAlarmOutCfg = from.ipAlarmOutCfg;
    *m_shared.pAudioInCfg = from.audioInCfg;
    *m_shared.pVideoOutCfg = from.videoOutCfg;
    *m_shared.pBasicAbility = std::move(from.basicAbility);
    *m_shared.pAlarmAbility = std::move(from.alarmAbility);
    *m_shared.pVideoPicAbility = std::move(from.videoPicAbility);
    // Comes after the device parameters are stored, since the device type is taken from them. This
    // decides only whether the button is visible; LoadStream decides whether it is enabled.
    m_pUi->m_pBtnSmartDevCfg->setVisible(
        Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->SupportsSmartDevice(
            m_shared.DeviceType()));
    return true;
}

// Does nothing for a page number outside 1 to PAGE_COUNT or for a page already read for this
// camera, so it can be called on every showing without repeating the device read.
void CStreamConfig::GetStreamShowPageConfig(int iPage)
{
    if (iPage < 1 || iPage > PAGE_COUNT || !m_arrPending[static_cast<size_t>(iPage - 1)])
    {
        return;
    }
    using Step = bool (CStreamConfig::*)();
    using Show = void (CStreamConfig::*)();
    // The entries must follow the order of the Page enum, because the index is the page number
    // less one: PAGE_PTZ is 8 and uses entry 7. A new page needs its pair in the matching place; a
    // missing pair at the end would compile and leave null member pointers.
    static const std::array<std::pair<Step, Show>, PAGE_COUNT> STEPS = {{
        {&CStreamConfig::GetStreamConfig_Picture, &CStreamConfig::ShowStreamInfo_Picture},
        {&CStreamConfig::GetStreamConfig_Quality, &CStreamConfig::ShowStreamInfo_Quality},
        {&CStreamConfig::GetStreamConfig_Schedule, &CStreamConfig::ShowStreamInfo_Schedule},
        {&CStreamConfig::GetStreamConfig_Display, &CStreamConfig::ShowStreamInfo_Display},
        {&CStreamConfig::GetStreamConfig_Motion, &CStreamConfig::ShowStreamInfo_Motion},
        {&CStreamConfig::GetStreamConfig_Cover, &CStreamConfig::ShowStreamInfo_Cover},
        {&CStreamConfig::GetStreamConfig_VideoLoss, &CStreamConfig::ShowStreamInfo_VideoLoss},
        {&CStreamConfig::GetStreamConfig_PTZ, &CStreamConfig::ShowStreamInfo_PTZ},
        {&CStreamConfig::GetStreamConfig_Connection, &CStreamConfig::ShowStreamInfo_Connection},
    }};
    const auto& [fetch, show] = STEPS[static_cast<size_t>(iPage - 1)];
    const bool bRead = (this->*fetch)();
    // An unread page takes no edits: its save would write what the device never gave.
    PageWidget(iPage)->setEnabled(bRead);
    // The page keeps its unread mark and its fields are not filled, so its next showing tries the
    // read again.
    if (!bRead)
    {
        return;
    }
    (this->*show)();
    // Cleared last, after both the read and the filling of the fields; from here on, showing the
    // page again keeps what it holds until InitialMembers sets the mark again.
    m_arrPending[static_cast<size_t>(iPage - 1)] = false;
}

/*
 * Runs the camera settings screen, where the operator picks a camera in the group chooser, moves
 * between numbered setting pages and watches a live preview. The work of each page lies in page
 * objects built around one m_shared record, which holds the form, the chosen stream, its login id,
 * the preview window and the PTZ panel. Clicking to another page, choosing another camera and
 * closing the screen go through PromptSaveModified first, while m_iCurrentPage and
 * m_shared.hStream still name the old page and camera. m_bActive is set by OnPageOpen and cleared
 * by CanClose; a camera chosen while it is false is normally just remembered and loaded at the
 * next opening.
 */
#include "CStreamConfig.h"

#include "CCameraConnectionPage.h"
#include "CCameraDisplayPage.h"
#include "CCameraMotionPage.h"
#include "CCameraPtzPage.h"
#include "CCameraQualityPage.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/Permission.h"
#include "BusinessRelated/StreamQueries.h"
#include "CSmartDevCfg.h"
#include "CStreamPreviewWnd.h"
#include "DataProcess/CSecretStore.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CapabilitySet/CAlarmCapability.h"
#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CCameraParamCapability.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/CapabilitySet/CJpegCaptureCapability.h"
#include "InfoMgr/CapabilitySet/CVideoPicCapability.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PTZ/CPTZControlWnd.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CBaseDialog.h"
#include "Public/CRegExpValidator.h"
#include "Public/CSingleton.h"
#include "Public/CWarningDlg.h"
#include "Public/ClientConfigList.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/SharedFormIcons.h"
#include "StreamCfgCopy.h"
#include "ui_CStreamConfigClass.h"

#include <QHideEvent>

#include <algorithm>
#include <cstring>

namespace
{

// Holds the one opener shared by every CStreamConfig. It is returned by reference so that
// SetDeviceConfigOpener can replace it, and it stays empty until that has been called.
CStreamConfig::DeviceConfigOpener& Opener()
{
    // A function-local static is built on first use, so the opener may be set before any page
    // exists and does not depend on the order in which other statics start.
    static CStreamConfig::DeviceConfigOpener s_fnOpener;
    return s_fnOpener;
}

// A QToolButton's place in the selected-page style.
constexpr const char* SELECTED = "selectedPage";

} // namespace

CStreamConfig::CStreamConfig(QWidget* pParent)
    : CBaseFrame(pParent), m_pUi(std::make_unique<Ui::CStreamConfigClass>())
{
    // m_shared gets the form and the widget before the page objects are built, because it is all
    // that their constructors are given. setupUi then has to run before the connects, since it
    // creates the widgets they name.
    m_shared.pUi = m_pUi.get();
    m_shared.pWidget = this;
    m_pUi->setupUi(this);
    ShareFormIcons(*this, "CStreamConfigClass");
    // The form's enable links: the server box follows its check box from its first change on, and the
    // event stream's rows follow theirs.
    connect(m_pUi->m_pcheckBox_Connection_UseSMS, &QCheckBox::toggled, m_pUi->m_pSMSCBox,
            &QWidget::setEnabled);
    // The casts give all entries one type: a braced list in a range-for cannot be deduced from a
    // mix of label, combo box and button pointers.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(m_pUi->label_17), static_cast<QWidget*>(m_pUi->m_pcomboBox_Eventstream),
          static_cast<QWidget*>(m_pUi->m_pBtnAdvEventStreamCfg), static_cast<QWidget*>(m_pUi->label_2),
          static_cast<QWidget*>(m_pUi->label_15), static_cast<QWidget*>(m_pUi->m_label_Eventstream),
          static_cast<QWidget*>(m_pUi->m_pRankBtnEvent)})
    {
        connect(m_pUi->m_pEventCheckBox, &QCheckBox::toggled, pWidget, &QWidget::setEnabled);
    }
    m_pUi->m_lineEdit_CameraName->setValidator(new CRegExpValidator(32, m_pUi->m_lineEdit_CameraName));
    // Without such an item m_iLanguage keeps the value it already had.
    if (const ClientConfig* pItem = Vexmira::CSingleton<ClientConfigList>::GetInstance()->FindItem(0))
    {
        m_iLanguage = pItem->GetValue().toInt();
    }
    m_shared.pPtzPanel = new CPTZControlWnd(this, 0);
    m_shared.pPtzPanel->ShowCruiseTab(false);
    m_shared.pPtzPanel->hide();
    m_pUi->m_pGroupStreamCmb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The numbers 0 and 1 are stored as item data, so the chosen input can be told without looking
    // at the translated text.
    m_pUi->m_pcomboBox_AudioInputType->addItem(tr("mic in"), 0);
    m_pUi->m_pcomboBox_AudioInputType->addItem(tr("line in"), 1);

    for (QToolButton* pButton :
         {m_pUi->btnPicture, m_pUi->btnQuality, m_pUi->btnMotion, m_pUi->btnOSD, m_pUi->btnPrivacy,
          m_pUi->btnCover, m_pUi->btnVideoLoss, m_pUi->btnPTZ, m_pUi->btnConnection, m_pUi->btnShedule})
    {
        // One slot serves all these buttons and finds the page from the sender. A button that
        // PageButton does not list, such as btnPrivacy, is ignored there.
        connect(pButton, &QToolButton::clicked, this, &CStreamConfig::ClickedLeftBtn);
    }
    connect(m_pUi->m_pBtnDvrCfg, &QPushButton::clicked, this, &CStreamConfig::OnBtnDvrCfgClick);
    connect(this, &CStreamConfig::SetAccessCameraInfo, this, &CStreamConfig::OnSetAccessCameraInfo);
    m_pQualityPage = std::make_unique<CCameraQualityPage>(m_shared);
    connect(m_pUi->m_pbtnQalitySave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveQuality);
    connect(m_pUi->m_pBtnSmartDevCfg, &QPushButton::clicked, this, &CStreamConfig::OnBtnSmartDevClick);
    // The other pages' copies come with their pages.
    connect(m_pUi->m_pbtnQalityCopy, &QPushButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
    connect(m_pUi->m_pGroupStreamCmb, &CGroupComboBox::SignalCurrentIndexChanged, this,
            &CStreamConfig::OnSelectedStreamChanged);

    m_pUi->btnPrivacy->hide();
    m_pUi->btnHostDevice->hide();
    MarkSelected(m_pUi->btnPicture);
    m_pUi->stackedWidget->setCurrentWidget(m_pUi->pagePicture);
    InitialControls();
    m_pPicturePage = std::make_unique<CCameraPicturePage>(m_shared);
    // A changed video output can change the video standard, which sets the height of the preview
    // frame, so the preview is started anew. The quality page is marked unread as well; pages
    // count from 1, hence the - 1 in the index.
    connect(m_pPicturePage.get(), &CCameraPicturePage::VideoOutChanged, this,
            [this]
            {
                RestartPreview();
                m_arrPending[PAGE_QUALITY - 1] = true;
            });
    m_pSchedulePage = std::make_unique<CCameraSchedulePage>(m_shared);
    connect(m_pUi->m_pbtnScheduleCopy, &QPushButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
    connect(m_pUi->m_pBtnNVRMgt, &QPushButton::clicked, this, &CStreamConfig::OnBtnNVRMgtClick);
    SetupDetectionPages();
    m_pDisplayPage = std::make_unique<CCameraDisplayPage>(m_shared);
    connect(m_pUi->m_pbtnDisplaySave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveDisplay);
    connect(m_pUi->m_pbtnDisplayCopy, &QPushButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
    connect(m_pUi->m_pcomboBox_DrawMode, &QComboBox::currentIndexChanged, this,
            &CStreamConfig::DrawModeCombChanged);
    m_pPtzPage = std::make_unique<CCameraPtzPage>(m_shared);
    connect(m_pUi->m_pbtnPTZSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSavePTZ);
    connect(m_pUi->m_pbtnPTZTest, &QPushButton::clicked, this, &CStreamConfig::OnBtnPTZTestClick);
    connect(m_pUi->m_pbtnPTZCopy, &QPushButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
    m_pConnectionPage = std::make_unique<CCameraConnectionPage>(m_shared);
    connect(m_pUi->m_pbtnConnectionSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveConnection);
    connect(m_pUi->m_pbtnConnectionCopy, &QPushButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
    connect(m_pUi->m_pSMSCBox, &QComboBox::currentIndexChanged, this, &CStreamConfig::CurrentSMSChanged);
    connect(m_pUi->m_pBtnSMSMgt, &QPushButton::clicked, this, &CStreamConfig::OnBtnSMSMgtClick);
    if (!m_pUi->m_pGroupStreamCmb->CurrentIndex().isValid())
    {
        ClearAllPages();
    }
    if (QAbstractItemModel* pServers =
            Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::SMSModelKey))
    {
        m_pUi->m_pSMSCBox->setModel(pServers);
    }
    // Their pages come with the stream-media servers and the NVRs.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(m_pUi->m_pcheckBox_Connection_UseSMS),
          static_cast<QWidget*>(m_pUi->label_364), static_cast<QWidget*>(m_pUi->m_pSMSCBox),
          static_cast<QWidget*>(m_pUi->m_pBtnSMSMgt), static_cast<QWidget*>(m_pUi->label_UseNVR),
          static_cast<QWidget*>(m_pUi->m_pBtnNVRMgt), static_cast<QWidget*>(m_pUi->label_NVRName)})
    {
        pWidget->hide();
    }
}

CStreamConfig::~CStreamConfig()
{
    CBaseDialog::HandOverSheetRules(*this);
}

// Yields null both when the model is not registered and when it is of another type, so callers
// test the result before using it.
CGroupModel* CStreamConfig::GroupModel()
{
    return qobject_cast<CGroupModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
}

// Replaces the opener for all instances. With an empty function the device button still logs in,
// but then opens nothing.
void CStreamConfig::SetDeviceConfigOpener(DeviceConfigOpener fnOpener)
{
    Opener() = std::move(fnOpener);
}

int CStreamConfig::GetPageType()
{
    return PageType::CameraConfig;
}

int CStreamConfig::DeviceType() const
{
    return m_shared.DeviceType();
}

// Chooses a camera from outside through the chooser, so that the usual change handling runs.
// Returns false, with the selection unchanged, for an empty handle, a stream without a group or
// one that the model does not list under a group; true means that the camera is the chooser's
// entry.
bool CStreamConfig::SelectStream(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    CGroupModel* pModel = GroupModel();
    if (hStream.IsEmpty() || g_GetStreamGroup(hStream).IsEmpty() || pModel == nullptr)
    {
        return false;
    }
    const QModelIndex index = pModel->IndexOfStream(hStream);
    if (!index.isValid() || !index.parent().isValid())
    {
        return false;
    }
    if (m_pUi->m_pGroupStreamCmb->CurrentIndex() == index)
    {
        // Already the chooser's entry, so no change signal comes: the camera is chosen here.
        if (m_shared.hStream != hStream)
        {
            OnSelectedStreamChanged(index);
        }
        return true;
    }
    // The chooser is addressed by a pair of rows, group first and then stream within the group,
    // which is why an index without a valid parent was turned away above.
    m_pUi->m_pGroupStreamCmb->SetCurrent(index.parent().row(), index.row());
    return true;
}

// Maps a page number to its button. Numbers start at 1, so page 3 takes entry 2, btnShedule; 0 or
// a number above PAGE_COUNT gives null. The order must stay in step with PageWidget, or a click
// would open one page and highlight another.
QToolButton* CStreamConfig::PageButton(int iPage) const
{
    const std::array<QToolButton*, PAGE_COUNT> arrButtons = {
        m_pUi->btnPicture, m_pUi->btnQuality,   m_pUi->btnShedule, m_pUi->btnOSD,       m_pUi->btnMotion,
        m_pUi->btnCover,   m_pUi->btnVideoLoss, m_pUi->btnPTZ,     m_pUi->btnConnection};
    return iPage >= 1 && iPage <= PAGE_COUNT ? arrButtons[static_cast<size_t>(iPage - 1)] : nullptr;
}

QWidget* CStreamConfig::PageWidget(int iPage) const
{
    const std::array<QWidget*, PAGE_COUNT> arrPages = {
        m_pUi->pagePicture,   m_pUi->pageQuality, m_pUi->pageSchedule,
        m_pUi->pageDisplay,   m_pUi->pageMotion,  m_pUi->pageCover,
        m_pUi->pageVideoLoss, m_pUi->pagePTZ,     m_pUi->pageConnection};
    return iPage >= 1 && iPage <= PAGE_COUNT ? arrPages[static_cast<size_t>(iPage - 1)] : nullptr;
}

// Moves the highlight from the previous button to this one, which must not be null. The style
// sheet does not look at a changed dynamic property by itself, so each button is unpolished and
// polished again to have its rules applied afresh.
void CStreamConfig::MarkSelected(QToolButton* pButton)
{
    if (m_pSelectedButton != nullptr)
    {
        m_pSelectedButton->setProperty(SELECTED, false);
        m_pSelectedButton->style()->unpolish(m_pSelectedButton);
        m_pSelectedButton->style()->polish(m_pSelectedButton);
    }
    m_pSelectedButton = pButton;
    pButton->setProperty(SELECTED, true);
    pButton->style()->unpolish(pButton);
    pButton->style()->polish(pButton);
}

// Only switches the view: it neither asks about unsaved edits nor reads from the device, which is
// left to the caller. A number without a page changes nothing, and as PageButton accepts the same
// range, MarkSelected never gets a null button here.
void CStreamConfig::ShowConfigPage(int iPage)
{
    QWidget* pPage = PageWidget(iPage);
    if (pPage == nullptr)
    {
        return;
    }
    m_iCurrentPage = iPage;
    m_pMotionPage->SetCurrentPage(iPage);
    m_pUi->stackedWidget->setCurrentWidget(pPage);
    MarkSelected(PageButton(iPage));
}

void CStreamConfig::ClickedLeftBtn()
{
    int iPage = 0;
    for (int i = 1; i <= PAGE_COUNT; ++i)
    {
        // sender() is set only while a signal is being delivered, so this slot cannot be called
        // directly to change the page.
        if (sender() == PageButton(i))
        {
            iPage = i;
        }
    }
    if (iPage == 0)
    {
        return;
    }
    // The question belongs to the page being left, so it has to come before ShowConfigPage
    // overwrites m_iCurrentPage. A click on the page already shown asks nothing.
    if (iPage != m_iCurrentPage)
    {
        PromptSaveModified();
    }
    GetStreamShowPageConfig(iPage);
    ShowConfigPage(iPage);
    UpdateDrawTools(iPage);
}

// Enables the motion, cover and schedule buttons by what the device type supports. A zero channel
// or a channel with bChannelType3 set gets none of the three, whatever its device type supports.
void CStreamConfig::UpdatePageButtons()
{
    Vexmira::CDeviceTypeSet* pTypes = Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance();
    const int iType = m_shared.DeviceType();
    const bool bOrdinary = !m_bZeroChannel && !m_shared.bChannelType3;
    const struct
    {
        int iPage;
        bool bSupported;
    } arrRows[] = {{PAGE_MOTION, pTypes->SupportsMotionDetection(iType)},
                   {PAGE_COVER, pTypes->SupportsTamperingDetection(iType)},
                   {PAGE_SCHEDULE, pTypes->SupportsRecordSchedule(iType)}};
    for (const auto& row : arrRows)
    {
        QToolButton* pButton = PageButton(row.iPage);
        const bool bEnabled = bOrdinary && row.bSupported;
        pButton->setEnabled(bEnabled);
        if (bEnabled)
        {
            continue;
        }
        // The sensitivity and drawing tools go with the motion and cover pages, so a missing
        // record schedule leaves them alone. The delete-all button is tied to motion only.
        if (row.iPage != PAGE_SCHEDULE)
        {
            for (QWidget* pTool :
                 {static_cast<QWidget*>(m_pUi->m_pSlider_Sensitivity),
                  static_cast<QWidget*>(m_pUi->m_plabel_Sensitivity),
                  static_cast<QWidget*>(m_pUi->m_pbtnWhole), static_cast<QWidget*>(m_pUi->m_pbtnDelete)})
            {
                pTool->hide();
            }
            if (row.iPage == PAGE_MOTION)
            {
                m_pUi->m_pbtnDeleteAll->hide();
            }
        }
        // The page on show has just lost its button, so the picture page, which is not among these
        // rows, takes its place. No save question is asked on this path.
        if (m_iCurrentPage == row.iPage)
        {
            ShowConfigPage(PAGE_PICTURE);
        }
    }
}

// Offers to save the current page's edits before they would be lost. Nothing is asked, and nothing
// restored, when the stream is empty or offline, has no login data or may not be configured by the
// user, or when the picture page is current. The empty test has to stay first, as the later ones
// dereference the handle.
void CStreamConfig::PromptSaveModified()
{
    // A save the operator agrees to logs the device in when it is not.
    if (m_shared.hStream.IsEmpty() || !m_shared.hStream->IsOnline() || m_iCurrentPage == PAGE_PICTURE ||
        CameraConfigShared::LoginOf(m_shared.hStream).IsEmpty() ||
        !g_CheckStreamPermission(Vexmira::RightKind::RIGHT_CAMERA_CONFIGURATION, m_shared.hStream, this,
                                 NOTIFY_SHOW))
    {
        return;
    }
    PromptPage(m_iCurrentPage);
}

// Collects the modified flag, the question, the save and the restore for one page, then asks once
// at the end. A new page needs its own case here, since the default branch leaves without asking.
void CStreamConfig::PromptPage(int iPage)
{
    // An unread page holds nothing of the device to compare with.
    if (IsPending(iPage))
    {
        return;
    }
    QString strText;
    std::function<void()> fnSave;
    std::function<void()> fnRestore;
    bool bModified = false;
    switch (iPage)
    {
    case PAGE_QUALITY:
        bModified = m_pQualityPage->Modified();
        strText = tr("Quality settings modified, do you want to save now?");
        fnSave = [this] { OnBtnSaveQuality(); };
        fnRestore = [this] { m_pQualityPage->Restore(); };
        break;
    case PAGE_SCHEDULE:
        bModified = m_pSchedulePage->Modified();
        strText = tr("Record settings modified, do you want to save now?");
        fnSave = [this] { OnBtnSaveSchedule(); };
        fnRestore = [this] { m_pSchedulePage->Restore(); };
        break;
    case PAGE_DISPLAY:
        bModified = m_pDisplayPage->Modified();
        strText = tr("Display settings modified, do you want to save now?");
        fnSave = [this] { OnBtnSaveDisplay(); };
        fnRestore = [this] { m_pDisplayPage->Restore(); };
        break;
    // One object serves these three pages and tells them apart by the page number, so the lambdas
    // capture iPage too.
    case PAGE_MOTION:
    case PAGE_COVER:
    case PAGE_VIDEOLOSS:
        bModified = m_pMotionPage->DetectionModified(iPage);
        strText = iPage == PAGE_MOTION  ? tr("Motion settings modified, do you want to save now?")
                  : iPage == PAGE_COVER ? tr("Tampering settings modified, do you want to save now?")
                                        : tr("Video Loss settings modified, do you want to save now?");
        fnSave = [this, iPage] { m_pMotionPage->SaveDetection(iPage); };
        fnRestore = [this, iPage] { m_pMotionPage->RestoreDetection(iPage); };
        break;
    case PAGE_PTZ:
        bModified = m_pPtzPage->Modified();
        strText = tr("PTZ settings modified, do you want to save now?");
        fnSave = [this] { OnBtnSavePTZ(); };
        fnRestore = [this] { m_pPtzPage->Restore(); };
        break;
    case PAGE_CONNECTION:
        bModified = m_pConnectionPage->Modified();
        strText = tr("Connection settings modified, do you want to save now?");
        fnSave = [this] { OnBtnSaveConnection(); };
        fnRestore = [this] { m_pConnectionPage->Restore(); };
        break;
    default:
        return;
    }
    if (!bModified)
    {
        return;
    }
    // Only answer 1 saves. Any other result puts the page back to its stored values, so that the
    // same edits are not asked about again.
    if (ShowQuestionBox(tr("Information"), strText, this) == 1)
    {
        fnSave();
    }
    else
    {
        fnRestore();
    }
}

// Takes over the entry now chosen. The save question comes first because the pages save through
// m_shared, which must still hold the old camera and its login.
void CStreamConfig::OnSelectedStreamChanged(const QModelIndex& index)
{
    PromptSaveModified();
    // The login id belongs to the previous camera's device. Left in place it could send the new
    // camera's requests there; a negative value stands for no login.
    m_shared.iUserID = -1;
    m_shared.hStream = Vexmira::CHandle<Vexmira::CStream>();
    m_iGroupRow = -1;
    m_iStreamRow = -1;
    m_pUi->m_pBtnDvrCfg->setEnabled(false);
    m_pUi->m_pBtnSmartDevCfg->setEnabled(false);
    CGroupModel* pModel = GroupModel();
    int iKind = -1;
    // Kind 1 is a stream entry. A group row, an invalid index or a missing model ends here with no
    // stream chosen, the settings area disabled and the preview stopped.
    if (pModel == nullptr || !pModel->GetItemType(index, iKind) || iKind != 1)
    {
        EnableConfigArea(false);
        StopRunningPreview();
        return;
    }
    const bool bWasType3 = m_shared.bChannelType3;
    m_shared.hStream = pModel->GetStreamByIndex(index);
    m_iGroupRow = index.parent().row();
    m_iStreamRow = index.row();
    // An inactive screen just keeps the stream for OnPageOpen to load. The exception is a previous
    // channel with bChannelType3 set: its successor is loaded at once even then.
    if (m_bActive || bWasType3)
    {
        LoadStream(m_shared.hStream);
    }
}

// Has three cases: the first opening selects the first camera of the first group, a repeated call
// while active only restarts the preview, and an opening after CanClose loads the remembered
// stream again.
void CStreamConfig::OnPageOpen()
{
    if (!m_bFirstOpened)
    {
        m_bFirstOpened = true;
        // Has to be set before the selection below, because OnSelectedStreamChanged loads the
        // stream only on an active screen.
        m_bActive = true;
        CGroupComboBox* pCombo = m_pUi->m_pGroupStreamCmb;
        const QModelIndex current = pCombo->CurrentIndex();
        // If the chooser already stands on group 0, stream 0, the SetCurrent call below changes
        // nothing and sends no signal, so the handler is called by hand.
        if (current.isValid() && current.parent().isValid() && current.row() == 0 &&
            current.parent().row() == 0)
        {
            OnSelectedStreamChanged(current);
        }
        pCombo->SetCurrent(0, 0);
        return;
    }
    if (m_bActive)
    {
        RestartPreview();
        return;
    }
    m_bActive = true;
    LoadStream(m_shared.hStream);
}

// Never holds up the closing: the answer to the save question does not affect the result. Clearing
// m_bActive makes the next OnPageOpen do a full load.
bool CStreamConfig::CanClose()
{
    PromptSaveModified();
    StopRunningPreview();
    m_shared.pPtzPanel->hide();
    m_bActive = false;
    return true;
}

// Reloads the stream for the new user. An inactive screen can skip this, because its next opening
// loads the stream anyway.
void CStreamConfig::OnUserSwitch()
{
    if (!m_bActive)
    {
        return;
    }
    m_shared.pPtzPanel->ClosePanel();
    LoadStream(m_shared.hStream);
}

void CStreamConfig::OnAppClose()
{
    if (m_shared.pPreviewWnd != nullptr)
    {
        m_shared.pPreviewWnd->Release();
    }
}

void CStreamConfig::RestartPreview()
{
    if (!m_bActive || m_shared.pPreviewWnd == nullptr)
    {
        return;
    }
    // Video standard 0 is PAL: 288 lines; any other is NTSC: 240.
    const bool bNtsc = m_shared.pVideoOutCfg->videoStandard != 0;
    m_shared.pPreviewWnd->SetVideoStandard(bNtsc);
    m_pUi->m_pFrameView->setFixedHeight(bNtsc ? 240 : 288);
    // Stopping comes before the checks, so that with no stream or without the preview right no
    // picture of the earlier camera keeps running.
    StopRunningPreview();
    if (!m_shared.hStream.IsEmpty() &&
        g_CheckStreamPermission(Vexmira::RightKind::RIGHT_PREVIEW, m_shared.hStream, this, NOTIFY_SHOW))
    {
        m_shared.pPreviewWnd->StartPreview(m_shared.hStream);
    }
}

void CStreamConfig::StopRunningPreview()
{
    if (m_shared.pPreviewWnd != nullptr && m_shared.pPreviewWnd->IsReady())
    {
        m_shared.pPreviewWnd->StopPreview();
    }
}

// From here on, most of the per-page methods pass straight through to the page object. A change to
// how a page reads, shows or saves its settings belongs in that object.
const CRecordPair<QDR_PTZ_DECODER_CFG>& CStreamConfig::PtzRecord() const
{
    return m_pPtzPage->Record();
}

bool CStreamConfig::GetStreamConfig_PTZ()
{
    return m_pPtzPage->ReadFromDevice();
}

void CStreamConfig::ShowStreamInfo_PTZ()
{
    m_pPtzPage->Show();
}

void CStreamConfig::OnBtnSavePTZ()
{
    m_pPtzPage->Save();
}

int CStreamConfig::GetDrawMode() const
{
    return m_pDisplayPage->DrawMode();
}

bool CStreamConfig::GetStreamConfig_Display()
{
    return m_pDisplayPage->ReadFromDevice();
}

void CStreamConfig::ShowStreamInfo_Display()
{
    m_pDisplayPage->Show();
}

void CStreamConfig::SetDateState()
{
    m_pDisplayPage->SetDateState();
}

// The new index is not used: the display page's Read() runs first, and the drawing tools are then
// updated for the page on show.
void CStreamConfig::DrawModeCombChanged(int)
{
    m_pDisplayPage->Read();
    UpdateDrawTools(m_iCurrentPage);
}

void CStreamConfig::OnBtnSaveDisplay()
{
    m_pDisplayPage->Save();
}

bool CStreamConfig::GetStreamConfig_Connection()
{
    return m_pConnectionPage->ReadFromDevice();
}

void CStreamConfig::ShowStreamInfo_Connection()
{
    m_pConnectionPage->Show();
}

void CStreamConfig::OnBtnSaveConnection()
{
    m_pConnectionPage->Save();
}

void CStreamConfig::CurrentSMSChanged(int)
{
    m_pConnectionPage->CurrentSMSChanged();
}

bool CStreamConfig::GetStreamConfig_Quality()
{
    return m_pQualityPage->ReadFromDevice();
}

void CStreamConfig::ShowStreamInfo_Quality()
{
    m_pQualityPage->Show();
}

void CStreamConfig::OnBtnSaveQuality()
{
    m_pQualityPage->Save();
}

void CStreamConfig::SaveCompression()
{
    m_pQualityPage->SaveCompression();
}

// Connected to this object's own SetAccessCameraInfo signal. With Qt's default connection type, an
// emission from another thread is queued and handled on the thread this widget lives in.
void CStreamConfig::OnSetAccessCameraInfo(long lState)
{
    m_pQualityPage->OnAccessCameraState(lState);
}

// Shows the PTZ panel over the screen, aligned with the top of the preview frame and 354 pixels
// right of its left edge. With the frame at (400, 200) on the desktop the panel goes to (754,
// 200). The position is global, so it is worked out afresh at each click.
void CStreamConfig::OnBtnPTZTestClick()
{
    const QPoint ptFrame = m_pUi->m_pFrameView->mapToGlobal(QPoint(0, 0));
    m_shared.pPtzPanel->resize(205, 390);
    m_shared.pPtzPanel->move(ptFrame + QPoint(354, 0));
    m_shared.pPtzPanel->show();
    SetPtzPanelPreview(true);
}

bool CStreamConfig::PictureSettled() const
{
    return m_pPicturePage->Settled();
}

void CStreamConfig::OnPreviewStarted()
{
    m_pPicturePage->LoadVideoEffect();
    SetPtzPanelPreview(true);
}

void CStreamConfig::OnPreviewStopped()
{
    SetPtzPanelPreview(false);
}

void CStreamConfig::OnPreviewFailed()
{
    SetPtzPanelPreview(false);
}

// Hands the running preview to the PTZ panel or takes it away again. Without a preview object
// nothing happens, and on a stop the panel is touched only if it still holds a stream.
void CStreamConfig::SetPtzPanelPreview(bool bStarted)
{
    if (m_shared.pPreviewWnd == nullptr || m_shared.pPreviewWnd->Preview() == nullptr)
    {
        return;
    }
    if (bStarted)
    {
        m_shared.pPtzPanel->SetCurrentPreview(m_shared.pPreviewWnd->Preview());
    }
    else if (!m_shared.pPtzPanel->GetStream().IsEmpty())
    {
        m_shared.pPtzPanel->SetCurrentPreview(nullptr);
    }
}

void CStreamConfig::hideEvent(QHideEvent* pEvent)
{
    // The pointer is tested because a hide event may arrive before the constructor has made the
    // panel.
    if (m_shared.pPtzPanel != nullptr)
    {
        m_shared.pPtzPanel->hide();
    }
    CBaseFrame::hideEvent(pEvent);
}

void CStreamConfig::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange && m_pUi != nullptr)
    {
        m_pUi->retranslateUi(this);
    }
    CBaseFrame::changeEvent(pEvent);
}

// Returns the login id of the chosen camera's device, or a negative value that callers must take
// as a reason to stop. An existing login is used at once; otherwise the login runs as a job behind
// the wait dialog, so that a slow device does not block the window.
int32_t CStreamConfig::LoginBehindWaitDialog()
{
    if (m_shared.GetDeviceUserID(m_shared.hStream) >= 0)
        return m_shared.iUserID;
    const CameraConfigShared::DeviceLogin login = CameraConfigShared::LoginOf(m_shared.hStream);
    if (login.IsEmpty() || !RunConfigJob(this, CConfigFrame::ReadWait(), login))
        return -1;
    // A finished job does not yet prove a login, so the id is asked for again, and it may still be
    // negative.
    return m_shared.GetDeviceUserID(m_shared.hStream);
}

// Opens the device's own settings through the registered opener. It ends without a message when no
// login came about or no opener is set; a login id that matches no known device is reported.
void CStreamConfig::OnBtnDvrCfgClick()
{
    const int32_t iUserID = LoginBehindWaitDialog();
    if (iUserID < 0)
    {
        return;
    }
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByUserID(iUserID);
    if (hDevice.IsEmpty())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(tr("Login failed!"), this);
        return;
    }
    if (Opener())
    {
        Opener()(hDevice, this);
    }
}

// Opens the smart-analysis dialog in a fixed order: login, right to change the channel, account
// record, start of the library, dialog. Each step relies on the one before, and the password
// enters the record only after the right has been checked.
void CStreamConfig::OnBtnSmartDevClick()
{
    const int32_t iUserID = LoginBehindWaitDialog();
    if (iUserID < 0)
    {
        return;
    }
    // The library changes the camera's analysis by itself: the same rights as a channel's settings.
    if (!Vexmira::CConfigWriteGate::MayChangeChannel(iUserID, m_shared.iChannelNo))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            g_GetStreamPermissionMessage(Vexmira::RightKind::RIGHT_CAMERA_CONFIGURATION), this);
        return;
    }
    TESSVIA_CHANNEL record{};
    try
    {
        const Vexmira::CHandle<Vexmira::CDevice> hDevice =
            Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByChannel(
                m_shared.hStream->GetChannel());
        if (hDevice.IsEmpty())
        {
            return;
        }
        // The object returned by Pin() lives until the end of this statement, so the device is
        // held for the whole time the record is being filled.
        CSmartDevCfg::FillChannelRecord(*hDevice.Pin(), m_shared.iChannelNo, record);
    }
    catch (const Vexmira::CHandleException&)
    {
        // The camera's channel went: nothing to configure.
        return;
    }
    CSmartDevCfg dialog(this);
    dialog.SetChannelInfo(record);
    // SetChannelInfo has stored a copy of its own, so this one is wiped at once instead of staying
    // on the stack while the dialog is open. The dialog wipes its copy in InitLibrary.
    Vexmira::CSecretStore::Wipe(record.szPassword);
    if (!dialog.InitLibrary())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            tr("Failed to initialize the intelligent configuration lib."), this);
        return;
    }
    // Also reached when the operator cancelled the wait, as InitLibrary returns true then; exec()
    // returns at once in that case and no failure is reported.
    dialog.exec();
}

// Serves the five copy buttons and only records the chosen targets in m_shared; no setting is
// written to a camera here.
void CStreamConfig::ClickedCopytoBtn()
{
    const std::array<QObject*, 5> arrButtons = {m_pUi->m_pbtnQalityCopy, m_pUi->m_pbtnScheduleCopy,
                                                m_pUi->m_pbtnDisplayCopy, m_pUi->m_pbtnPTZCopy,
                                                m_pUi->m_pbtnConnectionCopy};
    const auto it = std::find(arrButtons.begin(), arrButtons.end(), sender());
    if (it == arrButtons.end())
    {
        return;
    }
    // The button's place in the array is the kind of setting: the PTZ copy button, fourth in the
    // list, gives 3. The same number indexes arrCopy and arrCopyStreams, so reordering the buttons
    // would file the targets under the wrong kind.
    const auto nKind = static_cast<size_t>(it - arrButtons.begin());
    StreamCfgCopy dialog(this);
    dialog.SetTitle(tr("Copy to"));
    // The earlier choice is dropped before the dialog opens, so the list is empty after a Cancel.
    m_shared.arrCopyStreams[nKind].clear();
    CGroupModel* pModel = GroupModel();
    dialog.InitStreamList(pModel, pModel != nullptr ? pModel->index(m_iGroupRow, 0) : QModelIndex(),
                          m_iStreamRow, static_cast<int>(nKind));
    if (dialog.exec() == QDialog::Accepted)
    {
        m_shared.arrCopy[nKind] = true;
        m_shared.arrCopyStreams[nKind] = dialog.GetSelectedStreamIds();
    }
}

// The result is true when the handle is empty and nothing was added, false when a name was
// appended. Each name is followed by a space: adding Gate to "Door " gives "Door Gate ".
bool CStreamConfig::AppendStreamName(QString& strText, const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    if (hStream.IsEmpty())
    {
        return true;
    }
    Vexmira::StreamInfo info;
    hStream->GetInfo(info);
    strText += LocalToQString(info.Name) + QLatin1Char(' ');
    return false;
}

// Finds the stream for a stored id. A negative id or one that is no longer found gives an empty
// handle, which the caller has to test for. The group is filled in by the search but not needed
// here.
Vexmira::CHandle<Vexmira::CStream> CStreamConfig::CopyTarget(int iLsh)
{
    // By the camera, not its row: the group may have changed since the choice was made.
    Vexmira::CHandle<Vexmira::CGroup> hGroup;
    Vexmira::CHandle<Vexmira::CStream> hStream;
    if (iLsh < 0 ||
        !Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->FindStream(hGroup, hStream, iLsh))
        return {};
    return hStream;
}

// Writes a log entry under the stream's own group and stream ids. For an empty handle or an
// offline stream nothing is logged, and the caller is not told.
void CStreamConfig::AddOperationLog(const Vexmira::CHandle<Vexmira::CStream>& hStream,
                                    Vexmira::OperationLogCode iCode, const QString& strText)
{
    if (hStream.IsEmpty() || !hStream->IsOnline())
    {
        return;
    }
    Vexmira::StreamInfo info;
    hStream->GetInfo(info);
    g_AddOperationLog(info.GroupLSH, info.LSH, iCode, strText);
}

#include "moc_CStreamConfig.cpp"

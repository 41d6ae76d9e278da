/*
 * Plays one live picture in a small modal dialog, fed either by the stream preview of the frame's
 * manager or by a channel preview the dialog owns. Both draw into the same surface, so each start
 * first calls StopPreview, which ends whatever is running and clears the picture. The stream path
 * logs the device in and checks the preview right; the channel path copies what it needs from the
 * pinned channel. Closing, hiding and destruction all stop playback.
 */
#include "CPreviewPlayDlg.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/Permission.h"
#include "BusinessRelated/PreviewActions.h"
#include "CPreviewPlayFrame.h"
#include "CPreviewStreamMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "MainViewBusiness.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/UiUtilities.h"
#include "Public/Video/CVideoSurface.h"

#include <QCloseEvent>
#include <QGridLayout>

// m_pStreamPreview is fetched through m_pFrame, so m_pFrame has to stay declared before it.
CPreviewPlayDlg::CPreviewPlayDlg(QWidget* pParent)
    : CBaseDialog(pParent, Part::OkButton | Part::CancelButton), m_pFrame(new CPreviewPlayFrame(this)),
      m_pStreamPreview(m_pFrame->StreamMgr()->GetPreview()),
      m_pChannelPreview(std::make_unique<Vexmira::CPreviewChannel>())
{
    auto* pLayout = new QGridLayout(GetContentFrame());
    pLayout->setContentsMargins(2, 0, 2, 4);
    pLayout->addWidget(m_pFrame, 0, 0);
    setFixedSize(300, 275);
    SetTitle(tr("Preview"));
    SetCloseBtnVisible(true);
    setModal(true);
}

CPreviewPlayDlg::~CPreviewPlayDlg()
{
    // Qt deletes child widgets after this body, so the frame and the surface that StopPreview
    // clears still exist here.
    StopPreview();
}

CVideoSurface* CPreviewPlayDlg::Surface() const
{
    return m_pFrame->Surface();
}

bool CPreviewPlayDlg::StartStreamPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    StopPreview();
    if (!LoginStreamDevice(hStream, this))
    {
        return false;
    }
    bool bStarted = false;
    if (g_CheckStreamPermission(Vexmira::RIGHT_PREVIEW, hStream, this, NOTIFY_SHOW))
    {
        bStarted = g_StartPreview(m_pStreamPreview, hStream, Surface()->WindowHandle(), this);
    }
    // Qt's repaints of the surface are on only when a picture was started.
    Surface()->setUpdatesEnabled(bStarted);
    return bStarted;
}

bool CPreviewPlayDlg::StartChannelPreview(const Vexmira::CHandle<Vexmira::CChannel>& hChannel)
{
    StopPreview();
    QString strName;
    bool bSource = false;
    {
        // The pin lasts for this block only. The name is copied out, so the title and the error
        // notice do not need the channel any more. A channel that is gone ends the call without a
        // notice.
        const auto pChannel = hChannel.TryPin();
        if (!pChannel)
            return false;
        const Vexmira::tagChannelData* pInfo = pChannel->GetInfo();
        strName = LocalToQString(pInfo->Name, false);
        bSource = m_pChannelPreview->SetChannel(pChannel->GetUserID(), pInfo->ChannelNo,
                                                pInfo->ChannelType == Vexmira::CChannel::TYPE_ZERO);
    }
    SetTitle(strName);
    // A refused source (device not logged in) is told and starts nothing.
    if (!bSource || !m_pChannelPreview->StartPreview(Surface()->WindowHandle()))
    {
        Surface()->setUpdatesEnabled(false);
        CBusinessInterfaceMgr::Instance()->ShowObjectError(m_pChannelPreview.get(), strName,
                                                           tr("Preview failed!"), this);
        return false;
    }
    Surface()->setUpdatesEnabled(true);
    return true;
}

void CPreviewPlayDlg::StopPreview()
{
    if (m_pStreamPreview != nullptr && m_pStreamPreview->IsPreviewing())
    {
        m_pStreamPreview->StopPreview();
    }
    if (m_pChannelPreview != nullptr && m_pChannelPreview->IsPreviewing())
    {
        m_pChannelPreview->StopPreview();
    }
    Surface()->Clear();
}

bool CPreviewPlayDlg::IsPreviewing() const
{
    return (m_pStreamPreview != nullptr && m_pStreamPreview->IsPreviewing()) ||
           (m_pChannelPreview != nullptr && m_pChannelPreview->IsPreviewing());
}

void CPreviewPlayDlg::closeEvent(QCloseEvent* pEvent)
{
    // Closing also hides the dialog, so hideEvent calls StopPreview again; the IsPreviewing tests
    // keep that second call from stopping anything twice.
    StopPreview();
    emit ClosedSignal();
    CBaseDialog::closeEvent(pEvent);
}

void CPreviewPlayDlg::hideEvent(QHideEvent* pEvent)
{
    // The camera-import page ends its modal run with reject(), which hides without closing.
    StopPreview();
    CBaseDialog::hideEvent(pEvent);
}

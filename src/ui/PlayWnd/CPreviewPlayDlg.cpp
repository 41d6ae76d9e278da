#include "CPreviewPlayDlg.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/UiUtilities.h"
#include "Public/Video/CVideoSurface.h"

#include <QVBoxLayout>

CPreviewPlayDlg::CPreviewPlayDlg(QWidget* pParent) : CBaseDialog(pParent, false, false, false, false, true)
{
    SetCloseBtnVisible(true);
    setModal(true);
    auto* pContent = new QWidget;
    auto* pLayout = new QVBoxLayout(pContent);
    pLayout->setContentsMargins(8, 8, 8, 8);
    m_pSurface = new CVideoSurface(pContent);
    m_pSurface->setObjectName("m_pSurface");
    m_pSurface->setMinimumSize(352, 288);
    pLayout->addWidget(m_pSurface, 1);
    SetContentWidget(pContent);
    resize(640, 520);
}

CPreviewPlayDlg::~CPreviewPlayDlg()
{
    StopPreview();
}

bool CPreviewPlayDlg::StartPreview(const Vexmira::CHandle<Vexmira::CChannel>& hChannel)
{
    StopPreview();
    QString strName;
    m_pPreview = std::make_unique<Vexmira::CPreviewChannel>();
    try
    {
        const Vexmira::tagChannelData* pChannel = hChannel->GetInfo();
        strName = LocalToQString(pChannel->Name, false);
        SetTitle(strName);
        // A channel whose device is not logged in sets no source: the start below tells why it fails.
        m_pPreview->SetChannel(hChannel->GetUserID(), pChannel->ChannelNo,
                               pChannel->ChannelType == Vexmira::CChannel::TYPE_ZERO);
    }
    catch (const Vexmira::CHandleException&)
    {
        // An empty or vanished channel has no source either.
    }
    if (!m_pPreview->StartPreview(m_pSurface->WindowHandle()))
    {
        CBusinessInterfaceMgr::Instance()->ShowObjectError(m_pPreview.get(), strName, tr("Preview failed!"),
                                                           this);
        m_pPreview.reset();
        return false;
    }
    return true;
}

void CPreviewPlayDlg::StopPreview()
{
    if (m_pPreview != nullptr)
    {
        m_pPreview->StopPreview();
        m_pPreview.reset();
        m_pSurface->Clear();
    }
}

bool CPreviewPlayDlg::IsPreviewing() const
{
    return m_pPreview != nullptr && m_pPreview->IsPreviewing();
}

void CPreviewPlayDlg::hideEvent(QHideEvent* pEvent)
{
    StopPreview();
    CBaseDialog::hideEvent(pEvent);
}

#include "moc_CPreviewPlayDlg.cpp"

#include "CDecoderOutputItem.h"

#include "CModuleEvent.h"
#include "InfoMgr/DecoderMgr/CDecOutput.h"
#include "Public/UiUtilities.h"
#include "TvwallRoles.h"

#include <QMetaObject>
#include <QObject>

using Vexmira::CDecOutput;

CDecoderOutputItem::CDecoderOutputItem(const Vexmira::CHandle<CDecOutput>& hOutput)
    : m_hOutput(hOutput), m_pReceiver(std::make_unique<QObject>())
{
    Attach(m_hOutput.GetLink());
    setEditable(false);
    bool bOnline = false;
    try
    {
        const Vexmira::DECODER_OUTPUT_DATA* pInfo = m_hOutput->GetInfo();
        const QString strName = LocalToQString(pInfo->Name);
        setText(strName);
        setToolTip(strName);
        if (pInfo->OutputType >= 0 && pInfo->OutputType <= TvwallRole::LastOutputType)
            setData(pInfo->OutputType, TvwallRole::NodeKindRole);
        bOnline = m_hOutput->IsOnline();
    }
    catch (const Vexmira::CHandleException&)
    {
        // An output gone meanwhile shows as unavailable.
    }
    ShowAvailable(bOnline);
}

CDecoderOutputItem::~CDecoderOutputItem()
{
    // Waits for an Update in progress; what it queued is dropped with the receiver.
    DetachAll();
}

void CDecoderOutputItem::Update()
{
    if (m_hOutput.IsEmpty())
        return;
    const CModuleEvent<CDecOutput> event(m_hOutput);
    const int32_t iEvent = event.GetEventType();
    if (iEvent != CDecOutput::EVENT_ONLINE && iEvent != CDecOutput::EVENT_OFFLINE)
        return;
    QMetaObject::invokeMethod(
        m_pReceiver.get(), [this, event] { ShowAvailable(event.GetEventType() == CDecOutput::EVENT_ONLINE); },
        Qt::QueuedConnection);
}

void CDecoderOutputItem::ShowAvailable(bool bAvailable)
{
    setIcon(QIcon(GetCachedPixmap(bAvailable ? QStringLiteral(":/images/public/TreeView/camera.png")
                                             : QStringLiteral(":/images/public/TreeView/camera_dis.png"))));
    setDragEnabled(bAvailable);
}

/*
 * Shows one decoder output as a tree row and keeps its icon and drag state in step with the
 * output. The constructor takes the state once from the output itself; after that, event codes
 * arrive through the bridge and OnOutputEvent turns them into ShowAvailable calls.
 */
#include "CDecoderOutputItem.h"

#include "CModuleEvent.h"
#include "InfoMgr/DecoderMgr/CDecOutput.h"
#include "ModelSupport.h"
#include "Public/UiUtilities.h"
#include "TvwallRoles.h"

using Vexmira::CDecOutput;

CDecoderOutputItem::CDecoderOutputItem(const Vexmira::CHandle<CDecOutput>& hOutput) : m_hOutput(hOutput)
{
    setEditable(false);
    bool bOnline = false;
    // An output gone meanwhile shows as unavailable.
    if (const auto pOutput = m_hOutput.TryPin())
    {
        const Vexmira::DECODER_OUTPUT_DATA* pInfo = pOutput->GetInfo();
        const QString strName = LocalToQString(pInfo->Name);
        setText(strName);
        setToolTip(strName);
        // An output type outside the known range leaves the node kind unset rather than storing a
        // kind the roles do not define.
        if (pInfo->OutputType >= 0 && pInfo->OutputType <= TvwallRole::LastOutputType)
            setData(pInfo->OutputType, TvwallRole::NodeKindRole);
        bOnline = pOutput->IsOnline();
    }
    ShowAvailable(bOnline);
    // The code is read on the notifying thread, while it is set; an emptied handle reads 0.
    const Vexmira::CHandle<CDecOutput> hObserved = m_hOutput;
    // The reader captures a copy of the handle and not the item, so the notifying thread does not
    // touch the row.
    m_pBridge = std::make_unique<Vexmira::CObserverBridge>(
        m_hOutput.GetLink(), [hObserved] { return CModuleEvent<CDecOutput>::ReadEvent(hObserved); });
    // A QStandardItem is no QObject, so the bridge serves as the context: the connection, which
    // holds a bare this, ends with the bridge.
    QObject::connect(m_pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, m_pBridge.get(),
                     [this](int iEvent) { OnOutputEvent(iEvent); });
}

CDecoderOutputItem::~CDecoderOutputItem()
{
    ReleaseBridge(m_pBridge);
}

void CDecoderOutputItem::OnOutputEvent(int iEvent)
{
    if (m_hOutput.IsEmpty())
        return;
    // Codes other than these two leave the row as it is.
    if (iEvent == CDecOutput::EVENT_ONLINE)
        ShowAvailable(true);
    else if (iEvent == CDecOutput::EVENT_OFFLINE)
        ShowAvailable(false);
}

void CDecoderOutputItem::ShowAvailable(bool bAvailable)
{
    setIcon(QIcon(GetCachedPixmap(bAvailable ? QStringLiteral(":/images/public/TreeView/camera.png")
                                             : QStringLiteral(":/images/public/TreeView/camera_dis.png"))));
    setDragEnabled(bAvailable);
}

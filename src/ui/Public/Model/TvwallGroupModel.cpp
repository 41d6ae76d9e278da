/*
 * Builds a two-level tree once, in the constructor: each decoder becomes a top-level item with its
 * outputs as children. Entry i of m_vecDecoders belongs to row i.
 */
#include "TvwallGroupModel.h"

#include "CDecoderItem.h"
#include "CDecoderOutputItem.h"
#include "InfoMgr/DecoderMgr/CDecoder.h"
#include "Public/CSingleton.h"
#include "TvWall/CTvwallCtrl.h"

TvwallGroupModel::TvwallGroupModel(QObject* pParent) : QStandardItemModel(pParent)
{
    Vexmira::CSingleton<CTvwallCtrl>::GetInstance()->GetAllDecoders(m_vecDecoders);
    for (int i = 0; i < static_cast<int>(m_vecDecoders.size()); ++i)
    {
        auto* pDecoder = new CDecoderItem(m_vecDecoders[i]);
        std::vector<Vexmira::CHandle<Vexmira::CDecOutput>> vecOutputs;
        // A decoder gone meanwhile keeps its row without outputs.
        if (const auto pDecoderObject = m_vecDecoders[i].TryPin())
            pDecoderObject->GetOutputs(vecOutputs);
        for (int j = 0; j < static_cast<int>(vecOutputs.size()); ++j)
            pDecoder->setChild(j, 0, new CDecoderOutputItem(vecOutputs[j]));
        // From here the model owns the decoder item and, through it, the output items.
        insertRow(i, pDecoder);
    }
}

#include "moc_TvwallGroupModel.cpp"

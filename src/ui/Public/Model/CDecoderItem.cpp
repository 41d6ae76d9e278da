#include "CDecoderItem.h"

#include "InfoMgr/DecoderMgr/CDecoder.h"
#include "Public/UiUtilities.h"
#include "TvwallRoles.h"

CDecoderItem::CDecoderItem(const Vexmira::CHandle<Vexmira::CDecoder>& hDecoder)
{
    // A decoder gone meanwhile keeps a row without a name.
    if (const auto pDecoder = hDecoder.TryPin())
        setText(LocalToQString(pDecoder->GetInfo()->Name));
    setIcon(QIcon(QStringLiteral(":/images/Import/GroupList/group.png")));
    setData(TvwallRole::DecoderNode, TvwallRole::NodeKindRole);
    setEditable(false);
    setDragEnabled(false);
}

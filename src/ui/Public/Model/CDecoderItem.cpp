#include "CDecoderItem.h"

#include "InfoMgr/DecoderMgr/CDecoder.h"
#include "Public/UiUtilities.h"
#include "TvwallRoles.h"

CDecoderItem::CDecoderItem(const Vexmira::CHandle<Vexmira::CDecoder>& hDecoder)
{
    try
    {
        setText(LocalToQString(hDecoder->GetInfo()->Name));
    }
    catch (const Vexmira::CHandleException&)
    {
        // A decoder gone meanwhile keeps a row without a name.
    }
    setIcon(QIcon(QStringLiteral(":/images/Import/GroupList/group.png")));
    setData(TvwallRole::DecoderNode, TvwallRole::NodeKindRole);
    setEditable(false);
    setDragEnabled(false);
}

#include "CGroupItem.h"

#include "InfoMgr/CGroup.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"

CGroupItem::CGroupItem(const Vexmira::CHandle<Vexmira::CGroup>& hGroup) : m_hGroup(hGroup)
{
    setEditable(false);
    setData(VxItemKind::Group, VxRole::ItemTypeRole);
    setIcon(QIcon(GetCachedPixmap(QStringLiteral(":/images/Import/GroupList/group.png"))));
    // A group gone meanwhile keeps an empty text; its deletion removes the row.
    if (const auto pGroup = m_hGroup.TryPin())
    {
        const QString strName = LocalToQString(pGroup->GetName().c_str());
        setText(strName);
        setToolTip(strName);
    }
}

CGroupItem::~CGroupItem() = default;

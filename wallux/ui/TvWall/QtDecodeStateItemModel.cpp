/*
 * Sets up a table model with no rows and eight columns under translated headers.
 */
#include "ui/TvWall/QtDecodeStateItemModel.h"

namespace Wallux
{

QtDecodeStateItemModel::QtDecodeStateItemModel(QObject* pParent) : QStandardItemModel(0, 8, pParent)
{
    const QString aHeaders[] = {tr("Channel Number"), tr("Decode State"), tr("Decode Type"),
                                tr("Packet Type"),    tr("Resolution"),   tr("FpsDecode"),
                                tr("FpsDisplay"),     tr("CPU Load")};
    for (int i = 0; i < 8; ++i)
    {
        setHorizontalHeaderItem(i, new QStandardItem(aHeaders[i]));
        // The alignment is kept in the header item itself, so it has to follow
        // setHorizontalHeaderItem, which replaces the item.
        setHeaderData(i, Qt::Horizontal, QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter),
                      Qt::TextAlignmentRole);
    }
}

} // namespace Wallux

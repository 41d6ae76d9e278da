/*
 * Makes the cells and headers of the device and decoder lists. SortKey() decides from the login
 * type whether an address is shown and under which text it sorts; a new row and a rewritten
 * address cell both go through it, so the two follow one rule.
 */
#include "DeviceListSupport.h"

#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"

namespace
{
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;

QStandardItem* Cell(const QString& strText)
{
    auto* pItem = new QStandardItem(strText);
    pItem->setEditable(false);
    return pItem;
}

bool SortKey(const char* pszAddress, int iLoginType, int iMaxNamedLoginType, QString& strKey)
{
    const QString strAddress = LocalToQString(pszAddress);
    if (iLoginType == 0)
    {
        strKey = IsValidIPv4(strAddress) ? PadIPv4(strAddress) : strAddress;
        return true;
    }
    // With a limit of 2, type 2 gets a key and type 3 gets none; with a limit of 3 both get one.
    if (iLoginType >= 1 && iLoginType <= iMaxNamedLoginType)
    {
        strKey = strAddress;
        return true;
    }
    return false;
}
} // namespace

QList<QStandardItem*> MakeDeviceRow(const char* pszName, const char* pszAddress, const char* pszSerial,
                                    int iLoginType, int iMaxNamedLoginType)
{
    QStandardItem* pName = Cell(LocalToQString(pszName));
    pName->setData(false, Qt::UserRole);
    QStandardItem* pAddress = Cell(QString());
    QString strKey;
    if (SortKey(pszAddress, iLoginType, iMaxNamedLoginType, strKey))
    {
        pAddress->setText(LocalToQString(pszAddress));
        pAddress->setData(strKey, VxRole::SortKeyRole);
    }
    return {pName, pAddress, Cell(LocalToQString(pszSerial))};
}

void SetAddressCell(QStandardItemModel* pModel, const QModelIndex& index, const char* pszAddress,
                    int iLoginType, int iMaxNamedLoginType)
{
    QString strKey;
    // A type without a key leaves the old text and the old key in the cell.
    if (!SortKey(pszAddress, iLoginType, iMaxNamedLoginType, strKey))
        return;
    pModel->setData(index, LocalToQString(pszAddress), Qt::DisplayRole);
    pModel->setData(index, strKey, VxRole::SortKeyRole);
}

void SetDeviceHeaders(QStandardItemModel* pModel, const QStringList& lstTitles)
{
    // The columns must exist before the loop, as the model refuses header data for a section it
    // does not have.
    pModel->insertColumns(0, static_cast<int>(lstTitles.size()));
    for (int i = 0; i < lstTitles.size(); ++i)
    {
        pModel->setHeaderData(i, Qt::Horizontal, lstTitles.at(i));
        pModel->setHeaderData(i, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    }
}

/*
 * Rebuilds the list whenever the log type changes, taking its entries from GetSubTypeText.
 */
#include "CLogSubTypeModel.h"

#include "LogTypeTexts.h"

CLogSubTypeModel::CLogSubTypeModel(QObject* pParent) : QStandardItemModel(pParent)
{
    OnLogTypeChanged(0);
}

void CLogSubTypeModel::OnLogTypeChanged(int iLogType)
{
    // Without this the new types would be added below the old ones.
    removeRows(0, rowCount());
    const auto append = [this, iLogType](int iValue)
    {
        const QString strText = GetSubTypeText(iLogType, iValue);
        if (strText.isEmpty())
            return;
        auto* pItem = new QStandardItem(strText);
        pItem->setData(iValue, Qt::UserRole);
        pItem->setToolTip(strText);
        appendRow(pItem);
    };
    // Each value in the two ranges is tried and those without a text are skipped, such as 7 and 17
    // in the operation log. A type outside both ranges would not be listed even if it had a text.
    for (int iValue = -1; iValue <= 21; ++iValue)
        append(iValue);
    for (int iValue = 901; iValue <= 909; ++iValue)
        append(iValue);
}

#include "moc_CLogSubTypeModel.cpp"

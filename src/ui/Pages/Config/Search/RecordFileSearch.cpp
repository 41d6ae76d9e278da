#include "RecordFileSearch.h"

#include "Public/Table/CTreeViewItem.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <memory>

namespace RecordFileSearch
{

namespace
{

QString TimeText(const QDR_TIME& t)
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                             t.second);
}

} // namespace

RecordFileJob::Calls CallsFor(int32_t lUserID, const QDR_FILECOND_V30& condition)
{
    auto pHandle = std::make_shared<int32_t>(-1); // the worker's own
    RecordFileJob::Calls calls;
    calls.start = [pHandle, lUserID, condition](int& iError)
    {
        *pHandle = QDR_FindFile_V30(lUserID, &condition);
        if (*pHandle >= 0)
            return true;
        // The SDK keeps its error per thread: read here, on the worker.
        iError = static_cast<int>(QDR_GetLastError());
        return false;
    };
    calls.next = [pHandle](QDR_FINDDATA_V30& data)
    {
        const int32_t iResult = QDR_FindNextFile_V30(*pHandle, &data);
        if (iResult == QDR_FIND_FOUND)
            return FindStep::Row;
        if (iResult == QDR_FIND_BUSY)
            return FindStep::Busy;
        // As before: a search that ends in any other way shows what it found.
        return FindStep::End;
    };
    calls.close = [pHandle]
    {
        QDR_FindClose_V30(*pHandle);
        *pHandle = -1;
    };
    return calls;
}

QDR_FINDDATA_V30 RecordOf(const QVariant& value)
{
    return value.canConvert<QDR_FINDDATA_V30>() ? value.value<QDR_FINDDATA_V30>() : QDR_FINDDATA_V30{};
}

QDR_FINDDATA_V30 RecordOf(const CTreeViewItem& item)
{
    return RecordOf(item.Data(RECORD_COLUMN, Qt::UserRole));
}

CTreeViewItem* MakeRow(const QDR_FINDDATA_V30& data, int iNumber, bool bCheckable)
{
    auto* pItem = new CTreeViewItem(nullptr);
    pItem->SetItemText(0, QString::number(iNumber));
    if (bCheckable)
        pItem->SetData(0, Qt::CheckStateRole, Qt::Unchecked);
    // The name is read within its field: a device may fill all of it without a zero.
    pItem->SetItemText(1, QString::fromLocal8Bit(data.fileName, static_cast<qsizetype>(::strnlen(
                                                                    data.fileName, sizeof(data.fileName)))));
    pItem->SetItemText(2, QStringLiteral("%1M").arg(std::max<uint32_t>(1, data.fileSize >> 20)));
    pItem->SetItemText(3, TimeText(data.start));
    pItem->SetItemText(4, TimeText(data.stop));
    // The catalogue keeps these texts under the context they always had.
    pItem->SetItemText(5, data.locked != 0
                              ? QCoreApplication::translate("RemoteFileSearchThread", "Locked")
                              : QCoreApplication::translate("RemoteFileSearchThread", "Unlocked"));
    pItem->SetData(RECORD_COLUMN, Qt::UserRole, QVariant::fromValue(data));
    return pItem;
}

} // namespace RecordFileSearch

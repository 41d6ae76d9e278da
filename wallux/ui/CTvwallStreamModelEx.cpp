#include "CTvwallStreamModelEx.h"

#include <cstring>

namespace Wallux
{

CTvwallStreamModelEx::CTvwallStreamModelEx(QObject* pParent) : QStandardItemModel(pParent)
{
    setColumnCount(1);
    setHorizontalHeaderLabels({QString()});
}

bool CTvwallStreamModelEx::AddMatrixItem(const CHandle<CMatrixDev>& hMatrix)
{
    if (hMatrix.IsEmpty())
        return false;
    const tagMatrixData data = hMatrix->GetMatrixData();
    const QString strName = QString::fromUtf8(
        data.MatrixName, static_cast<qsizetype>(strnlen(data.MatrixName, sizeof(data.MatrixName))));
    auto* pItem = new QStandardItem(strName);
    pItem->setToolTip(strName);
    pItem->setEditable(false);
    pItem->setData(KIND_MATRIX, KIND_ROLE);
    appendRow(pItem);
    m_vecMatrices.push_back(hMatrix);
    return true;
}

int CTvwallStreamModelEx::FindMatrixRow(const CHandle<CMatrixDev>& hMatrix) const
{
    return hMatrix.IsEmpty() ? -1 : FindMatrixGroupRow(hMatrix->GetKey());
}

int CTvwallStreamModelEx::FindMatrixGroupRow(int iMatrixKey) const
{
    for (size_t i = 0; i < m_vecMatrices.size(); ++i)
    {
        if (!m_vecMatrices[i].IsEmpty() && m_vecMatrices[i]->GetKey() == iMatrixKey)
            return static_cast<int>(i);
    }
    return -1;
}

QStandardItem* CTvwallStreamModelEx::AddMatrixBigScreenItem(int iScreenNo, int iMatrixRow, const char* pText)
{
    QStandardItem* pMatrix = iMatrixRow >= 0 && iMatrixRow < rowCount() ? item(iMatrixRow) : nullptr;
    if (pMatrix == nullptr || pMatrix->data(KIND_ROLE).toInt() != KIND_MATRIX)
        return nullptr;
    const QString strText = QString::fromUtf8(pText != nullptr ? pText : "");
    auto* pItem = new QStandardItem(strText);
    pItem->setToolTip(strText);
    pItem->setEditable(false);
    pItem->setData(KIND_MATRIX_BIG_SCREEN, KIND_ROLE);
    pItem->setData(iScreenNo, NUMBER_ROLE);
    pMatrix->appendRow(pItem);
    return pItem;
}

bool CTvwallStreamModelEx::RemoveMatrixBigScreen(const CHandle<CMatrixDev>& hMatrix, int iScreenNo)
{
    const int iRow = FindMatrixRow(hMatrix);
    QStandardItem* pMatrix = iRow >= 0 ? item(iRow) : nullptr;
    for (int i = 0; pMatrix != nullptr && i < pMatrix->rowCount(); ++i)
    {
        const QStandardItem* pChild = pMatrix->child(i);
        if (pChild->data(KIND_ROLE).toInt() == KIND_MATRIX_BIG_SCREEN &&
            pChild->data(NUMBER_ROLE).toInt() == iScreenNo)
        {
            pMatrix->removeRow(i);
            break;
        }
    }
    return true;
}

bool CTvwallStreamModelEx::ListMatrixBigScreen(int iMatrixKey, int iScreenNo, const std::string& strText)
{
    return AddMatrixBigScreenItem(iScreenNo, FindMatrixGroupRow(iMatrixKey), strText.c_str()) != nullptr;
}

} // namespace Wallux

#include "moc_CTvwallStreamModelEx.cpp"

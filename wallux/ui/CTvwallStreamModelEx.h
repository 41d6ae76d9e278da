#pragma once

#include "module/MatrixMgr/CMatrixMgr.h"
#include "module/ScreenMgr/IMatrixScreenTree.h"

#include <QStandardItemModel>

#include <vector>

namespace Wallux
{

// The camera and matrix tree of the TV-wall page: for now the matrices, each with the big screens the wall
// does not show as its children. One column; every item carries its kind in KIND_ROLE.
class CTvwallStreamModelEx : public QStandardItemModel, public IMatrixScreenTree
{
    Q_OBJECT

public:
    enum : int
    {
        KIND_ROLE = Qt::UserRole + 1,
        KIND_MATRIX = 2,
        KIND_MATRIX_BIG_SCREEN = 8,
        NUMBER_ROLE = Qt::UserRole + 2,
    };

    explicit CTvwallStreamModelEx(QObject* pParent = nullptr);

    // Appends the matrix's row, named after the matrix; false for an empty handle.
    bool AddMatrixItem(const CHandle<CMatrixDev>& hMatrix);
    // The matrix's top-level row; -1 when it has none or the handle is empty.
    int FindMatrixRow(const CHandle<CMatrixDev>& hMatrix) const;
    int FindMatrixGroupRow(int iMatrixKey) const;
    // A big-screen row as the last child of a matrix row; null when the row is no matrix row.
    QStandardItem* AddMatrixBigScreenItem(int iScreenNo, int iMatrixRow, const char* pText);
    // Removes the matrix's first big-screen child of that number; true.
    bool RemoveMatrixBigScreen(const CHandle<CMatrixDev>& hMatrix, int iScreenNo);

    bool ListMatrixBigScreen(int iMatrixKey, int iScreenNo, const std::string& strText) override;

private:
    std::vector<CHandle<CMatrixDev>> m_vecMatrices; // by top-level row
};

} // namespace Wallux

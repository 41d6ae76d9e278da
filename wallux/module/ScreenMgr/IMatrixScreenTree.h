#pragma once

#include <string>

namespace Wallux
{

// What the screen builder asks of the camera and matrix tree, which is registered with CWallModelMgr under
// its stream key. The tree is a widget model: the wall model reaches it only through this.
class IMatrixScreenTree
{
public:
    virtual ~IMatrixScreenTree() = default;

    // Lists a big screen the wall does not show as the last child of the matrix's row; false when the
    // matrix has no row.
    virtual bool ListMatrixBigScreen(int iMatrixKey, int iScreenNo, const std::string& strText) = 0;
};

} // namespace Wallux

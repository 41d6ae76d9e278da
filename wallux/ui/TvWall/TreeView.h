#pragma once

#include <QPoint>
#include <QTreeView>

namespace Wallux
{

// The tree of the TV-wall frames: groups with their cameras. A drag of a drag-enabled row offers
// "Group/Stream" (group row, camera row or -1, each four bytes, low first); double clicks and right
// clicks on a row are reported, and a double click neither expands nor activates.
class TreeView : public QTreeView
{
    Q_OBJECT

public:
    static constexpr const char* MIME_TYPE = "Group/Stream";

    explicit TreeView(QWidget* pParent = nullptr);

    // The drag payload of a row (camera row -1 for a group).
    static QByteArray DragPayload(int iGroupRow, int iCameraRow);
    // 0 branch decorations hidden, otherwise drawn.
    void SetBranchFlag(int iFlag);
    // The top-level rows' expansion: 0 none (also without rows), 2 all, 1 otherwise or without a model.
    int GetExpandState() const;

signals:
    void ItemRightClicked(QModelIndex& index);
    void ItemDoubleClicked(QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

private:
    // True when a drag ran or the press hit nothing draggable (then the base handling is skipped).
    bool StartDrag(QMouseEvent* pEvent);

    QPoint m_ptPress;
};

} // namespace Wallux

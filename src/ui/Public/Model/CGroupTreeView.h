#pragma once

#include "Public/Table/CTableView.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

class QDragMoveEvent;

// The draggable group and camera tree: multi-selection stays inside one group, a camera or a group
// is dragged as its model rows, and a drop inside the tree is told as the place it would insert at.
class CGroupTreeView : public CTreeView
{
    Q_OBJECT

public:
    explicit CGroupTreeView(QWidget* pParent = nullptr);

    void SetDragEnabled(bool bEnabled) { setDragEnabled(bEnabled); }
    void SetGroupDragEnabled(bool bEnabled) { m_bGroupDragEnabled = bEnabled; }
    void SetMultiSelection(bool bMulti);
    void SetMimeType(const QString& strMimeType) { m_strMimeType = strMimeType; }
    QString GetMimeType() const { return m_strMimeType; }

    // The payload of a drag started on the row: (group row, camera row), or the group row alone;
    // empty when the model takes the MIME type itself. False when the row may not be dragged.
    bool BuildDragPayload(const QModelIndex& index, QByteArray& bytes) const;
    // Where a drop at the viewport position inserts: (row inside the group, group row). False where
    // nothing is inserted (no row, above the first group, a row gone meanwhile).
    bool DropPlace(const QPoint& pos, int& iInsertRow, int& iGroupRow) const;
    // The drop position moved to the nearer edge of its row, so the indicator falls between rows.
    QPoint SnapDropPosition(const QPoint& pos) const;

    // The row a payload names, checked against the model as it is now: rows change while a drag
    // runs, so a row out of range is refused (invalid index) rather than taken.
    static QModelIndex ResolveDragPayload(const QAbstractItemModel* pModel, const QByteArray& bytes);

signals:
    void ItemRightClicked(QModelIndex& index);
    void ItemDoubleClicked(QModelIndex& index);
    void SignalDrop(int iInsertRow, int iGroupRow);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

    // Expands the group under the position and hands a snapped copy of the move to the tree.
    void ForwardSnappedMove(QDragMoveEvent* pEvent);

private:
    void RecordPress(const QPoint& pos);

    QPoint m_pressPos;
    QPersistentModelIndex m_pressIndex;
    bool m_bGroupDragEnabled = true;
    QString m_strMimeType = QStringLiteral("Group/Stream");
};

// The common base of the live-view and e-map camera trees: the tree look without a header.
class CMainTreeView : public CTreeView
{
    Q_OBJECT

public:
    explicit CMainTreeView(QWidget* pParent = nullptr);

    // From now on the tree's group rows open and close as they were left under this name, and each
    // change is kept for the next start.
    void KeepGroupExpansion(const QString& strTree);
    void setModel(QAbstractItemModel* pModel) override;

private:
    void ApplyGroupExpansion();
    void RecordGroupExpansion(const QModelIndex& index, bool bCollapsed);

    QString m_strExpansionName;
    bool m_bApplying = false;
};

// The camera tree of the e-map pages: reports presses and right clicks, and lets a camera that is not
// on its group's map yet be dragged onto that map.
class CEMapGroupView : public CMainTreeView
{
    Q_OBJECT

public:
    explicit CEMapGroupView(QWidget* pParent = nullptr);

    // The payload of a camera dragged onto its group's map: (group row, camera row). False for any
    // other row, a camera already on the map, a group without a map or a map whose scale is locked.
    bool BuildDragPayload(const QModelIndex& index, QByteArray& bytes) const;

signals:
    void PressedSig(QModelIndex index);
    void ItemRightClicked(QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

private:
    QPoint m_pressPos;
};

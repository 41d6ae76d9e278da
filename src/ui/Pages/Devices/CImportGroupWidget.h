#pragma once

#include "InfoMgr/CHandle.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QModelIndexList>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CGroupModel;
class CGroupTreeView;
class CLocationViewWidget;
class CPushButton;
class QAction;
class QMenu;

namespace Ui
{
class CImportGroupWidgetClass;
}

namespace Vexmira
{
class CGroup;
class CStream;
} // namespace Vexmira

// The group editor: adds, renames and deletes camera groups, renames and deletes cameras, moves
// cameras between groups and reorders them by drag and drop, and names cameras after their channels.
// It keeps no copy of groups or cameras: every operation resolves its handles from the shared group
// model at the moment it runs.
class CImportGroupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CImportGroupWidget(QWidget* pParent = nullptr);
    ~CImportGroupWidget() override;

    void SetDragEnabled(bool bEnabled);
    void SetExpanded(const QModelIndex& index, bool bExpanded);
    QModelIndex CurrentIndex() const;
    QModelIndexList SelectedIndexes() const;
    void SetCurrentIndex(const QModelIndex& index);
    // Creates and shows a group; empty when nothing was created. The callers check the right.
    Vexmira::CHandle<Vexmira::CGroup> CreateGroup(QString strName);
    // All three buttons to the state, then the selection rule.
    void SetButtonsEnabled(bool bEnabled);

    CGroupTreeView* GroupView() const;
    CLocationViewWidget* LocationView() const;
    CPushButton* AddButton() const;
    CPushButton* ModifyButton() const;
    CPushButton* RemoveButton() const;
    // The camera-row menu (Modify, Delete, Update Camera Name) and the group-row menu (All Expand,
    // All Shrink, then the same three).
    QMenu* StreamMenu() const { return m_pStreamMenu; }
    QMenu* GroupMenu() const { return m_pGroupMenu; }
    // The menu a right click on the row runs, with its actions' states and icons set; null for an
    // invalid index.
    QMenu* PrepareMenu(const QModelIndex& index);

signals:
    void SignalGroupAdded(int iGroupLSH);

public slots:
    void OnAddGroupBtnClicked();
    void OnDelSelectedRows();
    void OnSlotModifyGroup();
    void GroupDoubleClicked(QModelIndex& index);
    // Rows dropped before iPosition among the cameras of the group at iGroupRow (-1: no group).
    void OnDrop(int iPosition, int iGroupRow);
    void OnSlotSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void ItemRightClicked(QModelIndex& index);
    // The four actions other than Modify and Delete; an action of neither menu does nothing.
    void OnMenuTriggered(QAction* pAction);

private:
    void ModifyGroup(const QModelIndex& index);
    void ModifyCamera(const QModelIndex& index);
    void MoveCurrentBeforeRemove(const QModelIndexList& lstSorted);
    void CreateMenus();
    void GetExpandState(bool& bAllExpanded, bool& bAllCollapsed) const;
    void ExpandAll(bool bExpand);
    // The rows of the groups the manager holds, in its order.
    QModelIndexList ShownGroupRows() const;

    CGroupModel* GroupModel() const;
    QModelIndexList SortedSelection() const;
    void DeleteCameras(CGroupModel* pModel, const QModelIndexList& lstSorted);
    void DeleteGroups(CGroupModel* pModel, const QModelIndexList& lstSorted);
    void ReorderCameras(CGroupModel* pModel, const Vexmira::CHandle<Vexmira::CGroup>& hGroup,
                        const std::vector<Vexmira::CHandle<Vexmira::CStream>>& vecStreams, int iPosition,
                        int iGroupRow);
    void MoveCameras(
        const Vexmira::CHandle<Vexmira::CGroup>& hTarget,
        const std::vector<std::pair<Vexmira::CHandle<Vexmira::CGroup>, Vexmira::CHandle<Vexmira::CStream>>>&
            vecMoves,
        int iPosition);
    // Makes the camera's row current once the model has taken in the changes queued so far.
    void SetCurrentStreamLater(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    // Refreshes each camera's channel name from its device and names the camera after it; the log
    // rows name iLogGroupLSH.
    void UpdateCameraNames(const std::vector<Vexmira::CHandle<Vexmira::CStream>>& vecStreams,
                           int32_t iLogGroupLSH);
    void UpdateNamesOfGroups(CGroupModel* pModel, const QModelIndexList& lstSorted);
    void UpdateNamesOfCameras(CGroupModel* pModel, const QModelIndexList& lstSorted);
    // False, with the refusal at the screen's lower right, without the group right.
    bool HasGroupRight(const QString& strRefusal);

    std::unique_ptr<Ui::CImportGroupWidgetClass> m_pUi;
    QMenu* m_pStreamMenu = nullptr;
    QMenu* m_pGroupMenu = nullptr;
    QAction* m_pStreamModifyAction = nullptr;
    QAction* m_pStreamDeleteAction = nullptr;
    QAction* m_pStreamUpdateNameAction = nullptr;
    QAction* m_pExpandAction = nullptr;
    QAction* m_pShrinkAction = nullptr;
    QAction* m_pGroupModifyAction = nullptr;
    QAction* m_pGroupDeleteAction = nullptr;
    QAction* m_pGroupUpdateNameAction = nullptr;
};

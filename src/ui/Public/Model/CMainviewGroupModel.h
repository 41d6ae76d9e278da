#pragma once

#include "CGroupModel.h"

#include <kolt/Kolt.h>

#include <QStandardItem>

// The fixed "Local Clips" row under every group of the live-view tree.
class ClipsItem : public QStandardItem
{
public:
    ClipsItem();
};

// The fixed "SnapShots" row under every group of the live-view tree.
class SnapShotsItem : public QStandardItem
{
public:
    SnapShotsItem();
};

// The group tree of the live-view pages: the shared group tree with a "Local Clips" and a
// "SnapShots" row as the last two children of every group. GUI thread only, as its base.
class CMainviewGroupModel : public CGroupModel
{
    Q_OBJECT

public:
    explicit CMainviewGroupModel(QObject* pParent = nullptr);

    bool AddGroup(const GroupHandle& hGroup) override;
    // Invalid for a null item or one of another model.
    QModelIndex IndexFromItem(QStandardItem* pItem);

private:
    void AppendFixedRows(int iGroupRow);

    KOLT_Mutex m_mutex;
};

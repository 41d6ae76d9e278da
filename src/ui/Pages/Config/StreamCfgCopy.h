#pragma once

#include "Public/CBaseDialog.h"

#include <QList>

class QAbstractItemModel;
class QListWidget;
class QModelIndex;

// "Copy to": the other cameras of the current camera's group, each with a tick; the ticked ones are
// given back as rows of the group.
class StreamCfgCopy : public CBaseDialog
{
    Q_OBJECT

public:
    explicit StreamCfgCopy(QWidget* pParent);
    ~StreamCfgCopy() override;

    // Lists the cameras of the group at the index except the current row; the kind (0 Quality to
    // 4 Connection) names what is copied.
    void Init(QAbstractItemModel* pModel, const QModelIndex& group, int iCurrentRow, int iKind);
    QList<int> GetSelectedRows() const;
    QListWidget* List() const { return m_pList; }

private:
    QListWidget* m_pList = nullptr;
};

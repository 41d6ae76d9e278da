#pragma once

#include "Public/CBaseDialog.h"

#include <QList>

#include <memory>

class CTableView;
class QAbstractItemModel;
class QModelIndex;

namespace Ui
{
class StreamCfgCopyDlg;
}

// "Copy to": the other cameras of the current camera's group, each with a tick; the ticked ones are
// given back as their cameras' LSHs, so a group that changes while the page is open cannot make a
// copy land on another camera.
class StreamCfgCopy : public CBaseDialog
{
    Q_OBJECT

public:
    explicit StreamCfgCopy(QWidget* pParent);
    ~StreamCfgCopy() override;

    static constexpr int KIND_CONNECTION = 4;
    static constexpr int LSH_ROLE = Qt::UserRole + 1;

    // Lists the cameras of the group at the index except the current row; the kind (0 Quality to
    // 4 Connection) names what is copied: only the connection is copied to zero channels. A camera
    // removed meanwhile is left out.
    void InitStreamList(QAbstractItemModel* pModel, const QModelIndex& group, int iCurrentRow, int iKind);
    // The ticked cameras' rows under the group, in list order.
    QList<int> GetSelectedRows() const;
    // The ticked cameras' LSHs, in list order: what the page copies to.
    QList<int> GetSelectedStreamIds() const;
    CTableView* Table() const;

public slots:
    // Nothing to check: no camera ticked is a choice too.
    void SlotSettings();

private:
    QList<int> Selected(int iRole) const;

    std::unique_ptr<Ui::StreamCfgCopyDlg> m_pUi;
};

#pragma once
// The playback page's camera tree: the group tree with a tick on every camera row, at most sixteen
// ticked and never a zero channel. Shared under key 12 of the model registry.

#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"

#include <vector>

class CPlaybackGroupModel : public CGroupModel
{
    Q_OBJECT

public:
    static constexpr int kModelKey = CModelMgr::PlaybackGroupModelKey;
    static constexpr int kMaxChecked = 16;

    explicit CPlaybackGroupModel(QObject* pParent = nullptr);

    // The registry's model, created on first use; null off the GUI thread.
    static CPlaybackGroupModel* Shared();

    QStandardItem* AddStreamItem(const StreamHandle& hStream, int iPosition,
                                 const QModelIndex& groupIndex) override;

    // The ticked cameras, group by group in row order.
    std::vector<StreamHandle> GetCheckedStreams() const;

public slots:
    // Sets a tick that breaks a limit back.
    void OnCheckBoxChanged(const QModelIndex& index);

private:
    static void MakeTickable(QStandardItem* pItem);
    bool IsZeroChannel(const QModelIndex& index) const;
};

#pragma once

#include "CHandleListModel.h"
#include "InfoMgr/NVRMgr/CNVR.h"

// The NVRs in three columns (name, address, serial), in the NVR manager's order at creation; AddNVR
// appends one added later. Each listed NVR is followed through the Qt bridge: its code is read on
// the notifying thread and handled here on the GUI thread; a login rewrites the row and flips role
// 32 of its first cell, a logout only flips it. Removing a row removes the NVR from the whole system.
class NVRModel : public CHandleListModel<Vexmira::CNVR>
{
    Q_OBJECT

public:
    using NVRHandle = Vexmira::CHandle<Vexmira::CNVR>;

    explicit NVRModel(QObject* pParent = nullptr);

    // False for an empty handle and for one already listed (nothing changes).
    bool AddNVR(const NVRHandle& hNVR);
    // Rewrites the row of a modified NVR; false when it is not listed or gone.
    bool UpdateNVR(const NVRHandle& hNVR);
    // False out of range and without the NVR-management right; then nothing changes. Otherwise the
    // NVR's arming goes, the NVR is deleted from the system and its row goes.
    bool RemoveNVR(int iRow);
    // Empty out of range.
    NVRHandle GetNVR(int iRow) const;
    NVRHandle GetNVR(const QModelIndex& index) const;
    int FindNVR(const NVRHandle& hNVR) const;

protected:
    // The code read during the NVR's notification, delivered here by the bridge's queue.
    void OnHandleEvent(const NVRHandle& hNVR, int iEvent) override;
};

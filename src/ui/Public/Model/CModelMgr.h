#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <map>
#include <memory>
#include <vector>

class QAbstractItemModel;

namespace Vexmira
{
class CGroup;
} // namespace Vexmira

// The registry of the shared item models: each key names one model that every page shares.
class CModelMgr : private Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CModelMgr>;

public:
    enum ModelKey
    {
        DeviceModelKey = 0,
        GroupModelKey = 1,
        MainviewGroupModelKey = 2,
        EmapModelKey = 3,
        TvwallModelKey = 4,
        UserModelKey = 5,
        BroadcastModelKey = 6,
        DecoderModelKey = 7,
        NVRModelKey = 8,
        SMSModelKey = 9,
        EventModelKey = 10,
        TvwallStreamModelKey = 11,
        PlaybackGroupModelKey = 12, // registered by the playback page's camera tree on first use
    };

    // Null for a key nothing registered, and after Release. GUI thread only: elsewhere the fault is
    // logged and the answer is null. A key stays free until its model class exists. A model no page
    // shows at start (the TV wall's camera tree) is made when first asked for.
    QAbstractItemModel* GetModel(int iKey) const;
    // Deletes the models; called before the module's managers go. A second call deletes nothing.
    void Release();
    // Deletes the models and builds them anew over what the managers hold now (a fresh module).
    void Rebuild();
    // Keeps the model under the key for the rest of the registry's life; false, deleting nothing,
    // when the key is taken or the model is null.
    bool RegisterModel(int iKey, QAbstractItemModel* pModel);
    // Puts a new group into every group model, the group tree first (the playback groups are registered
    // later); true when the group tree took it.
    bool AddGroupToModels(const Vexmira::CHandle<Vexmira::CGroup>& hGroup) const;

private:
    // Builds every model, on the GUI thread.
    CModelMgr();
    ~CModelMgr();

    void Build();
    // The key's model is made when first asked for and has not been yet.
    bool IsWaiting(int iKey) const { return iKey == TvwallStreamModelKey && m_bTvwallStreamsWaiting; }

    // Made on first ask, so the registry changes then; that is not a change its users see.
    mutable std::map<int, std::unique_ptr<QAbstractItemModel>> m_mapModels;
    // The TV wall's camera tree is made when first asked for; false once made and after Release.
    mutable bool m_bTvwallStreamsWaiting = false;
    // Keys registered after the build, newest first.
    std::vector<int> m_vecRegistered;
};

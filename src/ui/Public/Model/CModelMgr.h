#pragma once

#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <map>
#include <memory>

class QAbstractItemModel;

// The registry of the shared item models: each key names one model that every page shares.
class CModelMgr : private Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CModelMgr>;

public:
    enum ModelKey
    {
        DeviceModelKey = 0,
        GroupModelKey = 1,
        EmapModelKey = 3,
        DecoderModelKey = 7,
        EventModelKey = 10,
    };

    // Null for a key nothing registered, and after Release.
    QAbstractItemModel* GetModel(int iKey) const;
    // Deletes the models; called before the module's managers go.
    void Release();

private:
    // Builds every model, on the GUI thread.
    CModelMgr();
    ~CModelMgr();

    std::map<int, std::unique_ptr<QAbstractItemModel>> m_mapModels;
};

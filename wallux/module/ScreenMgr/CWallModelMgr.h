#pragma once

#include "Public/CNoncopyable.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <mutex>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

// The library's shared item models by key: 3 the decoder list, 2 the decoder tree, 5 the camera and matrix
// tree, 6 the scene tree, 4 the screen list. Holds them without owning them: the pages' layer makes them.
class CWallModelMgr : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CWallModelMgr>;

public:
    enum : int
    {
        DECODER_TREE_MODEL = 2,
        DECODER_LIST_MODEL = 3,
        SCREEN_MODEL = 4,
        STREAM_MODEL = 5,
        SCENE_TREE_MODEL = 6,
    };

    // A key already registered keeps its model.
    bool RegisterModel(int iKey, QObject* pModel);
    void UnregisterModel(int iKey);
    QObject* GetModel(int iKey) const;

private:
    CWallModelMgr() = default;

    mutable std::mutex m_mutex;
    std::map<int, QPointer<QObject>> m_mapModels;
};

using CTvwallModelMgr = CWallModelMgr;

} // namespace Wallux

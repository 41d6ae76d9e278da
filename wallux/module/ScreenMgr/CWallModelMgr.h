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

// The library's shared item models by key (5: the camera and matrix tree). Holds them without owning them.
class CWallModelMgr : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CWallModelMgr>;

public:
    enum : int
    {
        STREAM_MODEL = 5,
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

} // namespace Wallux

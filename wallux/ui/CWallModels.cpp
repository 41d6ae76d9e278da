/*
 * Creates the shared item models and holds one per key in the CWallModelMgr singleton. Register
 * builds a model when its key is free, parents it to the application object and hands it to the
 * manager; the accessors fetch it back by key and cast it. The application object must exist
 * before a model is made, or the model gets no parent.
 */
#include "CWallModels.h"

#include "ui/CTvwallStreamModelEx.h"
#include "ui/DecodeDevModel.h"
#include "ui/ScreenModel.h"
#include "ui/TvwallGroupModelEx.h"
#include "ui/TvwallSceneModelEx.h"

#include "Public/CSingleton.h"
#include "module/ScreenMgr/CWallModelMgr.h"

#include <QCoreApplication>

namespace Wallux
{

namespace
{

CWallModelMgr& Registry()
{
    return *Vexmira::CSingleton<CWallModelMgr>::GetInstance();
}

// Null when the key holds no model or one of another class.
template <typename Model> Model* Registered(int iKey)
{
    return qobject_cast<Model*>(Registry().GetModel(iKey));
}

// A model of the key unless one is held already; the application object keeps it, so that it goes while
// Qt still runs.
template <typename Model, typename Make> void Register(int iKey, Make&& fnMake)
{
    // Checked before fnMake runs, so that no second model is built and filled for a key already
    // taken.
    if (Registry().GetModel(iKey) != nullptr)
        return;
    Model* pModel = fnMake();
    pModel->setParent(QCoreApplication::instance());
    // A refused model is deleted here; its destructor also takes it off the application object's
    // children.
    if (!Registry().RegisterModel(iKey, pModel))
        delete pModel;
}

} // namespace

DecodeDevModel* DecoderListModel()
{
    Register<DecodeDevModel>(CWallModelMgr::DECODER_LIST_MODEL, [] { return new DecodeDevModel(); });
    return Registered<DecodeDevModel>(CWallModelMgr::DECODER_LIST_MODEL);
}

void CreateWallModels()
{
    DecoderListModel();
    Register<TvwallGroupModelEx>(CWallModelMgr::DECODER_TREE_MODEL, [] { return new TvwallGroupModelEx(); });
    Register<CTvwallStreamModelEx>(CWallModelMgr::STREAM_MODEL,
                                   []
                                   {
                                       auto* pModel = new CTvwallStreamModelEx();
                                       // Filled before it is registered, so that the tree has its
                                       // rows once others can fetch it.
                                       pModel->Fill();
                                       return pModel;
                                   });
    Register<TvwallSceneModelEx>(CWallModelMgr::SCENE_TREE_MODEL, [] { return new TvwallSceneModelEx(); });
    Register<ScreenModel>(CWallModelMgr::SCREEN_MODEL, [] { return new ScreenModel(); });
}

TvwallGroupModelEx* DecoderTreeModel()
{
    return Registered<TvwallGroupModelEx>(CWallModelMgr::DECODER_TREE_MODEL);
}

CTvwallStreamModelEx* StreamTreeModel()
{
    return Registered<CTvwallStreamModelEx>(CWallModelMgr::STREAM_MODEL);
}

TvwallSceneModelEx* SceneTreeModel()
{
    return Registered<TvwallSceneModelEx>(CWallModelMgr::SCENE_TREE_MODEL);
}

ScreenModel* ScreenListModel()
{
    return Registered<ScreenModel>(CWallModelMgr::SCREEN_MODEL);
}

} // namespace Wallux

// The registry of shared models: which keys hold a model, one instance per key, release that deletes
// once, and the GUI-thread rule for the registry and the group models.

#include "Public/Model/CGroupEvent.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/NVRModel.h"
#include "Public/Model/SMSModel.h"
#include "infomgr/GroupTestFixture.h"
#include "support/AppendPosition.h"
#include "ui_business/LogCapture.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

using namespace Vexmira;

namespace
{

class ModelRegistryTest : public CRootGroupFixture
{
protected:
    void SetUp() override
    {
        CRootGroupFixture::SetUp();
        m_hGroup = Groups()->AddGroup("Lobby");
        ASSERT_FALSE(m_hGroup.IsEmpty());
        ASSERT_FALSE(m_hGroup->AddStream(ChannelsOf(AddHandDevice("dev", 2))[0], APPEND).IsEmpty());
        Registry()->Rebuild();
    }

    void TearDown() override
    {
        Registry()->Release();
        CRootGroupFixture::TearDown();
    }

    static CModelMgr* Registry() { return CSingleton<CModelMgr>::GetInstance(); }

    CHandle<CGroup> m_hGroup;
};

// Keys whose classes exist hold a model; the broadcast key waits for its widget, unknown keys stay
// free. The playback groups' key 12 is free until its tree registers it.
TEST_F(ModelRegistryTest, KeysHoldOneSharedModelUntilReleased)
{
    const int aFilled[] = {
        CModelMgr::DeviceModelKey,        CModelMgr::GroupModelKey,  CModelMgr::EmapModelKey,
        CModelMgr::DecoderModelKey,       CModelMgr::NVRModelKey,    CModelMgr::EventModelKey,
        CModelMgr::MainviewGroupModelKey, CModelMgr::TvwallModelKey, CModelMgr::TvwallStreamModelKey,
        CModelMgr::UserModelKey,          CModelMgr::SMSModelKey};
    for (const int iKey : aFilled)
        EXPECT_NE(nullptr, Registry()->GetModel(iKey)) << iKey;
    for (const int iKey : {static_cast<int>(CModelMgr::BroadcastModelKey), 13, -1})
        EXPECT_EQ(nullptr, Registry()->GetModel(iKey)) << iKey;
    EXPECT_NE(nullptr, qobject_cast<NVRModel*>(Registry()->GetModel(CModelMgr::NVRModelKey)));
    EXPECT_NE(nullptr, qobject_cast<SMSModel*>(Registry()->GetModel(CModelMgr::SMSModelKey)));

    // Two pages asking get one instance.
    QAbstractItemModel* pGroups = Registry()->GetModel(CModelMgr::GroupModelKey);
    EXPECT_EQ(pGroups, Registry()->GetModel(CModelMgr::GroupModelKey));
    // A second model for a taken key is refused and stays the caller's.
    auto pSecond = std::make_unique<QStandardItemModel>();
    EXPECT_FALSE(Registry()->RegisterModel(CModelMgr::GroupModelKey, pSecond.get()));
    EXPECT_EQ(pGroups, Registry()->GetModel(CModelMgr::GroupModelKey));

    // Release deletes every model once; a second release finds nothing to delete.
    int iDeleted = 0;
    int iHeld = 0;
    for (int iKey = -1; iKey <= 13; ++iKey)
    {
        if (QAbstractItemModel* pModel = Registry()->GetModel(iKey))
        {
            ++iHeld;
            QObject::connect(pModel, &QObject::destroyed, [&iDeleted] { ++iDeleted; });
        }
    }
    Registry()->Release();
    EXPECT_EQ(iHeld, iDeleted);
    for (int iKey = -1; iKey <= 13; ++iKey)
        EXPECT_EQ(nullptr, Registry()->GetModel(iKey)) << iKey;
    Registry()->Release();
    EXPECT_EQ(iHeld, iDeleted);
}

// The TV wall's camera tree, which no page shows at start, is made when first asked for: with every
// group, those added before it was made too; a second model for its key is refused meanwhile, and
// after a release nothing is made.
TEST_F(ModelRegistryTest, TheTvWallCameraTreeIsMadeWhenFirstAskedFor)
{
    const CHandle<CGroup> hLater = Groups()->AddGroup("Yard");
    ASSERT_FALSE(hLater.IsEmpty());
    ASSERT_FALSE(hLater->AddStream(ChannelsOf(AddHandDevice("gate", 1))[0], APPEND).IsEmpty());
    EXPECT_TRUE(Registry()->AddGroupToModels(hLater));
    QStandardItemModel refused;
    EXPECT_FALSE(Registry()->RegisterModel(CModelMgr::TvwallStreamModelKey, &refused));

    auto* pTree = qobject_cast<CGroupModel*>(Registry()->GetModel(CModelMgr::TvwallStreamModelKey));
    ASSERT_NE(nullptr, pTree);
    EXPECT_EQ(pTree, Registry()->GetModel(CModelMgr::TvwallStreamModelKey));
    std::vector<CHandle<CGroup>> vecGroups;
    Groups()->GetAllGroups(vecGroups);
    ASSERT_EQ(pTree->GetGroupCount(), static_cast<int>(vecGroups.size()));
    for (int i = 0; i < pTree->GetGroupCount(); ++i)
    {
        std::vector<CHandle<CStream>> vecStreams;
        vecGroups[i]->GetStreams(vecStreams);
        EXPECT_EQ(pTree->GetGroup(i), vecGroups[i]) << i;
        EXPECT_EQ(pTree->GetStreams(i), vecStreams) << i;
        EXPECT_EQ(pTree->rowCount(pTree->index(i, 0)), static_cast<int>(vecStreams.size())) << i;
    }
    EXPECT_GE(pTree->FindGroupRow(hLater), 0);

    Registry()->Release();
    Registry()->Rebuild();
    Registry()->Release();
    EXPECT_EQ(nullptr, Registry()->GetModel(CModelMgr::TvwallStreamModelKey));
}

#ifndef VX_ASSERT_ABORT
// A worker asking the registry gets no model, and the fault is logged.
TEST_F(ModelRegistryTest, AWorkerGetsNoModel)
{
    CLogCapture log;
    QAbstractItemModel* pFromWorker = Registry()->GetModel(CModelMgr::GroupModelKey);
    std::thread worker([&] { pFromWorker = Registry()->GetModel(CModelMgr::GroupModelKey); });
    worker.join();
    EXPECT_EQ(nullptr, pFromWorker);
    EXPECT_EQ(1, log.Count("VX_ASSERT(pApp != nullptr && QThread::currentThread() == pApp->thread())"));
}

// Changing a group model from a worker without the queue trips the GUI-thread assertion: the call
// does nothing, the model keeps its rows, and the same calls on the GUI thread work.
TEST_F(ModelRegistryTest, ChangingAGroupModelFromAWorkerTripsTheAssertion)
{
    CGroupModel model;
    const CHandle<CGroup> hNew = Groups()->AddGroup("Gate");
    ASSERT_FALSE(hNew.IsEmpty());
    ASSERT_TRUE(m_hGroup->SetName("Hall"));
    const int iRows = model.rowCount();
    const QString strName = model.index(0, 0).data().toString();
    CLogCapture log;
    bool bAdded = true;
    std::thread worker(
        [&]
        {
            bAdded = model.AddGroup(hNew);
            model.OnGroupEvent(CGroupEvent(m_hGroup, CGroup::EVENT_NAME_CHANGED));
            model.RemoveGroup(m_hGroup);
        });
    worker.join();
    EXPECT_FALSE(bAdded);
    EXPECT_EQ(iRows, model.rowCount());
    EXPECT_EQ(strName, model.index(0, 0).data().toString());
    EXPECT_EQ(3, log.Count("VX_ASSERT(IsOwnThread(this))"));

    EXPECT_TRUE(model.AddGroup(hNew));
    EXPECT_EQ(iRows + 1, model.rowCount());
}
#endif

} // namespace

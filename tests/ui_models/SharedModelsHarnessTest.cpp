// Every model of the registry under Qt's model tester while groups, cameras and NVRs change on a
// worker thread and the login threads log devices and NVRs in: no model rule may break, and once the
// queue is drained the models show what the managers hold.

#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/NVRModel.h"
#include "Startup/CLoginDevice.h"
#include "infomgr/GroupTestFixture.h"
#include "support/AppendPosition.h"

#include <QTest>

#include "support/ModelTester.h"
#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <list>
#include <string>
#include <thread>
#include <vector>

using namespace Vexmira;

namespace
{

// Keeps the NVR manager, two groups and the model registry alive together, with a model tester on
// each model found. m_hStay changes throughout the run and lives to the end, while m_hGoes is
// deleted half way, so models meet both kinds of change.
class SharedModelsHarness : public CRootGroupFixture
{
protected:
    // The managers are filled first and the registry rebuilt last, so the models start from
    // existing NVRs, groups and cameras and the testers then see only live changes.
    void SetUp() override
    {
        CRootGroupFixture::SetUp();
        NVRs().Init();
        for (int i = 0; i < 2; ++i)
        {
            const std::string strAddress = "192.0.2." + std::to_string(60 + i);
            AddWorldDevice(QuadrelSim::DeviceKind::NVR, strAddress, PORT, -1, "NVR-" + std::to_string(i));
            m_vecNVRs.push_back(
                NVRs().AddNVRByAddress("recorder " + std::to_string(i), strAddress, PORT, "admin", "12345"));
            ASSERT_FALSE(m_vecNVRs.back().IsEmpty());
        }
        m_vecChannels = ChannelsOf(AddHandDevice("hand", 8));
        m_hStay = Groups()->AddGroup("Stay");
        m_hGoes = Groups()->AddGroup("Goes");
        ASSERT_FALSE(m_hStay.IsEmpty());
        ASSERT_FALSE(m_hGoes.IsEmpty());
        // Stay takes channels 0 to 2 and Goes channels 3 to 5, which leaves 6 and 7 for the worker
        // to insert.
        for (int i = 0; i < 3; ++i)
        {
            m_hStay->AddStream(m_vecChannels[i], APPEND);
            m_hGoes->AddStream(m_vecChannels[i + 3], APPEND);
        }
        Registry()->Rebuild();
        // A key without a model gives null and is skipped. m_iTested counts the models really
        // watched, so the test can refuse to pass with too few of them.
        for (int iKey = -1; iKey <= 13; ++iKey)
        {
            if (QAbstractItemModel* pModel = Registry()->GetModel(iKey))
            {
                AttachModelTester(pModel);
                ++m_iTested;
            }
        }
    }

    void TearDown() override
    {
        // The login threads go before the models and the base fixture, so none is still logging
        // devices in while those are released.
        DeleteLoginDevices(m_lstLoginThreads);
        Registry()->Release();
        CRootGroupFixture::TearDown();
    }

    static CNVRMgr& NVRs() { return *CSingleton<CNVRMgr>::GetInstance(); }
    static CModelMgr* Registry() { return CSingleton<CModelMgr>::GetInstance(); }

    std::vector<CHandle<CNVR>> m_vecNVRs;
    std::vector<CHandle<CChannel>> m_vecChannels;
    CHandle<CGroup> m_hStay;
    CHandle<CGroup> m_hGoes;
    std::list<CLoginDevice*> m_lstLoginThreads;
    int m_iTested = 0;
};

TEST_F(SharedModelsHarness, ChangesFromAWorkerAndTheLoginThreadsKeepEveryModelValid)
{
    ASSERT_GT(m_iTested, 5);
    CreateLoginDevices(m_lstLoginThreads, 10);
    std::atomic<bool> bDone{false};
    std::thread worker(
        [&]
        {
            for (int i = 0; i < 12; ++i)
            {
                // In round 0 the cameras 0, 1, 2 become 6, 0, 1, 2, then 0, 1, 2, 6 after the
                // move, then 0, 2, 6 after the removal.
                m_hStay->AddStream(m_vecChannels[6 + i % 2], 0);
                m_hStay->SetName("Stay " + std::to_string(i));
                m_hStay->MoveStream(m_hStay->GetStreamAt(0), APPEND);
                m_hStay->RemoveStreamAt(1);
                for (const CHandle<CNVR>& hNVR : m_vecNVRs)
                {
                    try
                    {
                        // An NVR handle can be empty here, as the first one is after round 8. An
                        // exception leaving the thread function would end the whole program, so it
                        // is caught in place.
                        hNVR->Logout();
                    }
                    catch (const CHandleException&)
                    {
                    }
                }
                if (i == 4)
                    Groups()->DeleteGroup(m_hGoes);
                if (i == 8)
                    NVRs().RemoveNVR(m_vecNVRs[0]);
            }
            bDone = true;
        });
    // The wait processes events, so changes reach the models while the worker is still making
    // more. Joining at once would hold them all back until it had finished.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bDone.load(); }, TimeLimit(60000)));
    worker.join();
    DeleteLoginDevices(m_lstLoginThreads);

    // Drained, the group tree shows the managers' groups and cameras.
    auto* pGroups = qobject_cast<CGroupModel*>(Registry()->GetModel(CModelMgr::GroupModelKey));
    ASSERT_NE(nullptr, pGroups);
    // Polled, because notifications may still be queued after the join. The last of the twelve
    // rounds has i = 11, hence the name.
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            return pGroups->rowCount() == Groups()->GetGroupCount() &&
                   pGroups->rowCount(pGroups->index(0, 0)) == m_hStay->GetStreamCount() &&
                   pGroups->index(0, 0).data().toString() == "Stay 11";
        },
        TimeLimit(10000)));
    auto* pNVRs = qobject_cast<NVRModel*>(Registry()->GetModel(CModelMgr::NVRModelKey));
    ASSERT_NE(nullptr, pNVRs);
    // The NVR removed behind the model keeps its row with an empty handle; the other is still listed.
    EXPECT_EQ(2, pNVRs->rowCount());
    EXPECT_TRUE(pNVRs->GetNVR(0).IsEmpty());
    EXPECT_EQ(m_vecNVRs[1], pNVRs->GetNVR(1));
}

} // namespace

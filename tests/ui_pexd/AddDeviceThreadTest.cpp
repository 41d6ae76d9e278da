// The adding worker: devices found on the LAN added with one account, their rows and groups made on
// the GUI thread, and a failing item failing alone.
#include "DiscoveryTestFixture.h"

#include "Public/Model/CGroupModel.h"
#include "Public/Model/DeviceModel.h"
#include "pexd/CAddDeviceThread.h"

#include <kolt/Kolt.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

using namespace Vexmira;

namespace
{

// Runs CAddDeviceThread over hand-built discovery records and checks its Outcome against the
// device manager, the models and the simulator's journal. Records from Found go to an adder, which
// the Run helpers start on a second thread and join. Rows and groups appear once this thread has
// processed its events, so tests read the models after Run returns. The models belong to a
// singleton shared between tests, which is why the fixture rebuilds them.
PEXD_DEVICE_INFO Found(const char* address, int iPort = 8000)
{
    // Value-initialised so that fields the tests leave alone, such as the serial, start out empty
    // instead of holding stack garbage.
    PEXD_DEVICE_INFO info{};
    std::strcpy(info.szIPv4Address, address);
    info.iPort = iPort;
    info.byValid = 1;
    return info;
}

class AddDeviceThreadTest : public CDiscoveryFixture
{
protected:
    void SetUp() override
    {
        CDiscoveryFixture::SetUp();
        // The fixture's TearDown releases the models, and no window is opened here to rebuild
        // them, so it is done for each test once the base is set up.
        CSingleton<CModelMgr>::GetInstance()->Rebuild();
    }

    // Runs the adding on a worker as the batch add does, then makes the rows it handed over.
    static CAddDeviceThread::Outcome Run(CAddDeviceThread& adder)
    {
        // Written by the worker and read here after join, which orders the two accesses, so no
        // lock is needed. As join blocks this thread, the worker has to finish without waiting for
        // the GUI thread.
        CAddDeviceThread::Outcome outcome;
        std::thread worker([&adder, &outcome] { outcome = adder.Run(); });
        worker.join();
        QCoreApplication::processEvents();
        return outcome;
    }
    // Logs in as "admin", the account that AddDiscoverable's devices accept together with
    // m_strSecret.
    static CAddDeviceThread::Outcome Run(const QList<PEXD_DEVICE_INFO>& items, bool bImport,
                                         const std::string& strPassword)
    {
        CAddDeviceThread adder(items, "admin", QString::fromStdString(strPassword), CAddDeviceThread::DEVICES,
                               bImport);
        return Run(adder);
    }

    static DeviceModel* Devices()
    {
        return qobject_cast<DeviceModel*>(
            CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey));
    }
    static CGroupModel* GroupTree()
    {
        return qobject_cast<CGroupModel*>(
            CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
    }
};

TEST_F(AddDeviceThreadTest, AddsEachDeviceWithItsRowAndImportsItsCameras)
{
    AddDiscoverable("192.0.2.71", "SIM-NEW-0001");
    AddDiscoverable("192.0.2.72", "SIM-NEW-0002");
    // Counted beforehand because groups may exist already; the test then checks growth by two and
    // not an absolute number.
    const int iGroupsBefore = Groups()->GetGroupCount();
    const int iTreeRowsBefore = GroupTree()->rowCount();
    const CAddDeviceThread::Outcome outcome =
        Run({Found("192.0.2.71"), Found("192.0.2.72")}, true, m_strSecret);
    EXPECT_EQ(2, outcome.addedKeys.size());
    EXPECT_TRUE(outcome.failedAddresses.isEmpty());
    EXPECT_FALSE(outcome.bLimitReached);
    EXPECT_TRUE(outcome.bImportReported);
    EXPECT_TRUE(outcome.importFailures.isEmpty()) << outcome.importFailures.join('\n').toStdString();

    // The rows are there when the end is handled, made on the GUI thread.
    ASSERT_EQ(2, Devices()->rowCount());
    ASSERT_EQ(iGroupsBefore + 2, Groups()->GetGroupCount());
    EXPECT_FALSE(Groups()->GetGroupByName("192.0.2.71").IsEmpty());
    EXPECT_EQ(2, Groups()->GetGroupByName("192.0.2.72")->GetStreamCount());
    EXPECT_EQ(iTreeRowsBefore + 2, GroupTree()->rowCount());

    // The logins ran on the worker.
    const int iGuiThread = KOLT_Thread_GetSelfId();
    int iLogins = 0;
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
    {
        if (entry.function != "QDR_Login_V30")
            continue;
        ++iLogins;
        EXPECT_NE(iGuiThread, entry.threadId);
    }
    // Without this count the loop would also pass on a journal with no login in it. Two devices
    // must give exactly two logins.
    EXPECT_EQ(2, iLogins);
}

// Three items go in: the first .71 is added, the second .71 is refused as a duplicate, and .72 is
// still added and imported. That leaves two keys, one failed address and two new groups.
TEST_F(AddDeviceThreadTest, SameAddressTwiceFailsTheSecondAloneAndTheRestStillImport)
{
    AddDiscoverable("192.0.2.71", "SIM-NEW-0001");
    AddDiscoverable("192.0.2.72", "SIM-NEW-0002");
    const int iGroupsBefore = Groups()->GetGroupCount();
    const CAddDeviceThread::Outcome outcome =
        Run({Found("192.0.2.71"), Found("192.0.2.71"), Found("192.0.2.72")}, true, m_strSecret);
    EXPECT_EQ(2, outcome.addedKeys.size());
    EXPECT_EQ(QStringList{"192.0.2.71"}, outcome.failedAddresses);
    EXPECT_TRUE(outcome.bImportReported);
    EXPECT_EQ(iGroupsBefore + 2, Groups()->GetGroupCount());
    EXPECT_EQ(2, Groups()->GetGroupByName("192.0.2.72")->GetStreamCount());
}

TEST_F(AddDeviceThreadTest, RefusedItemsFailWithTheirAddress)
{
    // A working device stands at .71, so the port and password cases fail because of the value
    // given and not for want of a device.
    AddDiscoverable("192.0.2.71", "SIM-NEW-0001");
    struct Case
    {
        const char* what;
        PEXD_DEVICE_INFO item;
        std::string password;
    };
    const Case cases[] = {
        {"host name", Found("lobby.example"), m_strSecret},
        {"quote in the address", Found("192.0.2.'1"), m_strSecret},
        {"port 0", Found("192.0.2.71", 0), m_strSecret},
        {"empty password", Found("192.0.2.71"), ""},
        {"quote in the password", Found("192.0.2.71"), "a'b"},
    };
    for (const Case& c : cases)
    {
        // Each case gets its own adder with a single item and import off, so one refusal can't
        // influence the next and bImportReported has to stay false.
        const CAddDeviceThread::Outcome outcome = Run({c.item}, false, c.password);
        EXPECT_TRUE(outcome.addedKeys.isEmpty()) << c.what;
        EXPECT_EQ(QStringList{QString::fromLatin1(c.item.szIPv4Address)}, outcome.failedAddresses) << c.what;
        EXPECT_FALSE(outcome.bImportReported) << c.what;
    }
    // Checked after the loop, so a device left behind by any of the five refusals would show here.
    EXPECT_EQ(0, Manager()->GetDeviceCount());
}

TEST_F(AddDeviceThreadTest, DeviceThatDoesNotAnswerIsAddedAndItsImportSaysSo)
{
    // Nothing is registered at .79 in the simulated world. Adding needs no answer, so the key is
    // still returned; the failed connection turns up in the import's report as address, colon and
    // reason.
    const CAddDeviceThread::Outcome outcome = Run({Found("192.0.2.79")}, true, m_strSecret);
    EXPECT_EQ(1, outcome.addedKeys.size());
    EXPECT_EQ(QStringList{"192.0.2.79: Failed to connect to the device."}, outcome.importFailures);
    EXPECT_EQ(1, Devices()->rowCount());
}

TEST_F(AddDeviceThreadTest, StoppedBeforeItStartsFailsEveryItem)
{
    AddDiscoverable("192.0.2.71", "SIM-NEW-0001");
    CAddDeviceThread adder({Found("192.0.2.71"), Found("192.0.2.72")}, "admin",
                           QString::fromStdString(m_strSecret), CAddDeviceThread::DEVICES, false);
    // Stopping before Run starts keeps the result free of timing. Run must honour the earlier
    // request and not clear it, so even .71, which would answer, is reported as failed.
    adder.Stop();
    const QStringList failed = Run(adder).failedAddresses;
    // The inner parentheses keep the macro from splitting the braced list at its comma. The
    // addresses are expected in the order of the items.
    EXPECT_EQ((QStringList{"192.0.2.71", "192.0.2.72"}), failed);
    EXPECT_EQ(0, Manager()->GetDeviceCount());
}

} // namespace

/*
 * Puts a simulated device world around each test and gives tests short ways to build, add and read
 * decoders. SetUp empties the world before starting the SDK, and TearDown drops the managers'
 * objects before the SDK is cleaned up. A test usually describes a device with DecoderSetup,
 * places it with AddWorld, then hands a matching Record to Add. CEventRecorder stands beside this:
 * it attaches to a handle's link and keeps the event codes under a mutex, so a test can compare
 * the whole sequence.
 */
#pragma once
// The library's decoders over the simulated world: a program folder with the factory databases, a world
// of the test's own, and recorders of what a decoder and its outputs tell their observers.

#include "WalluxTestSupport.h"

#include "DataProcess/FixedText.h"
#include "Public/CObserver.h"
#include "Public/CSingleton.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <mutex>
#include <string>
#include <vector>

// The event codes that reach a handle's link, in order; -1 once the object is gone.
template <typename T> class CEventRecorder : public Vexmira::CObserver
{
public:
    explicit CEventRecorder(const Wallux::CHandle<T>& hObject) : m_hObject(hObject)
    {
        // The handle is already stored when the recorder attaches, so an Update that arrives at
        // once finds it set.
        Attach(m_hObject.GetLink());
    }
    // Detaches while the mutex and the vector still exist; left to the base destructor, a late
    // Update could reach destroyed members.
    ~CEventRecorder() override { DetachAll(); }

    void Update() override
    {
        // The pin keeps the object alive while its event type is read, and it is taken before the
        // lock, so the mutex covers only the vector.
        const auto pObject = m_hObject.TryPin();
        std::lock_guard lock(m_mutex);
        m_vecEvents.push_back(pObject ? pObject->GetEventType() : -1);
    }
    std::vector<int> Events()
    {
        std::lock_guard lock(m_mutex);
        // Returns a copy made under the lock, so a test can compare it while further events
        // arrive.
        return m_vecEvents;
    }
    void Forget()
    {
        std::lock_guard lock(m_mutex);
        m_vecEvents.clear();
    }

private:
    Wallux::CHandle<T> m_hObject;
    std::mutex m_mutex;
    std::vector<int> m_vecEvents;
};

class DecoderWorld : public WalluxFolderTest
{
protected:
    // DecoderSetup and Record both use this user and password, so a default record matches a
    // default device; a test of a refused login passes another password to Record.
    static constexpr const char* kUser = "admin";
    static constexpr const char* kPassword = "Wall-pw-77";

    void SetUp() override
    {
        WalluxFolderTest::SetUp();
        QuadrelSim::ResetWorld();
        ASSERT_TRUE(QDR_Init());
    }

    void TearDown() override
    {
        // The managers are singletons and outlive the test, so their objects are dropped here,
        // while the SDK is still initialised.
        Mgr().Clear();
        Vexmira::CSingleton<Wallux::CScreenBackGroundMgr>::GetInstance()->ReleaseAll();
        QDR_Cleanup();
        QuadrelSim::ResetWorld();
        WalluxFolderTest::TearDown();
    }

    static Wallux::CDecoderMgr& Mgr() { return *Vexmira::CSingleton<Wallux::CDecoderMgr>::GetInstance(); }

    static QuadrelSim::DeviceSetup DecoderSetup(const std::string& strAddress, int iType,
                                                const std::string& strSerial)
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = QuadrelSim::DeviceKind::Decoder;
        setup.name = "decoder " + strAddress;
        setup.address = strAddress;
        setup.serial = strSerial;
        setup.deviceType = iType;
        setup.users = {{kUser, kPassword}};
        return setup;
    }

    static int AddWorld(const QuadrelSim::DeviceSetup& setup)
    {
        std::string strError;
        const int iId = QuadrelSim::AddDevice(setup, &strError);
        // A refused device fails the test with the simulator's own text, but the test runs on with
        // the returned id.
        EXPECT_GT(iId, 0) << strError;
        return iId;
    }

    static Wallux::tagDecoderData Record(const std::string& strName, const std::string& strAddress,
                                         const std::string& strPassword = kPassword)
    {
        Wallux::tagDecoderData rec;
        Vexmira::CopyFixedText(rec.Name, strName);
        Vexmira::CopyFixedText(rec.Address, strAddress);
        Vexmira::CopyFixedText(rec.UserName, kUser);
        Vexmira::CopyFixedText(rec.UserPwd, strPassword);
        return rec;
    }

    // A decoder stored and held by the manager.
    static Wallux::CHandle<Wallux::CDecoder> Add(Wallux::tagDecoderData rec)
    {
        return Mgr().AddDecoder(rec, true);
    }

    static Wallux::tagDecoderData Data(const Wallux::CHandle<Wallux::CDecoder>& hDecoder)
    {
        return hDecoder->CopyDecoderData();
    }

    // "name:number" of every output, in order.
    static std::vector<std::string> Outputs(const Wallux::CHandle<Wallux::CDecoder>& hDecoder)
    {
        // The handles are collected first and read afterwards, so the result keeps the order
        // GetOutputs gave.
        std::vector<Wallux::CHandle<Wallux::CDecOutput>> vecOutputs;
        hDecoder->GetOutputs(vecOutputs);
        std::vector<std::string> vecNames;
        for (const auto& hOutput : vecOutputs)
            vecNames.push_back(std::string(hOutput->GetOutputData()->Name) + ":" +
                               std::to_string(hOutput->GetOutputData()->OutputNo));
        return vecNames;
    }

    static std::vector<int> Channels(const Wallux::CHandle<Wallux::CDecoder>& hDecoder)
    {
        std::vector<Wallux::CHandle<Wallux::CDecChannel>> vecChannels;
        hDecoder->GetChannels(vecChannels);
        std::vector<int> vecNumbers;
        for (const auto& hChannel : vecChannels)
            vecNumbers.push_back(hChannel->GetChannelNo());
        return vecNumbers;
    }
};

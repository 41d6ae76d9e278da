#pragma once
// The import page over a fresh application folder and the simulated world: "root" signed in, the shared
// models built, devices registered and logged in as the start-up logins would, groups made through the
// shared group tree.

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "Pages/Devices/CImportStream.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/DeviceModel.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_devices/DevicesTestFixture.h"

#include <QComboBox>

#include <string>
#include <vector>

class CImportFixture : public CDevicesFixture
{
protected:
    using ChannelList = CImportStream::ChannelList;
    using DeviceHandle = Vexmira::CHandle<Vexmira::CDevice>;
    using GroupHandle = Vexmira::CHandle<Vexmira::CGroup>;
    using StreamHandle = Vexmira::CHandle<Vexmira::CStream>;

    void TearDown() override
    {
        Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->Clear();
        CDevicesFixture::TearDown();
    }

    static Vexmira::CGroupMgr& Groups() { return *Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance(); }
    static DeviceModel* Devices()
    {
        return qobject_cast<DeviceModel*>(
            Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey));
    }
    static CGroupModel* GroupTree()
    {
        return qobject_cast<CGroupModel*>(
            Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
    }

    // A world encoder (4 analog and 2 IP channels online) registered under the name, listed and, unless
    // asked otherwise, logged in.
    static DeviceHandle Register(const std::string& strName, const std::string& strAddress,
                                 bool bLogin = true)
    {
        QuadrelSim::DeviceSetup setup = EncoderSetup(strAddress);
        setup.serial = "ENC-" + strAddress;
        AddWorld(setup);
        const DeviceHandle hDevice = AddByAddress(strName, strAddress);
        EXPECT_FALSE(hDevice.IsEmpty()) << strName;
        if (hDevice.IsEmpty())
            return hDevice;
        Devices()->AddDevice(hDevice);
        if (bLogin)
        {
            EXPECT_TRUE(hDevice->Login()) << strName;
        }
        return hDevice;
    }

    static ChannelList Online(const DeviceHandle& hDevice)
    {
        ChannelList vecChannels;
        hDevice->GetOnlineChannels(vecChannels);
        return vecChannels;
    }

    // A group shown in the shared tree, as the group editor adds it.
    static GroupHandle MakeGroup(const std::string& strName)
    {
        const GroupHandle hGroup = Groups().AddGroup(strName);
        EXPECT_FALSE(hGroup.IsEmpty()) << strName;
        GroupTree()->AddGroup(hGroup);
        return hGroup;
    }

    // Cameras of the channels appended to the group directly.
    static void Fill(const GroupHandle& hGroup, const ChannelList& vecChannels)
    {
        for (const auto& hChannel : vecChannels)
            ASSERT_FALSE(hGroup->AddStream(hChannel, static_cast<unsigned>(-1)).IsEmpty());
    }

    static QModelIndex GroupRow(const GroupHandle& hGroup) { return GroupTree()->IndexOfGroup(hGroup); }

    // The tree row of the group's camera at the position, once the tree shows it.
    static QModelIndex CameraRow(const GroupHandle& hGroup, int iPosition)
    {
        QModelIndex index;
        EXPECT_TRUE(QTest::qWaitFor(
            [&]
            {
                index = GroupTree()->IndexOfStream(hGroup->GetStreamAt(static_cast<unsigned>(iPosition)));
                return index.isValid();
            },
            TimeLimit(5000)));
        return index;
    }

    // Channel keys of the group's cameras in list order.
    static std::vector<int32_t> CameraChannels(const GroupHandle& hGroup)
    {
        std::vector<int32_t> vecKeys;
        std::vector<StreamHandle> vecStreams;
        hGroup->GetStreams(vecStreams);
        for (const auto& hStream : vecStreams)
            vecKeys.push_back(hStream->GetChannel()->GetInfo()->LSH);
        return vecKeys;
    }

    static std::vector<int32_t> Keys(const ChannelList& vecChannels)
    {
        std::vector<int32_t> vecKeys;
        for (const auto& hChannel : vecChannels)
            vecKeys.push_back(hChannel->GetInfo()->LSH);
        return vecKeys;
    }

    static std::string CameraName(const StreamHandle& hStream)
    {
        Vexmira::StreamInfo info;
        hStream->GetInfo(info);
        return info.Name;
    }

    // An administrator who holds exactly the rights given, signed in.
    static void SignInAdministrator(const std::vector<Vexmira::USER_PERMISSION_DATA>& vecRights)
    {
        Vexmira::CUserMgr& users = *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
        Vexmira::CUser* pUser = users.GetUserByName("admin");
        if (pUser == nullptr)
            pUser = users.AddUser("admin", "pw", 1);
        ASSERT_NE(pUser, nullptr);
        pUser->SetRights(vecRights);
        ASSERT_TRUE(users.Login("admin", "pw"));
    }
};

#pragma once
// Devices over the simulated world: the shared resource-model fixture plus the device manager, and
// helpers to read what the database and the observers saw.

#include "DataProcess/CChannelDataProcess.h"
#include "DataProcess/CDeviceDataProcess.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/DeviceMgr/CAlarmIn.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgrTestFixture.h"
#include "Public/CSingleton.h"
#include "RootSignIn.h"

#include <quadrel/SimControl.h>

#include <algorithm>
#include <string>
#include <vector>

// Records the event code of every notification that reaches a device's link; -1 when the handle
// was already empty (the manager removed the device).
class CDeviceEventLog : public Vexmira::CObserver
{
public:
    explicit CDeviceEventLog(const Vexmira::CHandle<Vexmira::CDevice>& hDevice) : m_hDevice(hDevice)
    {
        Attach(m_hDevice.GetLink());
    }
    ~CDeviceEventLog() override { Detach(m_hDevice.GetLink()); }

    void Update() override { m_vecEvents.push_back(m_hDevice.IsEmpty() ? -1 : m_hDevice->GetEventType()); }

    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    std::vector<int> m_vecEvents;
};

// The same for a channel.
class CChannelEventLog : public Vexmira::CObserver
{
public:
    explicit CChannelEventLog(const Vexmira::CHandle<Vexmira::CChannel>& hChannel) : m_hChannel(hChannel)
    {
        Attach(m_hChannel.GetLink());
    }
    ~CChannelEventLog() override { Detach(m_hChannel.GetLink()); }

    void Update() override { m_vecEvents.push_back(m_hChannel.IsEmpty() ? -1 : m_hChannel->GetEventType()); }

    Vexmira::CHandle<Vexmira::CChannel> m_hChannel;
    std::vector<int> m_vecEvents;
};

class CDeviceFixture : public CInfoMgrFixture
{
protected:
    static constexpr uint16_t PORT = 8000;

    static Vexmira::CDeviceMgr* Manager() { return Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance(); }

    // An encoder with 4 analog, 2 IP and 1 zero channel, two local alarm inputs (the second named)
    // and IP alarm inputs in the slots 0 and 5 of its table.
    static QuadrelSim::DeviceSetup EncoderSetup(const std::string& strAddress)
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = QuadrelSim::DeviceKind::Encoder;
        setup.name = "world encoder";
        setup.address = strAddress;
        setup.port = PORT;
        setup.serial = "ENC-0001";
        setup.users.push_back({"admin", "12345"});
        setup.analogCount = 4;
        setup.ipCount = 2;
        setup.zeroCount = 1;
        setup.alarmInCount = 2;
        setup.alarmInputs.push_back({1, "Door", {2, 3}});
        setup.ipSources.push_back({"192.0.2.101", 8000, 1, true, "ipc one"});
        setup.ipSources.push_back({"192.0.2.102", 8000, 1, true, "ipc two"});
        setup.ipAlarmInputs.push_back({1, 1, "", 0});
        setup.ipAlarmInputs.push_back({2, 1, "Gate", 5});
        setup.pictureSizes = {0, 2};
        return setup;
    }

    static int AddWorld(const QuadrelSim::DeviceSetup& setup)
    {
        std::string strError;
        const int id = QuadrelSim::AddDevice(setup, &strError);
        EXPECT_GT(id, 0) << strError;
        return id;
    }

    static Vexmira::CHandle<Vexmira::CDevice> AddByAddress(const std::string& strName,
                                                           const std::string& strAddress,
                                                           const std::string& strPassword = "12345")
    {
        return Manager()->AddDeviceByAddress(strName, strAddress, PORT, "admin", strPassword, "");
    }

    static std::vector<Vexmira::tagChannelData> ChannelRows(int32_t iDeviceLSH)
    {
        std::vector<Vexmira::tagChannelData> vecRows;
        Vexmira::CChannelDataProcess::SelectByDeviceLSH(vecRows, iDeviceLSH);
        std::sort(vecRows.begin(), vecRows.end(), [](const auto& a, const auto& b) { return a.LSH < b.LSH; });
        return vecRows;
    }

    // Every column of the rows a query selects, as text: stored rows compared as the table keeps them (a
    // byte compare of the row structs would compare the padding between their fields too).
    static std::vector<std::string> StoredRows(const std::string& strSql, int32_t iKey)
    {
        std::vector<std::string> vecRows;
        Vexmira::QueryRows(strSql, {iKey},
                           [&vecRows](const Vexmira::CSQLite3Recordset& rs)
                           {
                               std::string strRow;
                               for (int i = 0; i < rs.GetColumnCount(); ++i)
                                   strRow += rs.GetString(i) + "|";
                               vecRows.push_back(strRow);
                           });
        return vecRows;
    }

    static Vexmira::tagDeviceData DeviceRow(int32_t iDeviceLSH)
    {
        std::vector<Vexmira::tagDeviceData> vecRows;
        Vexmira::CDeviceDataProcess::SelectAll(vecRows);
        for (const Vexmira::tagDeviceData& row : vecRows)
        {
            if (row.LSH == iDeviceLSH)
                return row;
        }
        return Vexmira::tagDeviceData();
    }

    // "name:type:number" of every channel in list order, the shape the checks compare.
    static std::vector<std::string> Describe(const Vexmira::CHandle<Vexmira::CDevice>& hDevice)
    {
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
        hDevice->GetChannels(vecChannels);
        std::vector<std::string> vecOut;
        for (const auto& hChannel : vecChannels)
        {
            const Vexmira::tagChannelData* p = hChannel->GetInfo();
            vecOut.push_back(std::string(p->Name) + ":" + std::to_string(p->ChannelType) + ":" +
                             std::to_string(p->ChannelNo));
        }
        return vecOut;
    }

    static std::vector<std::string> Describe(const std::vector<Vexmira::tagChannelData>& vecRows)
    {
        std::vector<std::string> vecOut;
        for (const Vexmira::tagChannelData& row : vecRows)
            vecOut.push_back(std::string(row.Name) + ":" + std::to_string(row.ChannelType) + ":" +
                             std::to_string(row.ChannelNo));
        return vecOut;
    }

    static uint64_t SdkError(uint32_t uCode)
    {
        return Vexmira::MakeErrorCode64(Vexmira::ERR_MODULE_RESOURCE, Vexmira::ERR_SOURCE_SDK, uCode);
    }

    static uint64_t OwnError(uint32_t uCode)
    {
        return Vexmira::MakeErrorCode64(Vexmira::ERR_MODULE_RESOURCE, Vexmira::ERR_SOURCE_SELF, uCode);
    }
};

// The same with the super user signed in, as the program always runs: adding, modifying and deleting
// devices ask for the user's right.
class CRootDeviceFixture : public CDeviceFixture
{
protected:
    void SetUp() override
    {
        CDeviceFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
    }

    CRootSignIn m_root;
};

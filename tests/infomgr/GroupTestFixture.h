#pragma once
// Camera groups over devices added by hand, whose made-up channels need no login: the device
// fixture plus the group and stream-media server managers, and observers that record what reaches
// cameras and groups.

#include "DataProcess/CGroupDataProcess.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/CStreamDataProcess.h"
#include "DeviceTestFixture.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CSMSMgr.h"
#include "InfoMgr/CStream.h"
#include "LinkEventLog.h"
#include "RootSignIn.h"
#include "support/AppendPosition.h"

#include <string>
#include <vector>

// A group's events with the cameras each one names.
class CGroupEventLog : public Vexmira::CObserver
{
public:
    explicit CGroupEventLog(const Vexmira::CHandle<Vexmira::CGroup>& hGroup) : m_hGroup(hGroup)
    {
        Attach(m_hGroup.GetLink());
    }
    ~CGroupEventLog() override { Detach(m_hGroup.GetLink()); }

    void Update() override
    {
        try
        {
            m_vecEvents.push_back(m_hGroup->GetEventType());
            const auto* pStreams = m_hGroup->GetEventStreams();
            m_vecNamed.push_back(pStreams != nullptr ? *pStreams
                                                     : std::vector<Vexmira::CHandle<Vexmira::CStream>>());
        }
        catch (const Vexmira::CHandleException&)
        {
            m_vecEvents.push_back(-1);
            m_vecNamed.emplace_back();
        }
    }

    Vexmira::CHandle<Vexmira::CGroup> m_hGroup;
    std::vector<int> m_vecEvents;
    std::vector<std::vector<Vexmira::CHandle<Vexmira::CStream>>> m_vecNamed;
};

class CGroupFixture : public CDeviceFixture
{
protected:
    static Vexmira::CGroupMgr* Groups() { return Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance(); }
    static Vexmira::CSMSMgr* Servers() { return Vexmira::CSingleton<Vexmira::CSMSMgr>::GetInstance(); }

    // A device of another maker with channels "Camera01", "Camera02", ...; each at a port of its own, as
    // one address and port names one device.
    static Vexmira::CHandle<Vexmira::CDevice> AddHandDevice(const std::string& strName, int iChannels)
    {
        static uint16_t s_wPort = 20000;
        return Manager()->AddCompanyDevice(strName, "192.0.2.1", s_wPort++, "admin", "pw", 3, iChannels);
    }

    static std::vector<Vexmira::CHandle<Vexmira::CChannel>> ChannelsOf(
        const Vexmira::CHandle<Vexmira::CDevice>& hDevice)
    {
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
        hDevice->GetChannels(vecChannels);
        return vecChannels;
    }

    static Vexmira::StreamInfo Info(const Vexmira::CHandle<Vexmira::CStream>& hStream)
    {
        Vexmira::StreamInfo struInfo;
        hStream->GetInfo(struInfo);
        return struInfo;
    }

    static std::vector<std::string> Names(const Vexmira::CHandle<Vexmira::CGroup>& hGroup)
    {
        std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
        hGroup->GetStreams(vecStreams);
        std::vector<std::string> vecNames;
        for (const auto& hStream : vecStreams)
            vecNames.emplace_back(Info(hStream).Name);
        return vecNames;
    }

    // Name, SMSLSH, StreamType, Protocol and Sequence of the stored camera row, as
    // "name|sms|type|protocol|seq"; empty when there is no row.
    static std::string StoredStream(int32_t iStreamLSH)
    {
        std::string strRow;
        Vexmira::QueryRows(
            "SELECT Name, SMSLSH, StreamType, Protocol, Sequence FROM TInfo_Stream WHERE LSH = ?;",
            {iStreamLSH},
            [&strRow](const Vexmira::CSQLite3Recordset& row)
            {
                strRow = row.GetString(0) + "|" + std::to_string(row.GetInt(1)) + "|" +
                         std::to_string(row.GetInt(2)) + "|" + std::to_string(row.GetInt(3)) + "|" +
                         std::to_string(row.GetInt(4));
            });
        return strRow;
    }

    static int64_t Count(const std::string& strSql, int32_t iKey)
    {
        int64_t iValue = -1;
        Vexmira::QueryInt(strSql, {iKey}, iValue);
        return iValue;
    }

    // A user's right on the camera and the camera's mark on a map: rows that name it alone.
    static void AddRowsNaming(int32_t iStreamLSH, int32_t iEmapLSH = 1)
    {
        ASSERT_TRUE(Vexmira::ExecuteSQL("INSERT INTO TInfo_UserPermission (UserLSH, DeviceLSH, StreamLSH, "
                                        "PermissionType) VALUES (2, -1, ?, 1);",
                                        {iStreamLSH}));
        ASSERT_TRUE(
            Vexmira::ExecuteSQL("INSERT INTO TInfo_HotSpot (Name, EmapLSH, StreamLSH, XPos, YPos, Color, "
                                "PicIndex) VALUES ('mark', ?, ?, 0, 0, -1, 0);",
                                {iEmapLSH, iStreamLSH}));
    }

    // Frees every model object and loads them again, in start-up order.
    static void Restart()
    {
        Groups()->Release();
        Servers()->Release();
        Manager()->Clear();
        Manager()->Init();
        Servers()->Init();
        Groups()->Init();
    }
};

// The same with the super user signed in, as the program always runs: group and camera changes ask
// for the user's rights.
class CRootGroupFixture : public CGroupFixture
{
protected:
    void SetUp() override
    {
        CGroupFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
    }

    CRootSignIn m_root;
};

// The UI's right checks by user level, right kind and notify mode, with the operator's refusal texts.

#include "BusinessRelated/Permission.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "NoticeWatch.h"
#include "infomgr/GroupTestFixture.h"

#include <sodium.h>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

enum Scope
{
    CAMERA,
    DEVICE,
    CLIENT,
};

struct KindRow
{
    int m_iKind;
    Scope m_scope;
    bool m_bAdministrator;
    bool m_bOperator;
    const char* m_pszMessage;
};

// Every kind the system knows, whether each level can hold it, and the camera refusal text.
const KindRow s_kinds[] = {
    {1, CAMERA, true, true, "No preview privilege."},
    {2, CAMERA, true, true, "No PTZ control privilege."},
    {3, CAMERA, true, true, "No snapshot privilege."},
    {4, CAMERA, true, true, "No record privilege."},
    {5, CAMERA, true, true, "No camera configure privilege."},
    {7, CAMERA, true, true, "No remote playback privilege."},
    {8, CAMERA, true, true, "No remote download privilege."},
    {9, CAMERA, true, true, "No playback video file privilege."},
    {10, CAMERA, true, true, "No voice talk privilege."},
    {12, CAMERA, true, true, "No synchronize time privilege."},
    {13, CAMERA, true, true, "No local snapshot file backup privilege."},
    {14, CAMERA, true, true, "No local record file backup privilege."},
    {100, DEVICE, true, true, ""},
    {101, DEVICE, true, true, "No audio broadcast privilege."},
    {200, CLIENT, true, true, ""},
    {201, CLIENT, false, false, ""},
    {202, CLIENT, true, true, ""},
    {203, CLIENT, true, true, ""},
    {300, CLIENT, true, false, ""},
    {301, CLIENT, true, false, ""},
    {302, CLIENT, false, false, ""},
    {303, CLIENT, false, false, ""},
    {304, CLIENT, false, false, ""},
    {400, CLIENT, true, false, ""},
    {401, CLIENT, true, false, ""},
    {402, CLIENT, true, false, ""},
    {403, CLIENT, false, false, ""},
    {404, CLIENT, true, false, ""},
    {500, CLIENT, false, false, ""},
    {501, CLIENT, false, false, ""},
};

// "root" (super user), "admin" (level 1) and "operator" (level 2); the camera "gate" of group "Parking"
// and its neighbour "yard", on device "dev".
class Privilege : public CGroupFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CGroupFixture::SetUp());
        CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Users().Init();
        ASSERT_NE(nullptr, Users().RegisterSuperUser("root", "pw"));
        ASSERT_NE(nullptr, Users().AddUser("admin", "pw", 1));
        ASSERT_NE(nullptr, Users().AddUser("operator", "pw", 2));
        m_hDevice = AddHandDevice("dev", 2);
        m_hGroup = Groups()->AddGroup("Parking");
        m_hGate = m_hGroup->AddStream(ChannelsOf(m_hDevice)[0], -1);
        m_hYard = m_hGroup->AddStream(ChannelsOf(m_hDevice)[1], -1);
        ASSERT_FALSE(m_hYard.IsEmpty());
        ASSERT_TRUE(m_hGate->SetName("gate"));
        ASSERT_TRUE(m_hYard->SetName("yard"));
        m_watch = std::make_unique<CNoticeWatch>();
    }

    void TearDown() override
    {
        m_watch.reset();
        Users().Clear();
        CPasswordHash::ResetLimits();
        CGroupFixture::TearDown();
    }

    static CUserMgr& Users() { return *CSingleton<CUserMgr>::GetInstance(); }

    // Grants the user every kind its level can hold: camera kinds on "gate" only.
    void GrantAll(const std::string& strUser)
    {
        ASSERT_TRUE(Users().Login("root", "pw"));
        CUser* pUser = Users().GetUserByName(strUser);
        ASSERT_NE(nullptr, pUser);
        for (const KindRow& row : s_kinds)
        {
            const int iTarget = row.m_scope == CAMERA   ? Info(m_hGate).LSH
                                : row.m_scope == DEVICE ? m_hDevice->GetInfo()->LSH
                                                        : -1;
            pUser->GrantRight(RightOfNumber(row.m_iKind), iTarget);
        }
    }

    CHandle<CDevice> m_hDevice;
    CHandle<CGroup> m_hGroup;
    CHandle<CStream> m_hGate;
    CHandle<CStream> m_hYard;
    std::unique_ptr<CNoticeWatch> m_watch;
};

// Level by kind: the super user holds everything; the others what their level may hold and they were
// granted, camera kinds for the granted camera only.
TEST_F(Privilege, RightsByLevelAndKind)
{
    struct Level
    {
        const char* m_pszUser;
        int m_iLevel;
    };
    const Level levels[] = {{"root", 0}, {"admin", 1}, {"operator", 2}};
    for (const Level& level : levels)
    {
        if (level.m_iLevel != 0)
        {
            ASSERT_NO_FATAL_FAILURE(GrantAll(level.m_pszUser));
        }
        ASSERT_TRUE(Users().Login(level.m_pszUser, "pw"));
        for (const KindRow& row : s_kinds)
        {
            const bool bHeld =
                level.m_iLevel == 0 || (level.m_iLevel == 1 ? row.m_bAdministrator : row.m_bOperator);
            const std::string strWhere =
                std::string(level.m_pszUser) + " kind " + std::to_string(row.m_iKind);
            if (row.m_scope == CAMERA)
            {
                EXPECT_EQ(bHeld, g_HasStreamPermission(RightOfNumber(row.m_iKind), m_hGate)) << strWhere;
                EXPECT_EQ(bHeld, g_CheckStreamPermission(RightOfNumber(row.m_iKind), m_hGate, nullptr, 0))
                    << strWhere;
                EXPECT_EQ(level.m_iLevel == 0, g_HasStreamPermission(RightOfNumber(row.m_iKind), m_hYard))
                    << strWhere;
            }
            else if (row.m_scope == CLIENT)
            {
                EXPECT_EQ(bHeld, g_HasPermission(RightOfNumber(row.m_iKind))) << strWhere;
                EXPECT_EQ(bHeld, g_CheckPermission(RightOfNumber(row.m_iKind), nullptr)) << strWhere;
            }
            else
            {
                // Device kinds are asked with the device's key, not through these checks.
                EXPECT_EQ(level.m_iLevel == 0, g_HasPermission(RightOfNumber(row.m_iKind))) << strWhere;
            }
        }
        // Kinds the system does not know.
        for (const int iKind : {0, 6, 11, 15, 99, 205, 600, -1})
        {
            EXPECT_EQ(level.m_iLevel == 0, g_HasPermission(RightOfNumber(iKind)))
                << level.m_pszUser << " " << iKind;
            EXPECT_EQ(level.m_iLevel == 0, g_HasStreamPermission(RightOfNumber(iKind), m_hGate))
                << level.m_pszUser << " " << iKind;
        }
    }
}

// A refused camera right is told only in notify mode 2, as "<camera> <message>", and becomes a row.
TEST_F(Privilege, CameraRefusalsByNotifyMode)
{
    ASSERT_TRUE(Users().Login("operator", "pw"));
    for (const KindRow& row : s_kinds)
    {
        if (row.m_scope == CLIENT)
            continue;
        for (const int iMode : {0, 1, 2, 3})
        {
            m_watch->Clear();
            EXPECT_FALSE(g_CheckStreamPermission(RightOfNumber(row.m_iKind), m_hGate, nullptr, iMode));
            const QString strExpected = QString("gate ") + row.m_pszMessage;
            // The event list keeps the text with its blanks simplified.
            const QStringList expected = iMode == 2 ? QStringList{strExpected.simplified()} : QStringList();
            EXPECT_EQ(expected, m_watch->Rows()) << row.m_iKind << " mode " << iMode;
            EXPECT_EQ(iMode == 2 ? strExpected : QString(), CNoticeWatch::Shown())
                << row.m_iKind << " mode " << iMode;
        }
    }
    // A client kind asked of a camera has no message: the camera's name and a blank.
    m_watch->Clear();
    EXPECT_FALSE(g_CheckStreamPermission(RIGHT_DEVICE_MANAGEMENT, m_hGate, nullptr, 2));
    EXPECT_EQ("gate ", CNoticeWatch::Shown());
    EXPECT_EQ(QStringList{"gate"}, m_watch->Rows());
}

TEST_F(Privilege, EmptyHandlesAreRefusedSilently)
{
    ASSERT_TRUE(Users().Login("root", "pw"));
    EXPECT_FALSE(g_CheckStreamPermission(RIGHT_PREVIEW, CHandle<CStream>(), nullptr, 2));
    EXPECT_FALSE(g_HasStreamPermission(RIGHT_PREVIEW, CHandle<CStream>()));
    EXPECT_FALSE(g_CheckPreviewPermission(CHandle<CStream>(), nullptr));
    EXPECT_FALSE(g_CheckGroupPreviewPermission(CHandle<CGroup>(), nullptr));
    // A camera deleted meanwhile: its handle is empty now.
    const CHandle<CStream> hGone = m_hYard;
    m_hGroup->RemoveStream(m_hYard);
    ASSERT_TRUE(hGone.IsEmpty());
    ASSERT_TRUE(Users().Login("operator", "pw"));
    EXPECT_FALSE(g_CheckStreamPermission(RIGHT_PREVIEW, hGone, nullptr, 2));
    EXPECT_TRUE(m_watch->Rows().isEmpty());
}

TEST_F(Privilege, ClientChecksTellOnlyOfTheEmapConfiguration)
{
    ASSERT_TRUE(Users().Login("operator", "pw"));
    EXPECT_FALSE(g_CheckPermission(RIGHT_CLOSE_SOFTWARE, nullptr));
    EXPECT_TRUE(m_watch->Rows().isEmpty());
    EXPECT_FALSE(g_CheckPermission(RIGHT_EMAP_CONFIGURATION, nullptr));
    EXPECT_EQ(QStringList{"No Emap config privilege."}, m_watch->Rows());
}

// An operator with a stored row for a kind its level cannot hold is still refused.
TEST_F(Privilege, AStoredRowBeyondTheLevelGrantsNothing)
{
    const int32_t iOperator = Users().GetUserByName("operator")->GetUserData()->LSH;
    ASSERT_TRUE(ExecuteSQL("INSERT INTO TInfo_UserPermission (UserLSH, DeviceLSH, StreamLSH, PermissionType) "
                           "VALUES (?, -1, -1, 300);",
                           {iOperator}));
    ASSERT_TRUE(Users().Login("operator", "pw"));
    EXPECT_FALSE(g_HasPermission(RIGHT_DEVICE_MANAGEMENT));
    EXPECT_FALSE(g_CheckPermission(RIGHT_DEVICE_MANAGEMENT, nullptr));
}

TEST_F(Privilege, PreviewChecksOfACameraAndAGroup)
{
    ASSERT_TRUE(Users().Login("root", "pw"));
    ASSERT_TRUE(Users().GetUserByName("operator")->GrantRight(RIGHT_PREVIEW, Info(m_hGate).LSH));
    ASSERT_TRUE(Users().Login("operator", "pw"));
    EXPECT_TRUE(g_CheckPreviewPermission(m_hGate, nullptr));
    EXPECT_TRUE(m_watch->Rows().isEmpty());
    EXPECT_FALSE(g_CheckPreviewPermission(m_hYard, nullptr));
    EXPECT_EQ(QStringList{"Camera don't have preview privilege."}, m_watch->Rows());

    m_watch->Clear();
    EXPECT_FALSE(g_CheckGroupPreviewPermission(m_hGroup, nullptr));
    EXPECT_EQ(QStringList{"Some camera don't have preview privilege."}, m_watch->Rows());

    m_watch->Clear();
    // The groups change as the super user, the checks run as the operator.
    ASSERT_TRUE(Users().Login("root", "pw"));
    const CHandle<CGroup> hEmpty = Groups()->AddGroup("Empty");
    m_hGroup->RemoveStream(m_hYard);
    ASSERT_TRUE(Users().Login("operator", "pw"));
    EXPECT_TRUE(g_CheckGroupPreviewPermission(hEmpty, nullptr));
    EXPECT_TRUE(g_CheckGroupPreviewPermission(m_hGroup, nullptr));
    EXPECT_TRUE(m_watch->Rows().isEmpty());
}

// Nobody logged in: every check refuses, and the notifying ones say so.
TEST_F(Privilege, NobodyLoggedIn)
{
    Users().Clear();
    ASSERT_FALSE(Users().IsLoggedIn());
    EXPECT_FALSE(g_HasPermission(RIGHT_SEND_EMAIL));
    EXPECT_FALSE(g_HasStreamPermission(RIGHT_PREVIEW, m_hGate));
    EXPECT_FALSE(g_CheckStreamPermission(RIGHT_PREVIEW, m_hGate, nullptr, 2));
    EXPECT_FALSE(g_CheckPreviewPermission(m_hGate, nullptr));
    EXPECT_FALSE(g_CheckPermission(RIGHT_EMAP_CONFIGURATION, nullptr));
    EXPECT_EQ((QStringList{"No Emap config privilege.", "Camera don't have preview privilege.",
                           "gate No preview privilege."}),
              m_watch->Rows());
}

} // namespace

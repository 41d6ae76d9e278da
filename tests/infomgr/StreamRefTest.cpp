// The stream reference registry: counts per stream and module, and the in-use answers by stream,
// group and device that management pages rely on before deleting anything.

#include "DeviceTestFixture.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CStreamRefMgr.h"
#include "RootSignIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vexmira;

// Lays out two groups over two devices so that the three in-use answers can differ: the first
// device has cameras in both groups, and the second device in South alone.
class StreamRefTest : public CDeviceFixture
{
protected:
    CRootSignIn m_root;

    void SetUp() override
    {
        CDeviceFixture::SetUp();
        // Stops the set-up when the sign-in fails, so that the devices and groups below are not
        // added without a user.
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
        m_hDevice = Manager()->AddCompanyDevice("ref device", "192.0.2.50", PORT, "admin", "12345", 3, 3);
        m_hOtherDevice =
            Manager()->AddCompanyDevice("ref device 2", "192.0.2.51", PORT, "admin", "12345", 3, 1);
        ASSERT_FALSE(m_hDevice.IsEmpty());
        ASSERT_FALSE(m_hOtherDevice.IsEmpty());
        std::vector<CHandle<CChannel>> vecChannels;
        // The cameras below use channels 0 to 2 of the first device and channel 0 of the second,
        // so the devices must be added with at least three channels and one.
        m_hDevice->GetChannels(vecChannels);
        std::vector<CHandle<CChannel>> vecOtherChannels;
        m_hOtherDevice->GetChannels(vecOtherChannels);
        m_hGroup = Groups()->AddGroup("North");
        m_hOtherGroup = Groups()->AddGroup("South");
        // North: two cameras of the first device; South: one of each device.
        m_hFirst = m_hGroup->AddStream(vecChannels[0], static_cast<unsigned>(-1));
        // The cast turns -1 into the largest unsigned value, an index past the end of the group.
        // The tests reach the cameras through handles and don't depend on their positions.
        m_hSecond = m_hGroup->AddStream(vecChannels[1], static_cast<unsigned>(-1));
        m_hSouthFirst = m_hOtherGroup->AddStream(vecChannels[2], static_cast<unsigned>(-1));
        m_hSouthOther = m_hOtherGroup->AddStream(vecOtherChannels[0], static_cast<unsigned>(-1));
        ASSERT_FALSE(m_hFirst.IsEmpty() || m_hSecond.IsEmpty() || m_hSouthFirst.IsEmpty() ||
                     m_hSouthOther.IsEmpty());
    }

    static CStreamRefMgr* Registry() { return CSingleton<CStreamRefMgr>::GetInstance(); }
    static CGroupMgr* Groups() { return CSingleton<CGroupMgr>::GetInstance(); }
    // An empty handle gives -1 instead of being dereferenced.
    static int32_t GroupKey(const CHandle<CGroup>& hGroup)
    {
        return hGroup.IsEmpty() ? -1 : hGroup->GetInfo()->LSH;
    }
    // Reads the key from a copy of the camera's record. The handle must still point at a camera,
    // so take the key before removing it.
    static int32_t Key(const CHandle<CStream>& hStream)
    {
        StreamInfo struInfo;
        hStream->GetInfo(struInfo);
        return struInfo.LSH;
    }
    // Builds one line of the registry's dump. Key 7 with "Preview" and 2 gives "Stream LSH: 7,
    // Preview, reference: 2" and a line break, so the text for several entries is made by joining
    // lines.
    static std::string Line(const CHandle<CStream>& hStream, const char* pszModule, int iCount)
    {
        return "Stream LSH: " + std::to_string(Key(hStream)) + ", " + pszModule +
               ", reference: " + std::to_string(iCount) + "\n";
    }

    CHandle<CDevice> m_hDevice;
    CHandle<CDevice> m_hOtherDevice;
    CHandle<CGroup> m_hGroup;
    CHandle<CGroup> m_hOtherGroup;
    CHandle<CStream> m_hFirst;
    CHandle<CStream> m_hSecond;
    CHandle<CStream> m_hSouthFirst;
    CHandle<CStream> m_hSouthOther;
};

TEST_F(StreamRefTest, CountsPerModuleAndForgetsTheLastRelease)
{
    // The keys are kept as plain numbers because the in-use questions are asked by key, before and
    // after the releases.
    const int32_t iDevice = m_hDevice->GetInfo()->LSH;
    const int32_t iGroup = GroupKey(m_hGroup);
    ASSERT_TRUE(Registry()->AddRef(m_hFirst, CStreamRefMgr::MODULE_PREVIEW));
    ASSERT_TRUE(Registry()->AddRef(m_hFirst, CStreamRefMgr::MODULE_PREVIEW));
    // Two references of the same module to the same camera make one entry with a count of 2, not
    // two lines.
    EXPECT_EQ(Line(m_hFirst, "Preview", 2), Registry()->Dump());
    EXPECT_TRUE(Registry()->IsStreamReferenced(Key(m_hFirst)));
    EXPECT_TRUE(Registry()->IsGroupReferenced(iGroup));
    EXPECT_TRUE(Registry()->IsDeviceReferenced(iDevice));
    // The second camera shares group and device with the first, yet it isn't in use itself: a
    // reference counts upwards to the group and device, not sideways to their other cameras.
    EXPECT_FALSE(Registry()->IsStreamReferenced(Key(m_hSecond)));
    EXPECT_FALSE(Registry()->IsGroupReferenced(GroupKey(m_hOtherGroup)));
    EXPECT_FALSE(Registry()->IsDeviceReferenced(m_hOtherDevice->GetInfo()->LSH));

    // A release of a module that holds nothing changes nothing.
    Registry()->Release(Key(m_hFirst), CStreamRefMgr::MODULE_EVENT_SEARCH);
    // The release before this one has the right camera with the wrong module, and this one the
    // right module with the wrong camera. Both parts must match before a count goes down.
    Registry()->Release(Key(m_hSecond), CStreamRefMgr::MODULE_PREVIEW);
    EXPECT_EQ(Line(m_hFirst, "Preview", 2), Registry()->Dump());

    Registry()->Release(Key(m_hFirst), CStreamRefMgr::MODULE_PREVIEW);
    EXPECT_EQ(Line(m_hFirst, "Preview", 1), Registry()->Dump());
    EXPECT_TRUE(Registry()->IsStreamReferenced(Key(m_hFirst)));
    // The count goes from 2 to 1 to 0. At 0 the entry disappears from the dump, and with it the
    // answers for camera, group and device turn false.
    Registry()->Release(Key(m_hFirst), CStreamRefMgr::MODULE_PREVIEW);
    EXPECT_EQ("", Registry()->Dump());
    EXPECT_FALSE(Registry()->IsStreamReferenced(Key(m_hFirst)));
    EXPECT_FALSE(Registry()->IsGroupReferenced(iGroup));
    EXPECT_FALSE(Registry()->IsDeviceReferenced(iDevice));
}

TEST_F(StreamRefTest, EachModuleHoldsItsOwnEntry)
{
    ASSERT_TRUE(Registry()->AddRef(m_hFirst, CStreamRefMgr::MODULE_PREVIEW));
    // This helper takes its reference through other code than the direct calls, and the dump below
    // shows it as the "Other" entry of the same camera.
    ASSERT_TRUE(AddOtherStreamRef(m_hFirst));
    ASSERT_TRUE(Registry()->AddRef(m_hSecond, CStreamRefMgr::MODULE_EVENT_SEARCH));
    // The lines are expected in the order in which the references were taken, which is not the
    // order of the module numbers: "Other" is 2 and stands before "EventSearch", which is 1.
    EXPECT_EQ(Line(m_hFirst, "Preview", 1) + Line(m_hFirst, "Other", 1) + Line(m_hSecond, "EventSearch", 1),
              Registry()->Dump());

    // Giving up the preview leaves the entry of the other module, so the camera stays in use until
    // that one is released too.
    Registry()->Release(Key(m_hFirst), CStreamRefMgr::MODULE_PREVIEW);
    EXPECT_TRUE(Registry()->IsStreamReferenced(Key(m_hFirst)));
    ReleaseOtherStreamRef(Key(m_hFirst));
    EXPECT_FALSE(Registry()->IsStreamReferenced(Key(m_hFirst)));
    EXPECT_TRUE(Registry()->IsGroupReferenced(GroupKey(m_hGroup)))
        << "the second camera still holds the group";
    Registry()->Release(Key(m_hSecond), CStreamRefMgr::MODULE_EVENT_SEARCH);
    EXPECT_FALSE(Registry()->IsGroupReferenced(GroupKey(m_hGroup)));
}

TEST_F(StreamRefTest, GoneStreamsTakeNoReference)
{
    EXPECT_FALSE(Registry()->AddRef(CHandle<CStream>(), CStreamRefMgr::MODULE_PREVIEW));
    // The copy is made before the removal to show that a handle follows its camera: it turns empty
    // although the removal was called with a different handle.
    CHandle<CStream> hRemoved = m_hSecond;
    m_hGroup->RemoveStream(m_hSecond);
    ASSERT_TRUE(hRemoved.IsEmpty());
    // The helper has to pass on the refusal for a removed camera just as the direct call does for
    // a handle that was never set.
    EXPECT_FALSE(AddOtherStreamRef(hRemoved));
    EXPECT_EQ("", Registry()->Dump());
    EXPECT_FALSE(Registry()->IsGroupReferenced(GroupKey(m_hGroup)));
}

TEST_F(StreamRefTest, ForgettingAGroupKeepsWhatOtherGroupsHold)
{
    // Device keys are read up front, as the checks after forgetting a group ask by number.
    const int32_t iDevice = m_hDevice->GetInfo()->LSH;
    const int32_t iOtherDevice = m_hOtherDevice->GetInfo()->LSH;
    ASSERT_TRUE(Registry()->AddRef(m_hFirst, CStreamRefMgr::MODULE_PREVIEW));
    ASSERT_TRUE(Registry()->AddRef(m_hSouthFirst, CStreamRefMgr::MODULE_PREVIEW));
    ASSERT_TRUE(Registry()->AddRef(m_hSouthOther, CStreamRefMgr::MODULE_OTHER));

    // Drops both South entries at once, whatever their module, and leaves North's. The first
    // device stays in use through its North camera.
    Registry()->ForgetGroup(GroupKey(m_hOtherGroup));
    EXPECT_EQ(Line(m_hFirst, "Preview", 1), Registry()->Dump());
    EXPECT_FALSE(Registry()->IsGroupReferenced(GroupKey(m_hOtherGroup)));
    EXPECT_FALSE(Registry()->IsDeviceReferenced(iOtherDevice))
        << "its only camera in use was in the forgotten group";
    EXPECT_TRUE(Registry()->IsDeviceReferenced(iDevice));
    // A later release of a forgotten entry finds nothing.
    Registry()->Release(Key(m_hSouthFirst), CStreamRefMgr::MODULE_PREVIEW);
    EXPECT_EQ(Line(m_hFirst, "Preview", 1), Registry()->Dump());

    // With North forgotten as well nothing refers to the first device any more, so its answer
    // turns false without a single release.
    Registry()->ForgetGroup(GroupKey(m_hGroup));
    EXPECT_EQ("", Registry()->Dump());
    EXPECT_FALSE(Registry()->IsDeviceReferenced(iDevice));
}

TEST(StreamRefModuleName, NamesTheModules)
{
    // The values 3 and -1 lie just outside the modules 0 to 2 on either side and must give the
    // fallback text, not read past a table of names.
    const std::pair<int, const char*> cases[] = {
        {0, "Preview"}, {1, "EventSearch"}, {2, "Other"}, {3, "Unknow"}, {-1, "Unknow"}};
    for (const auto& [iModule, pszName] : cases)
    {
        EXPECT_EQ(pszName, CStreamRefMgr::ModuleName(iModule)) << iModule;
    }
}

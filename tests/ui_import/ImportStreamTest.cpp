// Import Select and Import All of the import page: where the cameras go, what a full group refuses,
// channels found in the group (left as they are), the cycling question and the notices.
#include "ImportTestFixture.h"

#include <QSignalSpy>

namespace
{

// Checks how channels are imported into groups: the position they take, the limit of 64 cameras,
// channels already present, the question for a cycling group and the right needed. Every test
// starts with the logged-in device "Gate", whose online channels are picked by index, and with a
// page built on the shared models. Channels go in through ImportChannels or ImportAll, and the
// outcome is read from the group's stream list and the last notice. Groups are prefilled directly,
// without the page, so that its own effects can be told apart.
class ImportStreamTest : public CImportFixture
{
protected:
    void SetUp() override
    {
        CImportFixture::SetUp();
        m_hGate = Register("Gate", "192.0.2.11");
        m_vecGate = Online(m_hGate);
        // The tests use indexes up to 6, so fewer channels would read past the vector. A failure
        // here skips the test body, while TearDown still runs and resets an empty pointer without
        // harm.
        ASSERT_EQ(m_vecGate.size(), 7u);
        m_pPage = std::make_unique<CImportStream>();
    }

    void TearDown() override
    {
        // The page is destroyed before the base class tears down the shared state it was built on.
        m_pPage.reset();
        CImportFixture::TearDown();
    }

    // Picks channels by their place in m_vecGate and keeps the order given, which the tests on
    // picking order rely on. Indexes are not checked and must lie within 0 to 6.
    ChannelList Gate(std::initializer_list<int> lstIndexes) const
    {
        ChannelList vecChannels;
        for (const int i : lstIndexes)
            vecChannels.push_back(m_vecGate[static_cast<size_t>(i)]);
        return vecChannels;
    }

    // Imports with the group's row as the current one and an empty selection list, the simplest
    // valid target.
    void Import(const GroupHandle& hGroup, const ChannelList& vecChannels)
    {
        m_pPage->ImportChannels(GroupRow(hGroup), {}, vecChannels);
    }

    DeviceHandle m_hGate;
    ChannelList m_vecGate;
    std::unique_ptr<CImportStream> m_pPage;
};

TEST_F(ImportStreamTest, ImportSelectRefusesWithoutATarget)
{
    const GroupHandle hFirst = MakeGroup("First");
    const GroupHandle hSecond = MakeGroup("Second");
    struct Case
    {
        const char* pszCase;
        QModelIndex current;
        QModelIndexList lstSelected;
        ChannelList vecChannels;
        const char* pszNotice;
    };
    // Each case breaks one condition and keeps the others valid, so that the notice can come from
    // that check alone.
    const Case cases[] = {
        {"no current row", QModelIndex(), {}, Gate({0}), "Please select a group."},
        {"two groups selected",
         GroupRow(hFirst),
         {GroupRow(hFirst), GroupRow(hSecond)},
         Gate({0}),
         "Please select a single group."},
        {"no channel picked", GroupRow(hFirst), {GroupRow(hFirst)}, {}, "Please select camera."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        m_pPage->ImportChannels(c.current, c.lstSelected, c.vecChannels);
        EXPECT_EQ(Notices()->LastNotice(), c.pszNotice);
        // The sum over both groups shows that a refused import put nothing into either of them.
        EXPECT_EQ(hFirst->GetStreamCount() + hSecond->GetStreamCount(), 0);
    }
}

TEST_F(ImportStreamTest, ImportSelectAppendsToAGroupAndFollowsAChosenCamera)
{
    const GroupHandle hGroup = MakeGroup("Gate group");
    Fill(hGroup, Gate({0, 1, 2}));
    // On the camera at position 1: the picked ones follow it in picking order.
    m_pPage->ImportChannels(CameraRow(hGroup, 1), {}, Gate({5, 3}));
    EXPECT_EQ(Notices()->LastNotice(), "Import succeed!");
    // From 0, 1, 2 with position 1 current, channels 5 and 3 go in directly after 1, and the old
    // camera 2 moves to the end.
    EXPECT_EQ(CameraChannels(hGroup), Keys(Gate({0, 1, 5, 3, 2})));
    // On the group row: appended.
    Import(hGroup, Gate({4}));
    EXPECT_EQ(CameraChannels(hGroup), Keys(Gate({0, 1, 5, 3, 2, 4})));
    // One row per imported camera: two from the first import and one from the second. The three
    // cameras put in by Fill do not count.
    EXPECT_EQ(LoggedRows(103, "Import Camera"), 3);
    // A new camera is named after its device and channel, joined by an underscore. Position 5
    // holds channel 4, the one appended last.
    EXPECT_EQ(CameraName(hGroup->GetStreamAt(5)), "Gate_" + std::string(m_vecGate[4]->GetInfo()->Name));
}

TEST_F(ImportStreamTest, ChannelsInTheGroupAlreadyKeepTheirCameraAndName)
{
    const GroupHandle hGroup = MakeGroup("Gate group");
    Fill(hGroup, Gate({0, 1}));
    // The handle is kept across the imports, so the later name checks look at the original camera.
    const StreamHandle hFirst = hGroup->GetStreamAt(0);
    ASSERT_TRUE(hFirst->SetName("Front door"));
    Import(hGroup, Gate({0, 1}));
    EXPECT_EQ(Notices()->LastNotice(), "The selected channel(s) are already existed in the group.");
    EXPECT_EQ(hGroup->GetStreamCount(), 2);
    EXPECT_EQ(CameraName(hFirst), "Front door");
    // Mixed with a new one it is a plain success.
    Import(hGroup, Gate({0, 2}));
    EXPECT_EQ(Notices()->LastNotice(), "Import succeed!");
    EXPECT_EQ(CameraName(hFirst), "Front door");
    // Two cameras plus the new channel 2 make three; channel 0 is not added a second time.
    EXPECT_EQ(hGroup->GetStreamCount(), 3);
}

TEST_F(ImportStreamTest, AFullGroupListsWhatItCouldNotTake)
{
    // 63 cameras from 11 more devices: the group takes one more.
    const GroupHandle hGroup = MakeGroup("Big");
    for (int i = 0; hGroup->GetStreamCount() < 63; ++i)
    {
        const DeviceHandle hDevice = Register("D" + std::to_string(i), "192.0.2." + std::to_string(20 + i));
        for (const auto& hChannel : Online(hDevice))
        {
            // Checked again for each channel, because the last device may have more channels than
            // there is room for.
            if (hGroup->GetStreamCount() < 63)
                Fill(hGroup, {hChannel});
        }
    }
    const std::string strPrefix = "Gate: ";
    Import(hGroup, Gate({0, 1, 2}));
    // Channel 0 takes the last place, so the import succeeds in part and the notice names only
    // channels 1 and 2.
    EXPECT_EQ(hGroup->GetStreamCount(), 64);
    EXPECT_EQ(Notices()->LastNotice().toStdString(),
              "Import failed! This group has maximum cameras. The failed channel(s) are:\n" + strPrefix +
                  m_vecGate[1]->GetInfo()->Name + "\n" + strPrefix + m_vecGate[2]->GetInfo()->Name);
    // A channel the full group holds is not listed.
    Import(hGroup, Gate({0, 3}));
    EXPECT_EQ(Notices()->LastNotice().toStdString(),
              "Import failed! This group has maximum cameras. The failed channel(s) are:\n" + strPrefix +
                  m_vecGate[3]->GetInfo()->Name);
}

TEST_F(ImportStreamTest, OneChannelImportedMovesThePictureSelectionOn)
{
    const GroupHandle hGroup = MakeGroup("Gate group");
    // The spy has to be connected before the first import, since it records only signals sent
    // after that.
    QSignalSpy spyNext(m_pPage.get(), &CImportStream::SignalImportOneSucceed);
    struct Case
    {
        const char* pszCase;
        ChannelList vecChannels;
        int iSignals;
    };
    // The cases build on one group: channel 0 is already there in the second one and still
    // signals. What counts is that a single channel was picked, not that a camera was added.
    const Case cases[] = {
        {"one new channel", Gate({0}), 1},
        {"the same channel again", Gate({0}), 1},
        {"two channels", Gate({1, 2}), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        spyNext.clear();
        Import(hGroup, c.vecChannels);
        EXPECT_EQ(spyNext.count(), c.iSignals);
    }
}

TEST_F(ImportStreamTest, ACyclingGroupAsksOncePerImport)
{
    const GroupHandle hGroup = MakeGroup("Gate group");
    // Marks the group as cycling in the process-wide work state, which the fixture clears in
    // TearDown.
    Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->AddGroupCycle(hGroup->GetInfo()->LSH, {1});
    {
        CQuestionAnswerer answerer;
        Import(hGroup, Gate({0, 1, 2}));
        // One question covers all three new channels; asking per channel would give three entries.
        EXPECT_EQ(answerer.Asked(),
                  QStringList{"Some camera under this group is being previewed. Are you sure to stop?"});
        EXPECT_EQ(hGroup->GetStreamCount(), 3);
        EXPECT_EQ(Notices()->LastNotice(), "Import succeed!");
    }
    {
        // Cancel ends the import without a summary; nothing is asked for channels already there.
        CQuestionAnswerer answerer(0);
        // The last notice is remembered because a cancelled import must leave it untouched.
        const QString strBefore = Notices()->LastNotice();
        Import(hGroup, Gate({0, 3, 4}));
        EXPECT_EQ(answerer.Asked().size(), 1);
        EXPECT_EQ(hGroup->GetStreamCount(), 3);
        EXPECT_EQ(Notices()->LastNotice(), strBefore);
    }
    {
        CQuestionAnswerer answerer;
        m_pPage->ImportAll(GroupRow(hGroup), {});
        // ImportAll has its own wording. That it asks again shows that agreeing to the earlier
        // question did not end the group's cycling mark.
        EXPECT_EQ(answerer.Asked(), QStringList{"This Group is cycle previewing. Are you sure to stop?"});
        // The three cameras present plus Gate's other four make seven.
        EXPECT_EQ(hGroup->GetStreamCount(), 7);
    }
}

TEST_F(ImportStreamTest, ImportAllTakesTheChosenDeviceOrEveryDevice)
{
    const DeviceHandle hYard = Register("Yard", "192.0.2.12");
    const GroupHandle hGroup = MakeGroup("All");
    auto* pCombo = m_pPage->findChild<QComboBox*>("m_pComboBoxDevice");
    ASSERT_NE(pCombo, nullptr);
    // "All", Gate and Yard. Yard was registered after the page was built, so the list follows the
    // device model.
    ASSERT_EQ(pCombo->count(), 3);
    // Index 2 is Yard, which limits the next ImportAll to that device.
    pCombo->setCurrentIndex(2);
    // From a camera row the group is its parent's; the cameras are appended.
    Fill(hGroup, Gate({0}));
    m_pPage->ImportAll(CameraRow(hGroup, 0), {});
    ChannelList vecExpected = Gate({0});
    for (const auto& hChannel : Online(hYard))
        vecExpected.push_back(hChannel);
    EXPECT_EQ(CameraChannels(hGroup), Keys(vecExpected));
    EXPECT_EQ(Notices()->LastNotice(), "Import succeed!");
    // Index 0 is "All". The group holds Gate's channel 0 and Yard's seven, so the six missing Gate
    // channels bring it to 14.
    pCombo->setCurrentIndex(0);
    m_pPage->ImportAll(GroupRow(hGroup), {});
    EXPECT_EQ(hGroup->GetStreamCount(), 14);
    m_pPage->ImportAll(GroupRow(hGroup), {});
    EXPECT_EQ(Notices()->LastNotice(), "The selected channel(s) are already existed in the group.");
}

TEST_F(ImportStreamTest, ImportAllIntoAGroupThatFillsListsTheRestOfEveryDevice)
{
    const DeviceHandle hYard = Register("Yard", "192.0.2.12");
    const GroupHandle hGroup = MakeGroup("Big");
    // Stops at 60 to leave four free places, fewer than Gate alone needs.
    for (int i = 0; hGroup->GetStreamCount() < 60; ++i)
    {
        const DeviceHandle hDevice = Register("D" + std::to_string(i), "192.0.2." + std::to_string(20 + i));
        for (const auto& hChannel : Online(hDevice))
        {
            if (hGroup->GetStreamCount() < 60)
                Fill(hGroup, {hChannel});
        }
    }
    // The device order is Gate, Yard, then the fillers; four of Gate's seven go in.
    m_pPage->ImportAll(GroupRow(hGroup), {});
    EXPECT_EQ(hGroup->GetStreamCount(), 64);
    const QStringList lstLines = Notices()->LastNotice().split('\n');
    // Keeps first() below from being called on an empty list.
    ASSERT_FALSE(lstLines.isEmpty());
    EXPECT_EQ(lstLines.first(), "Import failed! This group has maximum cameras. The failed channel(s) are:");
    QStringList lstExpected{lstLines.first()};
    // Gate's channels 0 to 3 took the four places, which leaves 4, 5 and 6 to be listed.
    for (const auto& hChannel : Gate({4, 5, 6}))
        lstExpected << QString("Gate: ") + hChannel->GetInfo()->Name;
    for (const auto& hChannel : Online(hYard))
        lstExpected << QString("Yard: ") + hChannel->GetInfo()->Name;
    // The fillers' channels not in the group (the last one's spare channels).
    std::vector<DeviceHandle> vecAll;
    Manager()->GetAllDevices(vecAll);
    // Starts at 2 because Gate and Yard, registered first, were handled above.
    for (size_t i = 2; i < vecAll.size(); ++i)
    {
        for (const auto& hChannel : Online(vecAll[i]))
        {
            // Only channels without a camera in the group belong in the notice, so the fillers'
            // imported ones are left out.
            if (hGroup->FindStreamByChannelLSH(hChannel->GetInfo()->LSH).IsEmpty())
                lstExpected << QString::fromStdString(vecAll[i]->GetInfo()->Name) + ": " +
                                   hChannel->GetInfo()->Name;
        }
    }
    // Compares the whole list, so the order of devices and of channels within them counts too.
    EXPECT_EQ(lstLines, lstExpected);
}

TEST_F(ImportStreamTest, ImportingNeedsTheGroupRight)
{
    const GroupHandle hGroup = MakeGroup("Gate group");
    SignInOperator();
    // The page was built in SetUp under the earlier user, so its buttons have to be brought up to
    // date with the operator's rights.
    m_pPage->UpdateRight();
    for (const char* pszButton : {"m_pImportSelectBtn", "m_pImportAllBtn"})
        EXPECT_FALSE(m_pPage->findChild<QPushButton*>(pszButton)->isEnabled()) << pszButton;
    // Called directly, past the disabled buttons, to show that the operation checks the right
    // itself.
    Import(hGroup, Gate({0}));
    EXPECT_EQ(Notices()->LastNotice(), "No add group privilege.");
    m_pPage->ImportAll(GroupRow(hGroup), {});
    EXPECT_EQ(Notices()->LastNotice(), "No add group privilege.");
    // The module refuses as well.
    EXPECT_TRUE(hGroup->AddStream(m_vecGate[0], static_cast<unsigned>(-1)).IsEmpty());
    // Neither the two page operations nor the direct AddStream may have left a camera behind.
    EXPECT_EQ(hGroup->GetStreamCount(), 0);
}

} // namespace

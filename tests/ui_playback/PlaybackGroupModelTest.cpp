// The playback page's camera tree: at most sixteen ticks, never a zero channel, clicks and Shift-clicks
// on the view, cameras added later, and the one shared model under its registry key.
#include "Playback/CPlaybackGroupModel.h"
#include "Playback/CPlaybackGroupView.h"
#include "World16Support.h"
#include "support/TimeLimitTestSupport.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

// Puts a live camera tree model through its tick rules: first by writing check states to the
// model, then by mouse releases on a view, then with a camera added while the model is alive. The
// set-up raises the world's streams to twenty so that the limit of sixteen can be crossed. The
// tests reach a camera's row through its stream handle, and read ticks back from the model rather
// than trusting the write. A model tester in fatal mode watches the model throughout, so an
// inconsistent row change aborts the run where it happens.
class PlaybackGroupModelTest : public CWorld16Fixture
{
protected:
    void SetUp() override
    {
        // A fatal assertion in a called function only leaves that function, so the wrapper is what
        // keeps this set-up from going on with a half-built world.
        ASSERT_NO_FATAL_FAILURE(CWorld16Fixture::SetUp());
        // Four more cameras of a device that needs no login: twenty that can be ticked.
        for (const auto& hChannel : ChannelsOf(AddHandDevice("extra", 4)))
            m_vecStreams.push_back(m_hGroup->AddStream(hChannel, APPEND));
        ASSERT_EQ(m_vecStreams.size(), 20u);
        m_pModel = std::make_unique<CPlaybackGroupModel>();
        m_pTester = std::make_unique<QAbstractItemModelTester>(
            m_pModel.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        ASSERT_EQ(m_pModel->rowCount(), 1);
    }
    void TearDown() override
    {
        // The tester holds a plain pointer to the model, so it goes first. The model goes before
        // the base class takes down the world whose streams it shows.
        m_pTester.reset();
        m_pModel.reset();
        CWorld16Fixture::TearDown();
    }

    // Looked up on each call, because a plain QModelIndex may no longer be used once rows have
    // changed.
    QModelIndex Row(const CHandle<CStream>& hStream) const { return m_pModel->IndexOfStream(hStream); }
    // An unknown stream gives an invalid index, whose data converts to 0, the same number as
    // Qt::Unchecked. Check that the row exists before reading "unticked" as a result.
    int State(const CHandle<CStream>& hStream) const { return Row(hStream).data(Qt::CheckStateRole).toInt(); }
    // The result of setData is dropped, so a refused tick shows only through State.
    void Tick(const CHandle<CStream>& hStream, Qt::CheckState state = Qt::Checked)
    {
        m_pModel->setData(Row(hStream), state, Qt::CheckStateRole);
    }

    std::unique_ptr<CPlaybackGroupModel> m_pModel;
    std::unique_ptr<QAbstractItemModelTester> m_pTester;
};

} // namespace

TEST_F(PlaybackGroupModelTest, SixteenTicksAtMostAndNeverAZeroChannel)
{
    const QModelIndex group = m_pModel->index(0, 0);
    EXPECT_FALSE(group.data(Qt::CheckStateRole).isValid()) << "group rows carry no tick";
    for (const auto& hStream : m_vecStreams)
    {
        EXPECT_EQ(State(hStream), Qt::Unchecked);
        // The item carries a check state without being checkable, so Qt's own delegate does not
        // toggle it and ticks have to come through setData.
        EXPECT_FALSE(m_pModel->itemFromIndex(Row(hStream))->isCheckable());
    }
    for (int i = 0; i < 16; ++i)
        Tick(m_vecStreams[static_cast<size_t>(i)]);
    Tick(m_vecStreams[16]);
    EXPECT_EQ(State(m_vecStreams[16]), Qt::Unchecked) << "a 17th tick is refused";
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(State(m_vecStreams[static_cast<size_t>(i)]), Qt::Checked) << i;
    EXPECT_EQ(m_pModel->GetCheckedStreams().size(), 16u);

    // Unticking one camera leaves fifteen, so the refusal of the zero channel cannot come from the
    // limit. Camera 16 then takes the free place as the sixteenth tick.
    Tick(m_vecStreams[0], Qt::Unchecked);
    Tick(m_hZeroStream);
    EXPECT_EQ(State(m_hZeroStream), Qt::Unchecked) << "a zero channel is refused below the limit too";
    Tick(m_vecStreams[16]);
    EXPECT_EQ(State(m_vecStreams[16]), Qt::Checked);
}

TEST_F(PlaybackGroupModelTest, ClicksAndShiftClicksOnTheView)
{
    CPlaybackGroupView view;
    view.SetMultiSelection(true);
    view.setModel(m_pModel.get());
    view.resize(320, 900);
    // A row under a collapsed parent has an empty visualRect, and the clicks below would miss it.
    view.expandAll();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Only the release is sent. A press would let the item view change the selection that the
    // Shift cases prepare. The rectangle is in viewport coordinates, hence the viewport as target.
    const auto click = [&](const QModelIndex& index, Qt::KeyboardModifiers mods)
    {
        const QRect rect = view.visualRect(index);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, mods,
                            QPoint(rect.left() + 40, rect.center().y()));
    };

    // A plain click toggles; with Alt nothing; with Control it toggles; a group row stays unmarked.
    click(Row(m_vecStreams[3]), Qt::NoModifier);
    EXPECT_EQ(State(m_vecStreams[3]), Qt::Checked);
    click(Row(m_vecStreams[3]), Qt::AltModifier);
    EXPECT_EQ(State(m_vecStreams[3]), Qt::Checked);
    click(Row(m_vecStreams[3]), Qt::ControlModifier);
    EXPECT_EQ(State(m_vecStreams[3]), Qt::Unchecked);
    click(m_pModel->index(0, 0), Qt::NoModifier);
    EXPECT_FALSE(m_pModel->index(0, 0).data(Qt::CheckStateRole).isValid());
    click(Row(m_hZeroStream), Qt::NoModifier);
    EXPECT_EQ(State(m_hZeroStream), Qt::Unchecked);

    // Shift with twenty unticked cameras selected: the first sixteen of the selection are ticked.
    QItemSelectionModel* pSelection = view.selectionModel();
    pSelection->clearSelection();
    for (const auto& hStream : m_vecStreams)
        pSelection->select(Row(hStream), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    click(Row(m_vecStreams[0]), Qt::ShiftModifier);
    for (size_t i = 0; i < m_vecStreams.size(); ++i)
        EXPECT_EQ(State(m_vecStreams[i]), i < 16 ? Qt::Checked : Qt::Unchecked) << i;

    // Shift when every selected camera is ticked unticks them all.
    pSelection->clearSelection();
    for (size_t i = 0; i < 16; ++i)
        pSelection->select(Row(m_vecStreams[i]), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    click(Row(m_vecStreams[0]), Qt::ShiftModifier);
    EXPECT_TRUE(m_pModel->GetCheckedStreams().empty());
}

TEST_F(PlaybackGroupModelTest, ACameraAddedLaterIsUntickedAndTheModelIsSharedOnce)
{
    for (int i = 0; i < 16; ++i)
        Tick(m_vecStreams[static_cast<size_t>(i)]);
    const CHandle<CStream> hLater =
        m_hGroup->AddStream(ChannelsOf(AddHandDevice("later", 1)).front(), APPEND);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Row(hLater).isValid(); }, TimeLimit(5000)));
    EXPECT_EQ(State(hLater), Qt::Unchecked);
    // The sixteen ticks from the start still stand, so this would be the seventeenth.
    Tick(hLater);
    EXPECT_EQ(State(hLater), Qt::Unchecked);

    CModelMgr* pModels = CSingleton<CModelMgr>::GetInstance();
    pModels->Rebuild();
    // The key is empty after the rebuild. The first Shared() call fills it and the second returns
    // the same object.
    EXPECT_EQ(pModels->GetModel(CPlaybackGroupModel::kModelKey), nullptr);
    CPlaybackGroupModel* pShared = CPlaybackGroupModel::Shared();
    ASSERT_NE(pShared, nullptr);
    EXPECT_EQ(CPlaybackGroupModel::Shared(), pShared);
    EXPECT_EQ(pModels->GetModel(CPlaybackGroupModel::kModelKey), pShared);
    EXPECT_TRUE(pShared->IndexOfStream(hLater).isValid());
    pModels->Release();
}

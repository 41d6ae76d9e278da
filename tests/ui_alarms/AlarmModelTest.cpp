// The alarm table: numbering, pairing of end rows with their start rows, the 1000-row limit, the cells
// of each alarm class, the sound of each row and one insertion per burst.
#include "AlarmUiFixture.h"

#include "Alarm/Core/AlarmInfoClasses.h"
#include "InfoMgr/CSystemParam.h"
#include "Pages/Panel/CAlarmModel.h"
#include "Public/CSoundPlayer.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"
#include "support/TimeLimitTestSupport.h"

#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Vexmira;

namespace
{

// Feeds alarms into the table model and reads the resulting rows back through its indexes and
// roles. Alarms are handed over with OnAlarm or OnAlarmEnd, and their rows appear later, once this
// thread handles events; Start and End therefore wait on the BuiltRows counter before a test looks
// at a cell. New rows go in at the top, so row 0 is the latest one. The fixture builds a fresh
// model for each test, which makes numbering begin at 1. The later tests watch the model's signals
// and put proxy models on top of it to check how rows are announced.
class AlarmModel : public CAlarmUiFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CAlarmUiFixture::SetUp());
        m_pModel = std::make_unique<CAlarmModel>();
        AttachModelTester(m_pModel.get());
    }
    void TearDown() override
    {
        // The sound test's player holds a reference to a list local to that test, which is gone by
        // now, so the function is dropped before the model is destroyed.
        CSoundPlayer::SetPlayer({});
        m_pModel.reset();
        CAlarmUiFixture::TearDown();
    }

    // The number picks the channel and ends the source text: Motion(3) is an alarm on the third
    // channel with the text "DVR C3".
    AlarmInfoPtr Motion(int no) const
    {
        return MakeAlarmInfo<CMotionDetectionAlarmInfo>(0, DVRLSH(), ChannelLSH(no),
                                                        "DVR C" + std::to_string(no));
    }
    // Puts the alarms through as the centre would and waits for their rows.
    void Start(const std::vector<AlarmInfoPtr>& alarms)
    {
        // BuiltRows counts rows ever built, not rows kept: with a full table of 1000, one more
        // alarm waits for 1001 while rowCount stays at 1000. The target is taken before the
        // handover so that no row built meanwhile is missed. The model gets raw pointers, and the
        // vector keeps the alarms alive until the wait is over.
        const qint64 i64Built = m_pModel->BuiltRows() + static_cast<qint64>(alarms.size());
        for (const AlarmInfoPtr& pAlarm : alarms)
            m_pModel->OnAlarm(pAlarm.get());
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_pModel->BuiltRows() == i64Built; }, TimeLimit(5000)));
    }
    void End(const AlarmInfoPtr& pAlarm)
    {
        // An end adds a row of its own instead of changing the start row, so the counter rises by
        // one here too.
        const qint64 i64Built = m_pModel->BuiltRows() + 1;
        m_pModel->OnAlarmEnd(pAlarm.get());
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_pModel->BuiltRows() == i64Built; }, TimeLimit(5000)));
    }
    // A cell without a value also reads as an empty string here; use Data where the difference
    // matters.
    QString Cell(int iRow, int iColumn) const { return m_pModel->index(iRow, iColumn).data().toString(); }
    QVariant Data(int iRow, int iColumn, int iRole) const
    {
        return m_pModel->index(iRow, iColumn).data(iRole);
    }

    std::unique_ptr<CAlarmModel> m_pModel;
};

TEST_F(AlarmModel, TheThousandAndFirstAlarmPushesOutTheOldestRow)
{
    std::vector<AlarmInfoPtr> alarms;
    // Fills the table exactly to its limit, with the channels going round 1, 2, 3, 4.
    for (int i = 0; i < CAlarmModel::MaxRows; ++i)
        alarms.push_back(Motion(1 + i % 4));
    Start(alarms);
    ASSERT_EQ(m_pModel->rowCount(), CAlarmModel::MaxRows);
    EXPECT_EQ(Cell(0, CAlarmModel::ColumnId), "1000");
    EXPECT_EQ(Cell(CAlarmModel::MaxRows - 1, CAlarmModel::ColumnId), "1");
    Start({Motion(2)});
    EXPECT_EQ(m_pModel->rowCount(), CAlarmModel::MaxRows);
    // Numbers go on past the limit: 1001 comes in at the top, 1 drops out at the bottom and 2
    // becomes the last row.
    EXPECT_EQ(Cell(0, CAlarmModel::ColumnId), "1001");
    EXPECT_EQ(Cell(CAlarmModel::MaxRows - 1, CAlarmModel::ColumnId), "2");
}

TEST_F(AlarmModel, AnEndRowTakesTheNumberAndNotationOfItsStartRowAndClearRestartsAtOne)
{
    std::vector<AlarmInfoPtr> alarms;
    // These take the numbers 1 to 6, so the alarm that is ended later has a number other than 1
    // and a pairing by position would show.
    for (int i = 0; i < 6; ++i)
        alarms.push_back(Motion(2));
    Start(alarms);
    const AlarmInfoPtr pSeventh = Motion(1);
    Start({pSeventh});
    ASSERT_EQ(Cell(0, CAlarmModel::ColumnId), "7");
    // Written before the end arrives, because the end row copies the notation its start row has at
    // that time.
    ASSERT_TRUE(m_pModel->setData(m_pModel->index(0, CAlarmModel::ColumnNotation), "checked at the door"));

    End(pSeventh);
    EXPECT_EQ(Cell(0, CAlarmModel::ColumnId), "7");
    // The sort key of an end row is its number plus 1000, here 7 + 1000, which keeps it apart from
    // the number shown in the cell.
    EXPECT_EQ(Data(0, CAlarmModel::ColumnId, VxRole::SortKeyRole).toInt(), 1007);
    EXPECT_TRUE(Cell(0, CAlarmModel::ColumnContent).endsWith(" Stop"));
    EXPECT_EQ(Cell(0, CAlarmModel::ColumnNotation), "checked at the door");
    EXPECT_FALSE(Data(0, CAlarmModel::ColumnPreview, VxRole::AlarmStartRole).toBool());
    EXPECT_FALSE(Data(0, CAlarmModel::ColumnEmail, VxRole::ButtonRole).toBool());
    // The end row used no number of its own, so the next start gets 8 and not 9.
    Start({Motion(3)});
    EXPECT_EQ(Cell(0, CAlarmModel::ColumnId), "8");

    m_pModel->Clear();
    EXPECT_EQ(m_pModel->rowCount(), 0);
    // The start row went with the clear: the end row is numbered anew.
    End(pSeventh);
    EXPECT_EQ(Cell(0, CAlarmModel::ColumnId), "1");
    EXPECT_EQ(Data(0, CAlarmModel::ColumnId, VxRole::SortKeyRole).toInt(), 1001);
    EXPECT_EQ(Cell(0, CAlarmModel::ColumnNotation), "");
}

TEST_F(AlarmModel, CellsOfEachAlarmClass)
{
    // 2100-01-01: beyond what 32 bits of seconds hold.
    const int64_t i64Late = 4102444800;
    struct Case
    {
        const char* pszName;
        AlarmInfoPtr pAlarm;
        const char* pszSource;
        const char* pszFilter;
        bool bPreview;
        bool bPicture;
    };
    // The order matters: the cases get the numbers 1 to 5 and the checks after the loop rely on
    // them. A channel or picture of -1 means there is none, and the markup in "<b>wall</b>" must
    // reach the detail cell unchanged.
    const Case cases[] = {
        {"motion", Motion(1), "DVR", "Filter003", true, false},
        {"sensor without a channel", MakeAlarmInfo<CSemaphoreAlarmInfo>(0, DVRLSH(), -1, "DVR input 1"),
         "DVR", "Filter000", false, false},
        {"disk full of an NVR", MakeAlarmInfo<CHDDFullAlarmInfo>(1, 7, "NVR one"), "NVR", "Filter001", false,
         false},
        {"rule alarm without picture",
         MakeAlarmInfo<CVCALoiterAlarmInfo>(2, 9, ChannelLSH(2), "<b>wall</b>", i64Late, -1), "Decoder",
         "Filter905", true, false},
        {"rule alarm with picture",
         MakeAlarmInfo<CVCAIntrusionAlarmInfo>(0, DVRLSH(), ChannelLSH(3), "DVR C3", i64Late, 12), "DVR",
         "Filter904", true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // A new spy for each case, so its count covers this one alarm.
        QSignalSpy updates(m_pModel.get(), &CAlarmModel::SignalUpdateAlarm);
        Start({c.pAlarm});
        EXPECT_EQ(Cell(0, CAlarmModel::ColumnSource), c.pszSource);
        EXPECT_EQ(Cell(0, CAlarmModel::ColumnDetail), QString::fromStdString(c.pAlarm->GetSourceText()));
        EXPECT_EQ(Cell(0, CAlarmModel::ColumnContent), LocalToQString(c.pAlarm->GetTypeName()) + " Start");
        EXPECT_EQ(Data(0, CAlarmModel::ColumnContent, CAlarmModel::FilterKeyRole).toString(), c.pszFilter);
        EXPECT_EQ(Data(0, CAlarmModel::ColumnPreview, VxRole::ButtonRole).toBool(), c.bPreview);
        EXPECT_EQ(Data(0, CAlarmModel::ColumnPicture, VxRole::ButtonRole).toBool(), c.bPicture);
        EXPECT_EQ(Data(0, CAlarmModel::ColumnPreview, VxRole::AlarmTimeRole).toLongLong(),
                  c.pAlarm->GetTime());
        // Compared as unsigned, so the channel value -1 of the sensor case is expected as
        // 0xFFFFFFFF.
        EXPECT_EQ(Data(0, CAlarmModel::ColumnPreview, VxRole::ChannelKeyRole).toUInt(),
                  static_cast<uint32_t>(c.pAlarm->GetChannelLSH()));
        // An alarm without a channel must not raise the update signal.
        EXPECT_EQ(updates.count(), c.pAlarm->GetChannelLSH() != -1 ? 1 : 0);
        EXPECT_EQ(Data(0, CAlarmModel::ColumnNotation, VxRole::MaxLengthRole).toInt(), 64);
        EXPECT_TRUE(m_pModel->flags(m_pModel->index(0, CAlarmModel::ColumnNotation)) & Qt::ItemIsEditable);
        EXPECT_FALSE(m_pModel->flags(m_pModel->index(0, CAlarmModel::ColumnDetail)) & Qt::ItemIsEditable);
        // Asks for the raw value, since Cell could not tell a missing one from an empty text.
        EXPECT_EQ(Data(0, CAlarmModel::ColumnTvWall, Qt::DisplayRole), QVariant());
    }
    // Row 1 is the fourth case, as the fifth went in above it. 4102444800 seconds are midnight UTC
    // at the start of 2100, shown here eight hours ahead; a signed 32-bit value would end at
    // 2147483647.
    EXPECT_EQ(Cell(1, CAlarmModel::ColumnTime), "2100-01-01 08:00:00");
    EXPECT_EQ(Data(1, CAlarmModel::ColumnPicture, VxRole::CaptureKeyRole).toUInt(), 0xFFFFFFFFu);
    // The preview rows, oldest number first.
    QList<int> lstNumbers;
    for (const QModelIndex& idx : m_pModel->GetPreviewAlarms())
        lstNumbers.append(idx.data(VxRole::AlarmNumberRole).toInt());
    // Numbers 2 and 3, the sensor without a channel and the full disk, have no preview button and
    // are left out.
    EXPECT_EQ(lstNumbers, QList<int>({1, 4, 5}));
}

TEST_F(AlarmModel, WithTheSoundOnEveryStartAndEndRowAsksForItsClassSound)
{
    // One relative and one absolute path are set, to show that the first is made absolute before
    // it reaches the player while the second passes as it is.
    ASSERT_TRUE(
        CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam()->SetMotionSoundFile("Sound/motion.wav"));
    ASSERT_TRUE(
        CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam()->SetAlarmInputSoundFile("/opt/in.wav"));
    QStringList lstPlayed;
    CSoundPlayer::SetPlayer([&lstPlayed](const QString& strPath) { lstPlayed.append(strPath); });
    const AlarmInfoPtr pMotion = Motion(1);
    Start({pMotion});
    // The sound is off in a new model, so this start row asks for nothing.
    EXPECT_TRUE(lstPlayed.isEmpty());
    m_pModel->SetSoundOn(true);
    Start({MakeAlarmInfo<CSemaphoreAlarmInfo>(0, DVRLSH(), ChannelLSH(1), "DVR input 1")});
    // The alarm began while the sound was off; its end row still plays, as the switch counts when
    // the row is built.
    End(pMotion);
    // Resolution mismatch and auxiliary alarms have no sound.
    Start({MakeAlarmInfo<CResolutionNotMatchAlarmInfo>(0, DVRLSH(), ChannelLSH(2), "DVR C2")});
    Start({MakeAlarmInfo<CAUXPirAlarmInfo>(0, DVRLSH(), ChannelLSH(2), "DVR C2")});
    EXPECT_EQ(lstPlayed, QStringList({"/opt/in.wav", ToAbsolutePath("Sound/motion.wav")}));
    EXPECT_TRUE(QFileInfo(lstPlayed.last()).isAbsolute());
}

TEST_F(AlarmModel, ABurstFromFourThreadsGoesInAsFewBlocksInArrivalOrder)
{
    QSignalSpy inserted(m_pModel.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy updates(m_pModel.get(), &CAlarmModel::SignalUpdateAlarm);
    std::vector<AlarmInfoPtr> alarms;
    for (int i = 0; i < 2000; ++i)
        alarms.push_back(Motion(1 + i % 4));
    std::vector<std::thread> threads;
    // Each thread hands over its own 500 alarms, thread 3 for example those from 1500 to 1999, so
    // the vector is only read and needs no lock.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [this, &alarms, t]
            {
                for (size_t i = static_cast<size_t>(t) * 500; i < static_cast<size_t>(t + 1) * 500; ++i)
                    m_pModel->OnAlarm(alarms[i].get());
            });
    // Joining keeps this thread from handling events, so all 2000 alarms are queued before the
    // first block goes in. The exact block count below depends on that.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_pModel->BuiltRows() == 2000; }, TimeLimit(5000)));
    // Blocks of at most 128 rows, each announced once.
    EXPECT_EQ(inserted.count(), (2000 + CAlarmModel::MaxBlockRows - 1) / CAlarmModel::MaxBlockRows);
    for (const QList<QVariant>& block : inserted)
        EXPECT_LE(block.at(2).toInt() - block.at(1).toInt() + 1, CAlarmModel::MaxBlockRows);
    EXPECT_EQ(updates.count(), inserted.count());
    EXPECT_EQ(m_pModel->rowCount(), CAlarmModel::MaxRows);
    EXPECT_EQ(Cell(0, CAlarmModel::ColumnId), "2000");
    // The numbers must fall by one from row to row, without gaps or repeats, down to 1001 in the
    // last row.
    for (int iRow = 1; iRow < CAlarmModel::MaxRows; ++iRow)
        ASSERT_EQ(Cell(iRow, CAlarmModel::ColumnId).toInt(), 2000 - iRow);
}

// A block's rows carry their cells when they are announced: a sorted view places them and never sorts
// the whole list again, a filtered one takes only the rows it shows, and what a listener writes into a
// new row stays.
TEST_F(AlarmModel, ABlocksRowsAreFilledWhenAnnouncedSoASortedViewPlacesThemWithoutSortingAgain)
{
    std::vector<AlarmInfoPtr> alarms;
    for (int i = 0; i < CAlarmModel::MaxRows; ++i)
        alarms.push_back(Motion(1 + i % 4));
    // The table is full before the proxies are attached, so each later insertion also removes old
    // rows beneath them.
    Start(alarms);

    QSortFilterProxyModel sorted;
    sorted.setSourceModel(m_pModel.get());
    sorted.setSortRole(VxRole::SortKeyRole);
    sorted.sort(CAlarmModel::ColumnId, Qt::DescendingOrder);
    QSortFilterProxyModel filtered;
    filtered.setSourceModel(m_pModel.get());
    filtered.setFilterKeyColumn(CAlarmModel::ColumnContent);
    filtered.setFilterRole(CAlarmModel::FilterKeyRole);
    filtered.setFilterFixedString(CAlarmModel::FilterKey(alarms.front()->GetType()));
    ASSERT_EQ(filtered.rowCount(), CAlarmModel::MaxRows);
    // Created after the first sort, which must not count. Filling the sort column only after the
    // insertion would make the proxy sort again and emit layoutChanged.
    QSignalSpy resorted(&sorted, &QAbstractItemModel::layoutChanged);
    QStringList announced;
    QObject::connect(&sorted, &QAbstractItemModel::rowsInserted, &sorted,
                     [&](const QModelIndex&, int iFirst, int iLast)
                     {
                         for (int iRow = iFirst; iRow <= iLast; ++iRow)
                         {
                             announced << sorted.index(iRow, CAlarmModel::ColumnId).data().toString();
                             // The sorted row has to be mapped back to its source row, because the
                             // notation is written into the source model.
                             const QModelIndex notation =
                                 m_pModel->index(sorted.mapToSource(sorted.index(iRow, 0)).row(),
                                                 CAlarmModel::ColumnNotation);
                             m_pModel->setData(notation, "seen " + announced.back());
                         }
                     });
    QStringList filteredIn;
    QObject::connect(&filtered, &QAbstractItemModel::rowsInserted, &filtered,
                     [&](const QModelIndex&, int iFirst, int iLast)
                     {
                         for (int iRow = iFirst; iRow <= iLast; ++iRow)
                             filteredIn << filtered.index(iRow, CAlarmModel::ColumnId).data().toString();
                     });

    for (int i = 0; i < 3; ++i)
        Start({Motion(2)});
    // Both arrive as one block, 1004 then 1005. With the highest number on top, the listeners walk
    // the block downwards and hear 1005 first.
    Start({Motion(1), Motion(3)});
    const AlarmInfoPtr pOther = MakeAlarmInfo<CSemaphoreAlarmInfo>(0, DVRLSH(), ChannelLSH(1), "DVR input 1");
    // Another alarm class, so the sorted view takes row 1006 and the filtered one does not.
    Start({pOther});

    EXPECT_EQ((QStringList{"1001", "1002", "1003", "1005", "1004", "1006"}), announced);
    EXPECT_EQ((QStringList{"1001", "1002", "1003", "1005", "1004"}), filteredIn);
    EXPECT_EQ(resorted.count(), 0);
    EXPECT_EQ(m_pModel->rowCount(), CAlarmModel::MaxRows);
    // The six new rows pushed out 1 to 6, so the sorted view runs from 1006 down to 7.
    for (int iRow = 0; iRow < CAlarmModel::MaxRows; ++iRow)
        ASSERT_EQ(sorted.index(iRow, CAlarmModel::ColumnId).data().toInt(), 1006 - iRow);
    EXPECT_EQ(Cell(0, CAlarmModel::ColumnNotation), "seen 1006");
    // The note on 1001 was written while it was row 0 and has moved down with it past five later
    // rows.
    EXPECT_EQ(Cell(5, CAlarmModel::ColumnNotation), "seen 1001");
    // The table holds 1000 rows and one of them is the sensor alarm, which leaves 999.
    EXPECT_EQ(filtered.rowCount(), CAlarmModel::MaxRows - 1);
}

} // namespace

// Monitor records and their manager: cells at each display scale, names cut on a character boundary,
// copies that share one record, kinds that refuse another kind's record, free numbers, swaps and lookups.
#include "Public/CSingleton.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"

#include <QMetaType>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

using Wallux::CMonitorInfoMgr;
using Wallux::MONITORINFO_ID;
using Wallux::MonitorInfo_Normal;
using Wallux::tagMonitorData;

// One manager serves the whole test program, so monitors and scale outlive a test unless the
// fixture resets them.
CMonitorInfoMgr& Monitors()
{
    return *Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance();
}

// The buffer starts full of 'x', so a name stored without its terminator shows up as trailing x's
// instead of passing by luck. strnlen keeps the read within the 64 bytes even then.
std::string NameOf(const Wallux::MonitorInfo_Base& info)
{
    char szName[64];
    std::memset(szName, 'x', sizeof(szName));
    EXPECT_TRUE(info.GetName(szName));
    return std::string(szName, strnlen(szName, sizeof(szName)));
}

class MonitorInfoBase : public ::testing::Test
{
protected:
    // Scale 3 is the one at which a cell measures 240, the size that Stored writes. A test that
    // leaves another scale behind would upset the rectangles of the next.
    void TearDown() override
    {
        Monitors().RemoveAll();
        Monitors().SetDisplayScale(3);
        Monitors().SetLastDisplayScale(3);
    }

    // A stored monitor of that kind at a cell of background 1.
    static MONITORINFO_ID Stored(int iType, int iRow = 0, int iColumn = 0, int iDecoder = -1, int iWndNo = 0)
    {
        tagMonitorData data;
        data.MonitorType = iType;
        data.BackGroundLsh = 1;
        data.Row = iRow;
        data.Column = iColumn;
        // Column gives x and row gives y: row 1, column 2 lies at (480, 240).
        data.Rect = QRect(iColumn * 240, iRow * 240, 240, 240);
        data.DecoderLsh = iDecoder;
        data.WndNo = iWndNo;
        return Monitors().AddMonitorInfo(iType, data);
    }
};

using MonitorInfo = MonitorInfoBase;
using MonitorInfoMgr = MonitorInfoBase;

// A cell's edge is 80 times the scale, and column 2 starts two edges in: at scale 6 that is 480
// and 960. The name counts from 1, so row 0, column 2 reads "1-3" at each scale.
TEST_F(MonitorInfo, ACellTakesItsRectangleFromTheDisplayScale)
{
    struct Case
    {
        int scale;
        QRect rect;
    };
    for (const Case& c :
         {Case{1, QRect(160, 0, 80, 80)}, Case{3, QRect(480, 0, 240, 240)}, Case{6, QRect(960, 0, 480, 480)}})
    {
        SCOPED_TRACE(c.scale);
        Monitors().SetDisplayScale(c.scale);
        MonitorInfo_Normal cell(std::make_shared<Wallux::tagMonitorStore>());
        ASSERT_TRUE(cell.Init({5, 1}, 0, 2, 7));
        QRect rect;
        ASSERT_TRUE(cell.GetRect(&rect));
        EXPECT_EQ(c.rect, rect);
        EXPECT_EQ("1-3", NameOf(cell));
    }
}

// Each case spoils one argument and leaves the others valid, so every check is reached on its own.
TEST_F(MonitorInfo, InitRefusesANegativeIdCellOrBackgroundAndChangesNothing)
{
    struct Case
    {
        MONITORINFO_ID id;
        int row, column, background;
    };
    for (const Case& c :
         {Case{{-1, 1}, 0, 0, 1}, Case{{5, 1}, -1, 0, 1}, Case{{5, 1}, 0, -1, 1}, Case{{5, 1}, 0, 0, -1}})
    {
        MonitorInfo_Normal cell(std::make_shared<Wallux::tagMonitorStore>());
        EXPECT_FALSE(cell.Init(c.id, c.row, c.column, c.background));
        // Starts as {9, 9} so that GetID has to overwrite it. Reading back the default id shows
        // that the refused Init stored nothing.
        MONITORINFO_ID id{9, 9};
        ASSERT_TRUE(cell.GetID(&id));
        EXPECT_EQ(MONITORINFO_ID(), id);
        EXPECT_EQ("", NameOf(cell));
    }
}

// A name has 63 bytes and a terminator. 61 letters and a two-byte character make 63 and fit; 62
// and two make 64, so the whole character goes, and the "z" after it does not move up. The
// three-byte character fits after 60 letters and is dropped after 61.
TEST_F(MonitorInfo, NamesKeepAtMost63BytesAndNeverSplitACharacter)
{
    const std::string strE = "\xC3\xA9"; // two bytes
    struct Case
    {
        std::string in, stored;
    };
    // The "b" is a literal of its own because a hex escape runs on over every hex digit that
    // follows: "\xACb" would be read as one number.
    for (const Case& c :
         {Case{std::string(70, 'n'), std::string(63, 'n')},
          Case{std::string(61, 'a') + strE, std::string(61, 'a') + strE},
          Case{std::string(62, 'a') + strE + "z", std::string(62, 'a')},
          Case{std::string(60, 'a') + "\xE2\x82\xAC" + "b", std::string(60, 'a') + "\xE2\x82\xAC"},
          Case{std::string(61, 'a') + "\xE2\x82\xAC", std::string(61, 'a')}})
    {
        MonitorInfo_Normal cell(std::make_shared<Wallux::tagMonitorStore>());
        ASSERT_TRUE(cell.SetName(c.in.c_str()));
        EXPECT_EQ(c.stored, NameOf(cell));
    }
}

// Usages are set first and the count after, so the reset can be seen. A count of 4 keeps windows 0
// to 3 and puts the rest back to 1; 16 has nothing past it; -1 is accepted and resets nothing.
TEST_F(MonitorInfo, WindowCountsResetTheUsagesPastThemAndIndexesAreChecked)
{
    struct Case
    {
        int count;
        std::vector<int> usages; // windows 0, 3, 4, 15 after each was set to 2
    };
    for (const Case& c : {Case{4, {2, 2, 1, 1}}, Case{16, {2, 2, 2, 2}}, Case{-1, {2, 2, 2, 2}}})
    {
        SCOPED_TRACE(c.count);
        MonitorInfo_Normal cell(std::make_shared<Wallux::tagMonitorStore>());
        for (int i = 0; i < 16; ++i)
            ASSERT_TRUE(cell.SetWndValue(i, 2));
        ASSERT_TRUE(cell.SetWndNum(c.count));
        std::vector<int> vecGot;
        for (const int iWnd : {0, 3, 4, 15})
        {
            int iUsage = 0;
            ASSERT_TRUE(cell.GetWndValue(iWnd, &iUsage));
            vecGot.push_back(iUsage);
        }
        EXPECT_EQ(c.usages, vecGot);
    }
    MonitorInfo_Normal cell(std::make_shared<Wallux::tagMonitorStore>());
    int iUsage = 0;
    // Indexes run from 0 to 15. 16 is the first one past the end, and setter and getter both
    // refuse it.
    EXPECT_FALSE(cell.SetWndValue(16, 2));
    EXPECT_FALSE(cell.SetWndValue(-1, 2));
    EXPECT_FALSE(cell.GetWndValue(16, &iUsage));
}

// Each lookup returns a new object over the same record, so a row set through one copy is read
// through another and through a later lookup.
TEST_F(MonitorInfo, CopiesShareOneRecordThatOutlivesTheManagersEntry)
{
    const MONITORINFO_ID id = Stored(1, 0, 0);
    const auto pFirst = Monitors().GetMonitorInfo(id);
    const auto pSecond = Monitors().GetMonitorInfo(id);
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_TRUE(pFirst->SharesRecordWith(*pSecond));
    ASSERT_TRUE(pFirst->SetRow(4));
    int iRow = -1;
    ASSERT_TRUE(pSecond->GetRow(&iRow));
    EXPECT_EQ(4, iRow);
    ASSERT_TRUE(Monitors().GetMonitorInfo(id)->GetRow(&iRow));
    EXPECT_EQ(4, iRow);

    // Removal drops the manager's entry, not the record: a copy still held can be read afterwards.
    ASSERT_TRUE(Monitors().Remove(id));
    EXPECT_EQ(nullptr, Monitors().GetMonitorInfo(id));
    EXPECT_TRUE(pSecond->GetRow(&iRow));
}

TEST_F(MonitorInfo, AKindTakesOnlyItsOwnKindsRecordAndPredicatesFollowTheKind)
{
    const MONITORINFO_ID main = Stored(2);
    const MONITORINFO_ID rove = Stored(4);
    const auto pMain = Monitors().GetMonitorInfo(main);
    const auto pRove = Monitors().GetMonitorInfo(rove);
    ASSERT_TRUE(pMain && pRove);
    // A refused Assign must leave the target as it was, which is why the id is read back and
    // compared with the rove window's own.
    EXPECT_FALSE(pRove->Assign(*pMain));
    EXPECT_FALSE(pRove->SharesRecordWith(*pMain));
    MONITORINFO_ID id;
    ASSERT_TRUE(pRove->GetID(&id));
    EXPECT_EQ(rove, id);

    // An object without a record refuses a foreign kind just as a filled one does, and its getters
    // fail until an Assign succeeds.
    Wallux::RoveMointorInfo empty;
    EXPECT_FALSE(empty.Assign(*pMain));
    int iRow = 0;
    EXPECT_FALSE(empty.GetRow(&iRow));
    EXPECT_TRUE(empty.Assign(*pRove));
    EXPECT_TRUE(empty.SharesRecordWith(*pRove));

    struct Case
    {
        int type;
        bool grid, decoder, selected, rove, binding;
    };
    for (const Case& c : {Case{1, true, true, true, false, true}, Case{2, false, true, false, false, true},
                          Case{4, false, true, false, true, false}, Case{5, false, false, false, false, true},
                          Case{6, false, false, false, true, true}, Case{7, false, true, false, false, true}})
    {
        SCOPED_TRACE(c.type);
        // The predicates are asked of an object made from the type number alone, with no monitor
        // stored: the answers belong to the kind.
        const auto pKind = CMonitorInfoMgr::MakeOfType(c.type);
        ASSERT_NE(nullptr, pKind);
        EXPECT_EQ(c.grid, pKind->IsGridCell());
        EXPECT_EQ(c.decoder, pKind->IsDecoderMonitor());
        EXPECT_EQ(c.selected, pKind->UsesSelectedWnd());
        EXPECT_EQ(c.rove, pKind->IsRoveWindow());
        EXPECT_EQ(c.binding, pKind->RequiresOutputBinding());
    }
}

TEST_F(MonitorInfo, ChildrenPointBackUntilOneIsUnknown)
{
    const MONITORINFO_ID big = Stored(2);
    const MONITORINFO_ID a = Stored(1, 0, 0);
    const MONITORINFO_ID b = Stored(1, 0, 1);
    const auto pBig = Monitors().GetMonitorInfo(big);
    // The list is worked through in order and stops at the unknown id without undoing what came
    // before: a already names the big screen as its parent, b was never reached.
    EXPECT_FALSE(pBig->SetChildren({a, {99999, 1}, b}));
    MONITORINFO_ID parent;
    ASSERT_TRUE(Monitors().GetMonitorInfo(a)->GetParent(&parent));
    EXPECT_EQ(big, parent);
    ASSERT_TRUE(Monitors().GetMonitorInfo(b)->GetParent(&parent));
    EXPECT_EQ(MONITORINFO_ID(), parent);

    // A rove window that names the big screen is listed among its children once.
    ASSERT_TRUE(pBig->SetChildren({a}));
    const MONITORINFO_ID rove = Stored(4);
    const auto pRove = Monitors().GetMonitorInfo(rove);
    ASSERT_TRUE(pRove->SetParentID(big));
    // The repeat is deliberate: naming the same parent twice must not list the rove window twice.
    ASSERT_TRUE(pRove->SetParentID(big));
    std::vector<MONITORINFO_ID> vecRoves;
    // Type 4 filters out the ordinary cell a, which is a child too.
    ASSERT_TRUE(pBig->GetChildrenOfType(vecRoves, 4));
    EXPECT_EQ(std::vector<MONITORINFO_ID>{rove}, vecRoves);
    EXPECT_FALSE(pRove->SetParentID({88888, 2}));
}

// The number finds the record and the type picks the kind of object. For a stored type 2, asking
// as 1 shares the record and asking as 4 gives an object without one. Type 3 and an unknown number
// give no object at all.
TEST_F(MonitorInfoMgr, CopiesAreMadeOfTheRequestedKind)
{
    const MONITORINFO_ID main = Stored(2);
    const int iId = main.id;
    struct Case
    {
        MONITORINFO_ID asked;
        bool object, records;
    };
    for (const Case& c : {Case{{iId, 2}, true, true}, Case{{iId, 1}, true, true}, Case{{iId, 4}, true, false},
                          Case{{iId, 3}, false, false}, Case{{iId + 1000, 2}, false, false}})
    {
        SCOPED_TRACE(c.asked.type);
        const auto pInfo = Monitors().GetMonitorInfo(c.asked);
        ASSERT_EQ(c.object, pInfo != nullptr);
        // A null result was expected here, and there is nothing further to ask of it.
        if (pInfo == nullptr)
            continue;
        EXPECT_EQ(c.records, pInfo->HoldsRecord());
        int iRow = -1;
        EXPECT_EQ(c.records, pInfo->GetRow(&iRow));
    }
    // The record's own kind is the one that shares: {7, 4} gives a rove object without records.
    EXPECT_EQ(nullptr, Monitors().GetRoveMonitorInfo({iId, 4}));
}

TEST_F(MonitorInfoMgr, AddRefusesANoneIdAndASecondEntryAndIdsAreNotReused)
{
    const MONITORINFO_ID first = Stored(1, 0, 0);
    const auto pStored = Monitors().GetMonitorInfo(first);
    tagMonitorData other;
    other.Id = first;
    // A second record under an id already stored. Add must refuse it, and the entry must still
    // share the first record, not this one.
    const auto pSecond = CMonitorInfoMgr::MakeWithRecord(other);
    EXPECT_FALSE(Monitors().Add(*pSecond));
    EXPECT_TRUE(Monitors().GetMonitorInfo(first)->SharesRecordWith(*pStored));
    // Default data carries the none id, which the manager does not store.
    tagMonitorData none;
    EXPECT_FALSE(Monitors().AddMonitorInfo(*CMonitorInfoMgr::MakeWithRecord(none)));
    EXPECT_FALSE(Monitors().RemoveMonitorInfo({first.id + 5000, 1}));

    ASSERT_TRUE(Monitors().Remove(first));
    const MONITORINFO_ID next = Stored(1);
    // Numbers go on counting after a removal, so an old id cannot come to mean a new monitor. The
    // refused adds above used up no number either.
    EXPECT_EQ(first.id + 1, next.id);
    EXPECT_STREQ("Wallux::MONITORINFO_ID", QMetaType::fromType<MONITORINFO_ID>().name());
}

// Rove windows are numbered from 1 to 256 for each decoder, and the lowest gap is free: with 1, 2
// and 4 taken that is 3, whatever decoder 31 uses. Once all 256 are taken the call fails.
TEST_F(MonitorInfoMgr, FreeRoveNumbersAndFreeScreens)
{
    int iFree = 0;
    ASSERT_TRUE(Monitors().GetFreeRoveWndNo(30, &iFree));
    EXPECT_EQ(1, iFree);
    for (const int iWnd : {1, 2, 4})
        Stored(4, 0, 0, 30, iWnd);
    Stored(4, 0, 0, 31, 3); // another decoder's
    ASSERT_TRUE(Monitors().GetFreeRoveWndNo(30, &iFree));
    EXPECT_EQ(3, iFree);
    for (int i = 1; i <= 256; ++i)
        Stored(4, 0, 0, 40, i);
    EXPECT_FALSE(Monitors().GetFreeRoveWndNo(40, &iFree));

    // A failed search must leave the caller's id alone, so it starts with a value to recognise.
    MONITORINFO_ID found{77, 1};
    EXPECT_FALSE(Monitors().FindRoveByWndNo(30, 3, found));
    EXPECT_EQ(MONITORINFO_ID({77, 1}), found);
    EXPECT_TRUE(Monitors().FindRoveByWindow(30, 4, found));

    for (const int iScreen : {0, 1})
    {
        tagMonitorData data;
        data.DecoderLsh = 50;
        data.ScreenNo = iScreen;
        Monitors().AddMonitorInfo(7, data);
    }
    // Screens count from 0, unlike rove windows. With 0 and 1 taken, a limit of 4 leaves 2 as the
    // lowest free one, and a limit of 2 leaves none.
    ASSERT_TRUE(Monitors().GetFreeDecoderScreenNo(50, 4, &iFree));
    EXPECT_EQ(2, iFree);
    EXPECT_FALSE(Monitors().GetFreeDecoderScreenNo(50, 2, &iFree));
    std::vector<MONITORINFO_ID> vecScreens;
    ASSERT_TRUE(Monitors().GetDecoderMainMonitorsOf(50, vecScreens));
    EXPECT_EQ(2u, vecScreens.size());
}

// The ids stay and the places move: a goes from row 0, column 0 to row 1, column 2 and takes that
// rectangle. Neither monitor has a decoder, so the names follow the new cells: "2-3" and "1-1".
TEST_F(MonitorInfoMgr, SwappedCellsTradePlacesAndUnboundOnesTheirNames)
{
    const MONITORINFO_ID a = Stored(1, 0, 0);
    const MONITORINFO_ID b = Stored(1, 1, 2);
    ASSERT_TRUE(Monitors().SwapMonitors(a, b));
    const auto pA = Monitors().GetMonitorInfo(a);
    int iRow = -1;
    int iColumn = -1;
    QRect rect;
    ASSERT_TRUE(pA->GetRow(&iRow) && pA->GetColumn(&iColumn) && pA->GetRect(&rect));
    EXPECT_EQ(1, iRow);
    EXPECT_EQ(2, iColumn);
    EXPECT_EQ(QRect(480, 240, 240, 240), rect);
    EXPECT_EQ("2-3", NameOf(*pA));
    EXPECT_EQ("1-1", NameOf(*Monitors().GetMonitorInfo(b)));
    // One unknown partner is enough to refuse the exchange.
    EXPECT_FALSE(Monitors().SwapMonitorCells(a, {99999, 1}));

    // A filtered lookup names one monitor, the first by id.
    Stored(1, 1, 2);
    std::vector<MONITORINFO_ID> vecAt;
    ASSERT_TRUE(Monitors().FindMonitorsAt(1, 1, 2, vecAt, 1));
    EXPECT_EQ(std::vector<MONITORINFO_ID>{a}, vecAt);
    // Emptied so that the count of 2 comes from the next call alone.
    vecAt.clear();
    ASSERT_TRUE(Monitors().GetMonitorsAt(1, 1, 2, vecAt));
    EXPECT_EQ(2u, vecAt.size());
}

} // namespace

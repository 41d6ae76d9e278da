// The screen builder: cells of new and stored backgrounds, big screens, screen-control screens and rove
// windows from one request, the checks that refuse a request before an id is drawn, and a refused
// background that gets no monitors.
#include "WallFixture.h"

#include "DataProcess/FixedText.h"
#include "module/ResourceData/CDecoderOutputDataProcess.h"
#include "module/ScreenMgr/CBigScreenMgr_Base.h"
#include "module/ScreenMgr/CScreenBackGround.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include "module/ScreenMgr/CScreenBuilder.h"
#include "module/ScreenMgr/CWallModelMgr.h"
#include "module/ScreenMgr/IMatrixScreenTree.h"
#include "module/TvwallCtrl/IMonitorWidgetSink.h"
#include "support/TimeLimitTestSupport.h"

#include "module/ResourceData/CBigScreenInfoDataProcess.h"
#include "module/ScreenMgr/CWallFrameSignals.h"

#include <QObject>
#include <map>
#include <set>
#include <tuple>

#include <cstring>
#include <fstream>
#include <iostream>

#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using Wallux::MONITORINFO_ID;
using Wallux::tagMonitorCreateData;

// The manager, the builder and the monitor table are process-wide singletons, so state outlives a
// test object. The helpers are static for that reason, and each test has to leave the background
// manager empty for the next one.
class ScreenBuilder : public WallWorld
{
protected:
    void TearDown() override
    {
        // Several tests build background 21, and the builder answers null for a key the manager
        // still holds. Without this release the next test's first build would be refused. It runs
        // before the base teardown, while the rest of the wall world still stands.
        BackGrounds().ReleaseAll();
        WallWorld::TearDown();
    }

    static Wallux::CScreenBuilder& Builder()
    {
        return *Vexmira::CSingleton<Wallux::CScreenBuilder>::GetInstance();
    }
    static Wallux::CScreenBackGroundMgr& BackGrounds()
    {
        return *Vexmira::CSingleton<Wallux::CScreenBackGroundMgr>::GetInstance();
    }

    // Fills just the key, a name made from it ("Wall 21" for key 21) and the grid size. Pass -1 as
    // the key for a record that is to be inserted into the table, which then assigns the real one.
    static Wallux::tagScreenBackGroundData Background(int iLsh, int iRows, int iColumns)
    {
        Wallux::tagScreenBackGroundData rec;
        rec.LSH = iLsh;
        Vexmira::CopyFixedText(rec.BackgroundName, "Wall " + std::to_string(iLsh));
        rec.RowNum = iRows;
        rec.ColumnNum = iColumns;
        return rec;
    }

    // Returns the ids of every monitor the table holds for the background, not of grid cells
    // alone: a 16 x 16 wall with one screen control on it gives 257. Callers that need pure cells
    // call it before they put anything else on the background.
    static std::vector<MONITORINFO_ID> Cells(int iBackGround)
    {
        std::vector<MONITORINFO_ID> vecIds;
        Monitors().GetMonitorsOfBackGround(iBackGround, vecIds);
        return vecIds;
    }

    static std::string NameOf(const MONITORINFO_ID& id)
    {
        char szName[64] = {};
        const auto pInfo = Monitors().GetMonitorInfo(id);
        if (pInfo == nullptr || !pInfo->GetName(szName))
            return "<none>";
        return szName;
    }

    // Takes the getter as a member pointer so that one helper serves the type, the row, the output
    // number and the decoder key. The getter's own result is dropped: -100 comes back when the
    // monitor is missing, otherwise whatever the getter left in the value. None of the tests
    // expects -100, so a missing monitor shows up as a mismatch.
    static int IntOf(const MONITORINFO_ID& id, bool (Wallux::MonitorInfo_Base::*getter)(int*) const)
    {
        int iValue = -100;
        const auto pInfo = Monitors().GetMonitorInfo(id);
        if (pInfo != nullptr)
            ((*pInfo).*getter)(&iValue);
        return iValue;
    }

    // Builds a request on background 21. For big screens Param1 is the owner's key and Param2 the
    // screen number, so kind 2 from here is screen 0 of matrix 9. The name "Ctrl" shows up in
    // screen controls, which add their split to it, while a big screen is named from its number.
    static tagMonitorCreateData Screen(int iType, int iRows, int iColumns,
                                       std::vector<MONITORINFO_ID> vecMembers)
    {
        tagMonitorCreateData request;
        request.OwnerKey = 21;
        request.MonitorType = iType;
        request.RowColumn = {iRows, iColumns};
        request.Members = std::move(vecMembers);
        request.Row = 0;
        request.Column = 0;
        request.Param1 = 9;
        request.Param2 = 0;
        std::strcpy(request.Name, "Ctrl");
        return request;
    }
};

TEST_F(ScreenBuilder, ANewBackgroundGetsNamedCellsWithConsecutiveIdsRowByRow)
{
    ASSERT_NE(nullptr, Builder().BuildNewScreen(Background(21, 2, 3)));
    const std::vector<MONITORINFO_ID> vecIds = Cells(21);
    ASSERT_EQ(6u, vecIds.size());
    std::vector<std::string> vecNames;
    for (size_t i = 0; i < vecIds.size(); ++i)
    {
        // Ids are compared with the first one and not with fixed numbers, because the counter goes
        // on from whatever was built before; a rebuilt wall gets new numbers too.
        EXPECT_EQ(vecIds[0].id + static_cast<int>(i), vecIds[i].id);
        EXPECT_EQ(1, vecIds[i].type);
        vecNames.push_back(NameOf(vecIds[i]));
    }
    // Names are row and column counted from one, and the columns run fastest: index 3 of the 2 x 3
    // grid is row 1, column 0 and so reads "2-1".
    EXPECT_EQ((std::vector<std::string>{"1-1", "1-2", "1-3", "2-1", "2-2", "2-3"}), vecNames);

    // A background the manager holds already gets no monitors at all.
    const int iBefore = Monitors().GetMonitorCount();
    // The size differs from the stored 2 x 3 on purpose of the check: the key alone decides the
    // refusal, through either entry point, and the unchanged monitor count shows that no cells
    // were made first and left behind.
    EXPECT_EQ(nullptr, Builder().BuildNewBackGround(Background(21, 4, 4)));
    EXPECT_EQ(nullptr, Builder().Build(Background(21, 4, 4)));
    EXPECT_EQ(iBefore, Monitors().GetMonitorCount());
}

TEST_F(ScreenBuilder, ScreensCheckTheirSplitAndMembersBeforeAnIdIsDrawn)
{
    ASSERT_NE(nullptr, Builder().BuildNewBackGround(Background(21, 2, 2)));
    const std::vector<MONITORINFO_ID> vecCells = Cells(21);
    const std::vector<MONITORINFO_ID> vecThree(vecCells.begin(), vecCells.begin() + 3);
    struct Case
    {
        const char* what;
        tagMonitorCreateData request;
    };
    // A big screen needs exactly rows x columns members, so 2 x 2 with three is refused for the
    // matrix kind (2) and the decoder kind (7) alike. A screen control (5) is looser: it is
    // refused here without cells, yet accepted further down with three cells on a 2 x 2 split.
    // Kind 6 is refused here because the request names no parent window to stand on.
    std::vector<Case> vecRefused = {{"2 x 2 with three", Screen(2, 2, 2, vecThree)},
                                    {"decoder 2 x 2 with three", Screen(7, 2, 2, vecThree)},
                                    {"rows 0", Screen(2, 0, 2, vecCells)},
                                    {"17 columns", Screen(2, 1, 17, vecCells)},
                                    {"a member not stored", Screen(2, 1, 1, {{99999, 1}})},
                                    {"kind 3", Screen(3, 2, 2, vecCells)},
                                    {"screen control without cells", Screen(5, 1, 1, {})},
                                    {"kind 6", Screen(6, 2, 2, vecCells)}};
    for (const Case& c : vecRefused)
    {
        SCOPED_TRACE(c.what);
        // A default-constructed id is the builder's answer for a refusal, so callers compare
        // against it instead of checking a flag.
        EXPECT_EQ(MONITORINFO_ID(), Builder().CreateMonitorInfo(c.request));
    }
    // None of the refusals used up a number.
    const MONITORINFO_ID control = Builder().BuildMonitor(Screen(5, 2, 2, vecThree));
    // All kinds draw from one counter. The control follows directly after the last cell, which
    // holds only if none of the eight refused requests above took a number.
    EXPECT_EQ(vecCells.back().id + 1, control.id);
    EXPECT_EQ("Ctrl-2*2", NameOf(control));
    for (const MONITORINFO_ID& cell : vecThree)
        EXPECT_EQ(1, IntOf(cell, &Wallux::MonitorInfo_Base::GetMonitorType));
}

// Checks both directions of the link between a big screen and its cells, and then that a rove
// window's name depends on the kind of the parent it is given.
TEST_F(ScreenBuilder, ABigScreenCoversItsCellsAndRoveWindowsFollowTheirParentsKind)
{
    ASSERT_NE(nullptr, Builder().BuildNewBackGround(Background(21, 2, 2)));
    const std::vector<MONITORINFO_ID> vecCells = Cells(21);
    const MONITORINFO_ID big = Builder().CreateMonitorInfo(Screen(2, 2, 2, vecCells));
    ASSERT_EQ(2, big.type);
    // Screen numbers start at 0 but are shown counted from one, so screen 0 reads "Screen(1)". No
    // output is given in this request, so no output name follows.
    EXPECT_EQ("Screen(1)", NameOf(big));
    QRect rect;
    ASSERT_TRUE(Monitors().GetMonitorInfo(big)->GetRect(&rect));
    // A cell is 240 x 240 units, so the 2 x 2 block covers 480 x 480 from the wall's origin.
    EXPECT_EQ(QRect(0, 0, 480, 480), rect);
    for (const MONITORINFO_ID& cell : vecCells)
    {
        // Joining changes the monitor type in the cell's record from 1 to 3, while the type in its
        // id stays 1. That is why a cell can still be looked up by its old id after it has become
        // part of a big screen. A screen control, by contrast, leaves its cells at type 1.
        EXPECT_EQ(3, IntOf(cell, &Wallux::MonitorInfo_Base::GetMonitorType));
        MONITORINFO_ID parent;
        ASSERT_TRUE(Monitors().GetMonitorInfo(cell)->GetParent(&parent));
        EXPECT_EQ(big, parent);
    }
    std::vector<MONITORINFO_ID> vecScreens;
    ASSERT_TRUE(Monitors().GetMainMonitorsOfMatrix(9, vecScreens));
    EXPECT_EQ(std::vector<MONITORINFO_ID>{big}, vecScreens);

    struct Case
    {
        MONITORINFO_ID parent;
        const char* name;
    };
    // Input 2, window 5: a matrix screen's window is named after its signal, a decoder's after its window.
    const MONITORINFO_ID decoderScreen{IntOf(big, &Wallux::MonitorInfo_Base::GetRow) + 777, 7};
    // The decoder screen's id belongs to no monitor this test has made, and the window is still
    // created: the naming works from the type in the parent id. Param1 (2) is the input and gives
    // "Signal-2" under the matrix screen; Param3 (5) is the window number and gives "Signal-5"
    // under the decoder screen.
    for (const Case& c : {Case{big, "Signal-2"}, Case{decoderScreen, "Signal-5"}})
    {
        tagMonitorCreateData rove;
        rove.OwnerKey = 21;
        rove.MonitorType = 4;
        rove.ParentId = c.parent;
        rove.Rect = QRect(240, 120, 240, 120);
        rove.Param1 = 2;
        rove.Param2 = 1;
        rove.Param3 = 5;
        rove.Param4 = 44;
        const MONITORINFO_ID id = Builder().CreateMonitorInfo(rove);
        ASSERT_EQ(4, id.type);
        EXPECT_EQ(c.name, NameOf(id));
    }
    std::vector<MONITORINFO_ID> vecRoves;
    ASSERT_TRUE(Monitors().GetMonitorInfo(big)->GetChildrenOfType(vecRoves, 4));
    // Two windows were created, but the second named another parent, so the matrix screen has one
    // child of type 4.
    EXPECT_EQ(1u, vecRoves.size());
}

// Puts two outputs on the same cell in the stored tables and checks which one the cell is bound
// to, how the stored region usages are translated, and how screen controls from the table are
// accepted or left out.
TEST_F(ScreenBuilder, AStoredBackgroundBindsSingleOutputsBeforeJoinedOnesWithTheirUsages)
{
    const auto hDecoder = WallDecoder("10.1.3.20", 701);
    const int iDecoder = Data(hDecoder).LSH;
    std::vector<Wallux::tagDecoderOutputData> vecOutputs;
    Wallux::CDecoderOutputDataProcess::SelectByDecoderLSH(vecOutputs, iDecoder);
    ASSERT_GE(vecOutputs.size(), 2u);
    // Both on cell (0, 1): the joined one first in the table.
    Wallux::tagDecoderOutputData joined = vecOutputs[0];
    Wallux::tagDecoderOutputData single = vecOutputs[1];
    // For outputs, as for the other stored placements here, XPos is the row and YPos is the
    // column. Swapping them would put both outputs at row 1 of a wall that has a single row.
    for (auto* pOutput : {&joined, &single})
    {
        pOutput->BackGroundLsh = 22;
        pOutput->XPos = 0;
        pOutput->YPos = 1;
    }
    joined.ScreenType = 3;
    single.ScreenType = 1;
    single.DivideType = 4;
    Wallux::CDecoderOutputDataProcess::Update(joined);
    Wallux::CDecoderOutputDataProcess::Update(single);
    // The regions the output may already have are removed first, so that the five rows inserted
    // below are the full input to the usage check.
    Exec("DELETE FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = " + std::to_string(single.LSH) +
         ";");
    const std::vector<int> vecStored = {0, 1, 2, 5, 1};
    for (size_t i = 0; i < vecStored.size(); ++i)
        Exec("INSERT INTO TInfo_DecoderOutputRegion (DecoderOutputLSH, RegionNo, RegionIndex, Usage) VALUES "
             "(" +
             std::to_string(single.LSH) + ", " + std::to_string(i) + ", '" + std::to_string(i) + "', " +
             std::to_string(vecStored[i]) + ");");

    // A screen control over both cells, and one whose block leaves the grid.
    Exec("INSERT INTO TInfo_ScreenCtrl (Name, ServerLSH, CtrlNo, CtrlType, RowNum, ColumnNum, BackLsh, XPos, "
         "YPos) "
         "VALUES ('Desk', 2, 5, 1, 1, 2, 22, 0, 0), ('Out', 2, 6, 1, 1, 2, 22, 0, 1);");
    // Cells, output bindings and screen controls come from the tables in this one call, so the
    // rows above have to be written before it.
    ASSERT_NE(nullptr, Builder().BuildStoredBackGround(Background(22, 1, 2)));
    std::vector<MONITORINFO_ID> vecControls;
    ASSERT_TRUE(Monitors().FindMonitorsAt(22, 0, 0, vecControls, 5));
    EXPECT_EQ("Desk-1*2", NameOf(vecControls.front()));
    std::vector<MONITORINFO_ID> vecCovered;
    ASSERT_TRUE(Monitors().GetMonitorInfo(vecControls.front())->GetChildrenOfType(vecCovered, 1));
    EXPECT_EQ(2u, vecCovered.size());
    vecControls.clear();
    // "Out" starts at column 1 and is two columns wide, so it would need columns 1 and 2 of a grid
    // that ends at column 1. It is left out as a whole and not cut down to the part that fits.
    EXPECT_FALSE(Monitors().FindMonitorsAt(22, 0, 1, vecControls, 5));
    std::vector<MONITORINFO_ID> vecAt;
    ASSERT_TRUE(Monitors().FindMonitorsAt(22, 0, 1, vecAt, 1));
    const auto pCell = Monitors().GetMonitorInfo(vecAt.front());
    int iOutputNo = -1;
    int iWndNum = 0;
    ASSERT_TRUE(pCell->GetOutputNo(&iOutputNo) && pCell->GetWndNum(&iWndNum));
    // The joined output comes first in the table, yet the cell carries the single output's number,
    // window count and name. Binding in table order would fail here.
    EXPECT_EQ(single.OutputNo, iOutputNo);
    EXPECT_EQ(4, iWndNum);
    EXPECT_EQ(std::string(Data(hDecoder).Name) + " " + single.Name, NameOf(vecAt.front()));
    std::vector<int> vecUsages;
    // Reads all 16 window slots although the cell has four windows, because the slots beyond the
    // split must hold the default usage and not leftovers from the table.
    for (int i = 0; i < 16; ++i)
    {
        int iUsage = 0;
        pCell->GetWndValue(i, &iUsage);
        vecUsages.push_back(iUsage);
    }
    // Stored usage 1 becomes 3, 2 stays 2, and both 0 and the unknown 5 become 1. So the rows 0,
    // 1, 2, 5 give 1, 3, 2, 1. The fifth row stores a 1 but lies past the four windows of the
    // split, so slot 4 keeps 1 and does not turn into 3.
    std::vector<int> vecWanted(16, 1);
    vecWanted[1] = 3;
    vecWanted[2] = 2;
    EXPECT_EQ(vecWanted, vecUsages);
    // The other cell has no output and stays unbound under its place's name.
    vecAt.clear();
    // The lookup adds to the vector it is given. Without the clear before this call, front() would
    // still be the bound cell from the lookup above.
    ASSERT_TRUE(Monitors().FindMonitorsAt(22, 0, 0, vecAt, 1));
    EXPECT_EQ("1-1", NameOf(vecAt.front()));
}

TEST_F(ScreenBuilder, MatrixWindowsAreScaledOntoTheirScreenAndUnusableEntriesSkipped)
{
    // Gives a window that fills the lower right quarter of a 1920 x 1080 space. Just the open
    // mark, the input and the size of that space vary, so each refused case below differs from the
    // accepted one in a single value.
    const auto window = [](uint8_t byOpen, uint8_t byInput, uint16_t usWidth0, uint16_t usHeight0)
    {
        QDR_ROVE_WINDOW w{};
        w.open = byOpen;
        w.inputIdx = byInput;
        w.x = 960;
        w.y = 540;
        w.width = 960;
        w.height = 540;
        w.screenWidth = usWidth0;
        w.screenHeight = usHeight0;
        return w;
    };
    struct Case
    {
        const char* what;
        QDR_ROVE_WINDOW entry;
        bool taken;
        QRect rect;
    };
    // The target screen is 480 x 240. Across, 960 * 480 / 1920 gives 240 for both x and width;
    // down, 540 * 240 / 1080 gives 120 for both y and height. The space's width and height are the
    // divisors, so a zero in either has to be refused before the scaling.
    for (const Case& c :
         {Case{"half of 1920 x 1080", window(1, 2, 1920, 1080), true, QRect(240, 120, 240, 120)},
          Case{"no input", window(1, 0, 1920, 1080), false, {}},
          Case{"closed", window(0, 2, 1920, 1080), false, {}},
          Case{"width 0", window(1, 2, 0, 1080), false, {}},
          Case{"height 0", window(1, 2, 1920, 0), false, {}}})
    {
        SCOPED_TRACE(c.what);
        QRect rect;
        EXPECT_EQ(c.taken, Wallux::CScreenBuilder::ScaledRoveRect(c.entry, QRect(0, 0, 480, 240), rect));
        // The rectangle is compared for accepted windows alone. Callers must not rely on its
        // content after a false answer.
        if (c.taken)
            EXPECT_EQ(c.rect, rect);
    }

    // Only a matrix screen of a device has windows to read.
    ASSERT_NE(nullptr, Builder().BuildNewBackGround(Background(21, 1, 1)));
    const MONITORINFO_ID cell = Cells(21).front();
    EXPECT_FALSE(Builder().CreateMatrixRoveMonitors(21, cell));
    // Owner -1 is accepted when the screen is created, so the later refusal comes from reading the
    // windows, not from building the screen. The lambda is there to change one field of the
    // helper's request inside the call.
    const MONITORINFO_ID ownerless = Builder().CreateMonitorInfo(
        [&]
        {
            tagMonitorCreateData request = Screen(2, 1, 1, {cell});
            request.Param1 = -1;
            return request;
        }());
    // Makes sure the screen exists, so that the false answer below is about its missing matrix.
    // The last call then covers the other case, an id that no monitor has.
    ASSERT_EQ(2, ownerless.type);
    EXPECT_FALSE(Builder().BuildMatrixRoveWindows(21, ownerless));
    EXPECT_FALSE(Builder().CreateMatrixRoveMonitors(21, {99999, 2}));
}

// Widgets for the monitors the test names; each monitor's content starts at (10, 20).
class TestWidgets : public Wallux::IMonitorWidgetSink
{
public:
    // Keyed by the id's number without its type, which is enough because all monitor kinds share
    // one counter. Tests fill it to say which cells have a widget; the builder's make and remove
    // calls change it as well.
    std::set<int> shown;
    bool HasMonitorWidget(const MONITORINFO_ID& id) const override { return shown.count(id.id) != 0; }
    void RemoveMonitorWidget(const MONITORINFO_ID& id) override { shown.erase(id.id); }
    void ResetMonitorWidget(const MONITORINFO_ID&) override {}
    void RefreshMonitorWidget(const MONITORINFO_ID&) override {}
    bool SetWindowMode(const MONITORINFO_ID&, int, int) override { return true; }
    // Writes the rectangle even when it answers false, so a caller has to look at the result and
    // not at the output.
    bool GetInnerFrameRect(const MONITORINFO_ID& id, QRect& out) const override
    {
        out = QRect(10, 20, 240, 240);
        return HasMonitorWidget(id);
    }
    // Records each request in "made", which removal does not touch. A test can therefore tell a
    // widget that was made and dropped again from one that was never asked for. The answer is
    // false if the widget is already shown.
    bool MakeMonitorWidget(const MONITORINFO_ID& id) override
    {
        made.push_back(id);
        return shown.insert(id.id).second;
    }
    int GetCellViewMode() const override { return viewMode; }
    // Leaves the output untouched when nothing is selected. The selection is set per monitor by
    // the test, and an absent entry stands for a widget without a selected window.
    bool GetSelectedAreaRect(const MONITORINFO_ID& id, QRect& out) const override
    {
        const auto it = selected.find(id.id);
        if (it == selected.end())
            return false;
        out = it->second;
        return true;
    }
    std::vector<MONITORINFO_ID> made;
    std::map<int, QRect> selected;
    // The value 1 stands for the wall frame showing its cells, 0 for the screen configuration and
    // -1 for no cell widget, as the cases of the refresh test use them.
    int viewMode = 1;
};

// The camera and matrix tree as the builder sees it: what it was asked to list.
class TestTree : public QObject, public Wallux::IMatrixScreenTree
{
public:
    // The class is a QObject because the model registry takes those, and also carries the tree
    // interface the builder looks for. Each call is kept as "key/number text", for example "9/2
    // Screen(3)".
    bool ListMatrixBigScreen(int iMatrixKey, int iScreenNo, const std::string& strText) override
    {
        listed.push_back(std::to_string(iMatrixKey) + "/" + std::to_string(iScreenNo) + " " + strText);
        return true;
    }
    std::vector<std::string> listed;
};

// Adds one decoder, a widget sink and a tree to the base fixture. The sink and the tree are not
// installed in SetUp: several tests check what the builder answers while one of them is absent, so
// each test registers what it needs.
class ScreenRestore : public ScreenBuilder
{
protected:
    void SetUp() override
    {
        ScreenBuilder::SetUp();
        m_hDecoder = WallDecoder("10.1.3.20", 701);
        m_iLsh = Data(m_hDecoder).LSH;
    }
    void TearDown() override
    {
        // The sink and the registered model are members of this object, while the places that
        // refer to them live on. Both are taken out before the base teardown, so nothing can call
        // into them while backgrounds are released or after the object is gone.
        Wallux::IMonitorWidgetSink::SetSink(nullptr);
        Models().UnregisterModel(Wallux::CWallModelMgr::STREAM_MODEL);
        ScreenBuilder::TearDown();
    }

    static Wallux::CWallModelMgr& Models()
    {
        return *Vexmira::CSingleton<Wallux::CWallModelMgr>::GetInstance();
    }

    // A device entry of rows x columns over the outputs, placed at (row, column) of background 1 when asked.
    void Entry(int iScreenNo, int iRows, int iColumns, const std::vector<int>& vecOutputs, bool bPlaced)
    {
        Wallux::tagJoinScreenData entry;
        // The in-use mark is what separates a placed entry from one that is not. The placement
        // record on background 1 is added in both cases, so a test with an unplaced entry checks
        // that the mark, and not the presence of the record, decides.
        entry.InUse = bPlaced;
        entry.DecoderLsh = m_iLsh;
        entry.ScreenNo = iScreenNo;
        entry.MainValue = 3;
        entry.MainOutput = vecOutputs.empty() ? 0 : vecOutputs.front();
        entry.Config[5] = static_cast<uint8_t>(iRows);
        entry.Config[6] = static_cast<uint8_t>(iColumns);
        // Members sit in slots of 12 bytes from offset 16: the first byte is the slot number
        // counted from one, the third the output number. For outputs 25 and 26 this sets bytes 16
        // and 18 to 1 and 25, and bytes 28 and 30 to 2 and 26. The bound tests the highest byte
        // written, so extra outputs are dropped instead of written past the record.
        for (size_t i = 0; i < vecOutputs.size() && 16 + 12 * i + 2 < entry.Config.size(); ++i)
        {
            entry.Config[16 + 12 * i] = static_cast<uint8_t>(i + 1);
            entry.Config[16 + 12 * i + 2] = static_cast<uint8_t>(vecOutputs[i]);
        }
        ASSERT_TRUE(m_hDecoder->GetBigScreenMgr()->AddJoinScreen(entry));
        Wallux::tagBigScreenInfoData placed;
        placed.DecLsh = m_iLsh;
        placed.BigScreenID = iScreenNo;
        placed.BackGroundLsh = 1;
        ASSERT_TRUE(m_hDecoder->GetBigScreenMgr()->AddBigScreen(placed));
    }

    // Answers false for a number without an entry as well as for an entry whose mark is cleared,
    // so a false result alone does not prove that the entry is still there.
    bool InUse(int iScreenNo) const
    {
        Wallux::tagJoinScreenData entry;
        return m_hDecoder->GetBigScreenMgr()->FindJoinScreen(iScreenNo, entry) && entry.InUse;
    }

    std::vector<MONITORINFO_ID> DecoderScreens() const
    {
        std::vector<MONITORINFO_ID> vecIds;
        Monitors().GetDecoderScreens(m_iLsh, vecIds);
        return vecIds;
    }

    Wallux::CHandle<Wallux::CDecoder> m_hDecoder;
    int m_iLsh = -1;
    TestWidgets m_widgets;
    TestTree m_streamModel;
};

// Three entries of one decoder: a pair, one not placed and a single. The restore has to create the
// placed ones, keep their marks and join the monitors bound to their outputs.
TEST_F(ScreenRestore, PlacedEntriesComeBackWithTheirMarksAndBoundMembers)
{
    const MONITORINFO_ID a = BoundMonitor(m_hDecoder, 25, 0, 0);
    const MONITORINFO_ID b = BoundMonitor(m_hDecoder, 26, 0, 1);
    const MONITORINFO_ID c = BoundMonitor(m_hDecoder, 29, 1, 0);
    Entry(0, 1, 2, {25, 26}, true);
    Entry(1, 1, 1, {30}, false);
    Entry(2, 1, 1, {29}, true);
    // Just the first member of each placed entry has a widget; b has none. That is enough for the
    // pair to be kept, since the first member's widget is the one that counts.
    m_widgets.shown = {a.id, c.id};
    Wallux::IMonitorWidgetSink::SetSink(&m_widgets);

    // Without the camera and matrix tree nothing is restored.
    EXPECT_FALSE(Builder().RestoreDecoderBigScreens(m_iLsh, 0));
    EXPECT_TRUE(DecoderScreens().empty());
    ASSERT_TRUE(Models().RegisterModel(Wallux::CWallModelMgr::STREAM_MODEL, &m_streamModel));
    // The tree is registered by now, so this refusal comes from the unknown decoder key.
    EXPECT_FALSE(Builder().RestoreDecoderBigScreens(m_iLsh + 1000, 0));

    EXPECT_TRUE(Builder().RefreshDecoderBigScreens(m_iLsh, 0));
    const std::vector<MONITORINFO_ID> vecScreens = DecoderScreens();
    // Entry 1 has a placement record but no in-use mark, so two screens come back and its mark
    // stays cleared.
    ASSERT_EQ(2u, vecScreens.size());
    EXPECT_TRUE(InUse(0));
    EXPECT_FALSE(InUse(1));
    EXPECT_TRUE(InUse(2));
    std::vector<MONITORINFO_ID> vecChildren;
    ASSERT_TRUE(Monitors().GetMonitorInfo(vecScreens[0])->GetChildrenOfType(vecChildren, 1));
    // Children keep the slot order of the entry, output 25 before 26. The screen itself takes its
    // output number from the entry's main output, here the first member.
    EXPECT_EQ((std::vector<MONITORINFO_ID>{a, b}), vecChildren);
    EXPECT_EQ(3, IntOf(b, &Wallux::MonitorInfo_Base::GetMonitorType));
    EXPECT_EQ(25, IntOf(vecScreens[0], &Wallux::MonitorInfo_Base::GetOutputNo));
    int iMainValue = 0;
    ASSERT_TRUE(dynamic_cast<Wallux::CDecoderMainMonitorInfo&>(*Monitors().GetMonitorInfo(vecScreens[0]))
                    .GetExtraValue(&iMainValue));
    EXPECT_EQ(3, iMainValue);
    Wallux::CHandle<Wallux::CDecOutput> hOutput;
    ASSERT_TRUE(m_hDecoder->GetOutputByNo(25, hOutput));
    // A restored screen's name adds the decoder's and the main output's names to the number
    // counted from one. The next check compares the first nine characters, the length of
    // "Screen(3)", and leaves the output part out.
    EXPECT_EQ("Screen(1)-" + std::string(Data(m_hDecoder).Name) + " " + hOutput->GetOutputData()->Name,
              NameOf(vecScreens[0]));
    EXPECT_EQ("Screen(3)", NameOf(vecScreens[1]).substr(0, 9));
}

// Two rounds over the same three entries. The first has no widget for the first member and must
// undo the screen it made; the second has one and must keep it. Entries 0 and 1 are refused in
// both rounds.
TEST_F(ScreenRestore, EntriesTheRecordCannotHoldAndScreensWithoutAWidgetAreDropped)
{
    const MONITORINFO_ID a = BoundMonitor(m_hDecoder, 25, 0, 0);
    Entry(0, 11, 10, {25}, true); // 110 members: past the record
    Entry(1, 17, 1, {25}, true);
    Entry(2, 1, 1, {25}, true);
    ASSERT_TRUE(Models().RegisterModel(Wallux::CWallModelMgr::STREAM_MODEL, &m_streamModel));

    // No widget shows the first member: the screen is made, then unregistered and its widget dropped.
    Wallux::IMonitorWidgetSink::SetSink(&m_widgets);
    const int iBefore = Monitors().GetMonitorCount();
    // The answer is true although no screen stays: dropping unusable entries is part of a
    // completed restore and not a failure.
    EXPECT_TRUE(Builder().RestoreDecoderBigScreens(m_iLsh, 0));
    EXPECT_EQ(iBefore, Monitors().GetMonitorCount());
    // A single widget request shows that entries 0 and 1 were turned down before a widget was
    // asked for, and that entry 2 got as far as its widget and was then taken back.
    ASSERT_EQ(1u, m_widgets.made.size());
    EXPECT_EQ(7, m_widgets.made.front().type);
    EXPECT_TRUE(m_widgets.shown.empty());
    EXPECT_FALSE(InUse(2));
    MONITORINFO_ID parent{5, 5};
    // The parent starts as {5, 5}, an id that cannot pass the check, so the getter has to write
    // the empty id itself. The cell's type is back at 1 as well, which leaves it free for the next
    // join.
    ASSERT_TRUE(Monitors().GetMonitorInfo(a)->GetParent(&parent));
    EXPECT_EQ(MONITORINFO_ID(), parent);
    EXPECT_EQ(1, IntOf(a, &Wallux::MonitorInfo_Base::GetMonitorType));

    m_widgets.shown = {a.id};
    // The first round cleared the marks, and a restore skips entries without one, so they are set
    // again. Afterwards entry 2 keeps its mark, while 0 and 1 lose theirs a second time.
    for (const int iScreen : {0, 1, 2})
        m_hDecoder->GetBigScreenMgr()->SetJoinScreenInUse(iScreen, true);
    EXPECT_TRUE(Builder().RestoreDecoderBigScreens(m_iLsh, 0));
    EXPECT_EQ(1u, DecoderScreens().size());
    EXPECT_FALSE(InUse(0));
    EXPECT_FALSE(InUse(1));
    EXPECT_TRUE(InUse(2));
}

TEST_F(ScreenRestore, AVideoWallControllerBindsItsCellsAndOpensItsWindowsOnTheFirstWall)
{
    const auto hWall = WallDecoder("10.1.3.21", 706);
    const int iWall = Data(hWall).LSH;
    // The device keeps output 25 at row 1, column 2 (x 256, y 128) and window 3 at (128, 0, 256, 128).
    const MONITORINFO_ID placing = BoundMonitor(hWall, 25, 1, 2);
    // Writes the output's place to the device. The monitor used for that is then removed, so that
    // the binding found after the restore can come from nowhere but the device. The background is
    // built after the removal, with cells that are not bound yet.
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(placing, hWall, 25, true));
    ASSERT_TRUE(Monitors().Remove(placing));
    ASSERT_TRUE(BigScreens().OpenRove_Decoder(iWall, 1, 3, QRect(128, 0, 256, 128)));
    ASSERT_NE(nullptr, Builder().BuildNewBackGround(Background(1, 2, 3)));
    ASSERT_TRUE(Models().RegisterModel(Wallux::CWallModelMgr::STREAM_MODEL, &m_streamModel));

    // No monitor widget yet: the wall is built all the same, and the answer is false.
    EXPECT_FALSE(Builder().RestoreDecoderBigScreens(iWall, 0));
    std::vector<MONITORINFO_ID> vecAt;
    ASSERT_TRUE(Monitors().FindMonitorsAt(1, 1, 2, vecAt, 1));
    EXPECT_EQ(25, IntOf(vecAt.front(), &Wallux::MonitorInfo_Base::GetOutputNo));
    MONITORINFO_ID rove;
    ASSERT_TRUE(Monitors().FindRoveByWndNo(iWall, 3, rove));
    QRect rect;
    ASSERT_TRUE(Monitors().GetMonitorInfo(rove)->GetRect(&rect));
    // The device counts 128 units to a cell and the wall 240. The window (128, 0, 256, 128)
    // therefore becomes x 240, width 480 and height 240: columns 1 and 2 of the first row.
    EXPECT_EQ(QRect(240, 0, 480, 240), rect);
    EXPECT_EQ("Signal-3", NameOf(rove));
    MONITORINFO_ID parent{5, 5};
    ASSERT_TRUE(Monitors().GetMonitorInfo(rove)->GetParent(&parent));
    // The window lies straight on the wall with no big screen around it, so its parent is the
    // empty id.
    EXPECT_EQ(MONITORINFO_ID(), parent);
    // Its output is a parent's: without one it has none.
    int iOutputNo = 5;
    EXPECT_FALSE(Monitors().GetMonitorInfo(rove)->GetOutputNo(&iOutputNo));
    EXPECT_EQ(-1, iOutputNo);
}

// Every monitor of the wall as text, ids replaced by their place in id order so that a rebuilt wall with
// new numbers compares equal.
std::vector<std::string> DumpWall()
{
    auto& monitors = *Vexmira::CSingleton<Wallux::CMonitorInfoMgr>::GetInstance();
    std::vector<MONITORINFO_ID> vecAll;
    std::vector<MONITORINFO_ID> vecIds;
    // Walks the ids upwards until as many monitors are found as the table counts, which puts the
    // list in id order. The upper bound ends the loop if the count is never reached, for instance
    // when ids have run past 100,000.
    for (int iId = 0, iSeen = 0; iSeen < monitors.GetMonitorCount() && iId < 100000; ++iId)
    {
        // Normal objects share any record: ask for them last.
        for (const int iType : {2, 4, 5, 6, 7, 1})
        {
            const auto pInfo = monitors.GetMonitorInfo({iId, iType});
            // Accepts a grid cell under type 1 and any other monitor under its own type. Without
            // the last condition a record could be listed under a type that is not its own. The
            // break keeps each id to one entry.
            if (pInfo != nullptr && pInfo->HoldsRecord() && !pInfo->IsGridCell() == (iType != 1))
            {
                vecAll.push_back({iId, iType});
                ++iSeen;
                break;
            }
        }
    }
    // Turns an id into its index in the list, so walls numbered 7 to 12 and 107 to 112 both read 0
    // to 5. The empty id becomes "none", and a link to a monitor that is not in the list becomes
    // "?", which shows up in the dump as a dangling link.
    const auto ordinal = [&](const MONITORINFO_ID& id)
    {
        for (size_t i = 0; i < vecAll.size(); ++i)
        {
            if (vecAll[i] == id)
                return std::to_string(i);
        }
        return std::string(id.id == -1 ? "none" : "?");
    };
    std::vector<std::string> vecLines;
    for (const MONITORINFO_ID& id : vecAll)
    {
        Wallux::tagMonitorData d;
        monitors.GetMonitorInfo(id)->CopyData(d);
        std::string strLine = std::to_string(id.type) + " kind " + std::to_string(d.MonitorType) + " cell " +
                              std::to_string(d.Row) + "," + std::to_string(d.Column) + " rect " +
                              std::to_string(d.Rect.x()) + "," + std::to_string(d.Rect.y()) + "," +
                              std::to_string(d.Rect.width()) + "," + std::to_string(d.Rect.height()) +
                              " bound " + std::to_string(d.DecoderLsh) + "/" + std::to_string(d.OutputNo) +
                              " windows " + std::to_string(d.WndNum) + " usages";
        for (const int iUsage : d.WndValue)
            strLine += " " + std::to_string(iUsage);
        strLine += " parent " + ordinal(d.Parent) + " members";
        for (const MONITORINFO_ID& child : d.Children)
            strLine += " " + ordinal(child);
        // The length is limited to the array, so a name that fills it without a terminator is
        // still read within its bounds.
        strLine += " name " + std::string(d.Name, strnlen(d.Name, sizeof(d.Name)));
        vecLines.push_back(strLine);
    }
    return vecLines;
}

// Stores a wall with a split cell, a decoder screen and a matrix screen with windows, rebuilds it
// twice from the tables and the devices, and compares the two dumps. The simulated device is
// looked at before and after, because a rebuild must read its state without changing it.
TEST_F(ScreenRestore, WallModelRoundTripGivesTheSameWallWithNewIds)
{
    // A stored background of 2 x 3: the decoder's outputs 25, 26 and 29 on the first row, 29 split in four.
    Wallux::tagScreenBackGroundData rec = Background(-1, 2, 3);
    // The record goes in with key -1 and comes back with the key the table gave it. The outputs
    // and placements below all refer to that key.
    Wallux::CScreenBackGroundDataProcess::Insert(rec);
    ASSERT_GT(rec.LSH, 0);
    const tagWallMatrix matrix = WallMatrix(9, "10.1.4", 5);
    const auto& hBoard = matrix.Boards[0];
    struct Placement
    {
        Wallux::CHandle<Wallux::CDecoder> decoder;
        int output, row, column, divide;
    };
    const int iBoardFirst = hBoard->GetOutputAt(0)->GetOutputData()->OutputNo;
    const int iBoardSecond = hBoard->GetOutputAt(1)->GetOutputData()->OutputNo;
    for (const Placement& p : {Placement{m_hDecoder, 25, 0, 0, 1}, Placement{m_hDecoder, 26, 0, 1, 1},
                               Placement{m_hDecoder, 29, 0, 2, 4}, Placement{hBoard, iBoardFirst, 1, 0, 1},
                               Placement{hBoard, iBoardSecond, 1, 1, 1}})
    {
        Wallux::CHandle<Wallux::CDecOutput> hOutput;
        ASSERT_TRUE(p.decoder->GetOutputByNo(p.output, hOutput));
        // Through the output object, which stores itself, so that later stores keep the placement.
        hOutput->SetBackGroundPos(rec.LSH, p.row, p.column);
        // The copy is taken after the position was set, so storing the changed split also stores
        // the new place. A copy taken earlier would write the old place back.
        Wallux::tagDecoderOutputData out = *hOutput->GetOutputData();
        out.DivideType = p.divide;
        Wallux::CDecoderOutputDataProcess::Update(out);
        // The stored usages are i % 3, which is 0, 1, 2, 0. They come back as 1, 3, 2, 1 with the
        // default 1 in the slots after them, the text looked for in the dump at the end.
        if (p.divide == 4)
        {
            Exec("DELETE FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = " + std::to_string(out.LSH) +
                 ";");
            for (int i = 0; i < 4; ++i)
                Exec("INSERT INTO TInfo_DecoderOutputRegion (DecoderOutputLSH, RegionNo, RegionIndex, Usage) "
                     "VALUES (" +
                     std::to_string(out.LSH) + ", " + std::to_string(i) + ", '" + std::to_string(i) + "', " +
                     std::to_string(i % 3) + ");");
        }
    }
    ASSERT_TRUE(Models().RegisterModel(Wallux::CWallModelMgr::STREAM_MODEL, &m_streamModel));
    Wallux::IMonitorWidgetSink::SetSink(&m_widgets);

    // Plays a program start. Monitors and backgrounds are dropped before the load, because a
    // background still held would be refused. The widgets are set between the load and the
    // restores: the cells have new ids by then, and a decoder screen whose first member has no
    // widget would be taken back. Everything is captured by reference, so each call works on the
    // current state.
    const auto restart = [&]
    {
        Monitors().RemoveAll();
        BackGrounds().ReleaseAll();
        EXPECT_TRUE(BackGrounds().LoadAll());
        std::vector<MONITORINFO_ID> vecCells = Cells(rec.LSH);
        m_widgets.shown.clear();
        for (const MONITORINFO_ID& id : vecCells)
            m_widgets.shown.insert(id.id);
        EXPECT_TRUE(Builder().RestoreDecoderBigScreens(m_iLsh, 0));
        EXPECT_TRUE(Builder().RestoreMatrixBigScreens(9, 0));
        return DumpWall();
    };
    // This first run just creates the cells and binds them to the outputs, which the joins below
    // need. Its dump is not used.
    restart();

    // A decoder big screen over outputs 25 and 26, placed at the first cell.
    Entry(0, 1, 2, {25, 26}, true);
    // The helper placed the entry on background 1, so the placement record is replaced by one that
    // points to the stored background.
    m_hDecoder->GetBigScreenMgr()->UpdateBigScreen(
        [&]
        {
            Wallux::tagBigScreenInfoData placed;
            placed.DecLsh = m_iLsh;
            placed.BigScreenID = 0;
            placed.BackGroundLsh = rec.LSH;
            return placed;
        }());
    // A matrix big screen over the board's two outputs, with two rove windows on the device.
    std::vector<MONITORINFO_ID> vecRow;
    // Both lookups add to the same vector, which ends up with the two cells of the second row in
    // column order, the members of the 1 x 2 matrix screen.
    ASSERT_TRUE(Monitors().FindMonitorsAt(rec.LSH, 1, 0, vecRow, 1));
    ASSERT_TRUE(Monitors().FindMonitorsAt(rec.LSH, 1, 1, vecRow, 1));
    int iSlot = 0;
    int iValue = 0;
    int iDisplay = 0;
    ASSERT_TRUE(Centre().JoinMatrixBigScreen(9, 1, {1, 2}, vecRow, &iSlot, &iValue, &iDisplay));
    Wallux::tagBigScreenInfoData matrixPlaced;
    matrixPlaced.MatrixLsh = 9;
    matrixPlaced.BigScreenID = 1;
    matrixPlaced.BackGroundLsh = rec.LSH;
    matrixPlaced.XPos = 1;
    matrix.Matrix->GetBigScreenMgr()->AddBigScreen(matrixPlaced);
    // The restore brings back marked entries only, so without this the matrix screen would be
    // missing from both dumps and the comparison would still pass.
    matrix.Matrix->GetBigScreenMgr()->SetJoinScreenInUse(1, true);
    // Window 3 covers the upper left quarter of the 1920 x 1080 space and window 4 the lower right
    // one. On the 480 x 240 screen they become (0, 0, 240, 120) and (240, 120, 240, 120). These
    // are relative to the screen, which itself starts at y 240 of the wall.
    ASSERT_TRUE(BigScreens().OpenRoveWindow(9, 1, 3, 1, QRect(0, 0, 960, 540), QRect(0, 0, 1920, 1080), 2));
    ASSERT_TRUE(
        BigScreens().OpenRoveWindow(9, 1, 4, 2, QRect(960, 540, 960, 540), QRect(0, 0, 1920, 1080), 2));
    QuadrelSim::WallState before;
    ASSERT_TRUE(QuadrelSim::PeekWall(matrix.WorldId, &before));

    const std::vector<std::string> vecFirst = restart();
    const MONITORINFO_ID firstCell = Cells(rec.LSH).front();
    const std::vector<std::string> vecSecond = restart();
    EXPECT_EQ(vecFirst, vecSecond);
    // Different ids prove that the wall was really rebuilt; equal dumps alone would also come from
    // a restart that did nothing.
    EXPECT_NE(firstCell.id, Cells(rec.LSH).front().id);
    QuadrelSim::WallState after;
    ASSERT_TRUE(QuadrelSim::PeekWall(matrix.WorldId, &after));
    // A restore that joined the screen or opened its windows again on the device would show up
    // here.
    EXPECT_EQ(before.joins, after.joins);
    EXPECT_EQ(before.roves, after.roves);

    // What came back: six cells, one big screen of each owner and the matrix screen's two windows.
    std::string strWall;
    for (const std::string& strLine : vecSecond)
        strWall += strLine + "\n";
    SCOPED_TRACE(strWall);
    ASSERT_EQ(10u, vecSecond.size());
    EXPECT_NE(strWall.find("usages 1 3 2 1 1"), std::string::npos);
    EXPECT_NE(strWall.find("7 kind 7 cell 0,0 rect 0,0,480,240"), std::string::npos);
    EXPECT_NE(strWall.find("2 kind 2 cell 1,0 rect 0,240,480,240"), std::string::npos);
    EXPECT_NE(strWall.find("4 kind 4 cell -1,-1 rect 0,0,240,120"), std::string::npos);
    EXPECT_NE(strWall.find("4 kind 4 cell -1,-1 rect 240,120,240,120"), std::string::npos);
    EXPECT_NE(strWall.find("name Signal-3"), std::string::npos);

    // Each matrix window keeps the device's record it was made from.
    std::vector<MONITORINFO_ID> vecMatrixScreens;
    ASSERT_TRUE(Monitors().GetMatrixScreens(9, vecMatrixScreens));
    std::vector<MONITORINFO_ID> vecWindows;
    ASSERT_TRUE(Monitors().GetMonitorInfo(vecMatrixScreens.front())->GetChildrenOfType(vecWindows, 4));
    ASSERT_EQ(2u, vecWindows.size());
    // The record read from the device travels with each window, and its input has to agree with
    // the one the monitor reports. The space is the device's 1920 x 1080 and not the scaled 480 x
    // 240.
    for (const MONITORINFO_ID& window : vecWindows)
    {
        const auto pRove = Monitors().GetRoveMonitorInfo(window);
        Wallux::tagRoveBlock block;
        int iInput = -1;
        ASSERT_TRUE(pRove && pRove->GetRoveBlock(block) && pRove->GetInputIdx(&iInput));
        EXPECT_TRUE(block.IsValid());
        EXPECT_EQ(iInput, block.InputIdx());
        EXPECT_EQ(1920, block.SpaceWidth());
        EXPECT_EQ(1080, block.SpaceHeight());
    }
}

// Three entries take three ways: the placed one gets a screen, the unplaced one is listed in the
// tree, and the placed one whose main slot is empty gets neither.
TEST_F(ScreenRestore, AMatrixShowsItsPlacedScreenAndListsOnlyTheOthersInTheTree)
{
    const tagWallMatrix matrix = WallMatrix(9, "10.1.4", 1);
    const auto& hBoard = matrix.Boards[0];
    const int iOutput = hBoard->GetOutputAt(0)->GetOutputData()->OutputNo;
    const MONITORINFO_ID cell = BoundMonitor(hBoard, iOutput, 0, 0);
    Wallux::CBigScreenMgr_Base* pScreens = matrix.Matrix->GetBigScreenMgr();
    // Screen 0 placed, screen 2 not, screen 3 placed with its main slot empty.
    for (const auto& [iScreen, iMainSlot, bPlaced] :
         {std::tuple{0, 1, true}, std::tuple{2, 1, false}, std::tuple{3, 99, true}})
    {
        Wallux::tagJoinScreenData entry;
        entry.InUse = bPlaced;
        entry.MatrixLsh = 9;
        entry.ScreenNo = iScreen;
        entry.MainValue = 1;
        entry.MainOutput = iOutput;
        entry.Config[5] = 1;
        entry.Config[6] = 1;
        // Names the member slot that holds the main output. Slot 1 is the one filled below, while
        // 99 matches no slot, so screen 3 has no main output to show.
        entry.Config[7] = static_cast<uint8_t>(iMainSlot);
        entry.Config[16] = 1;
        entry.Config[17] = 1;
        entry.Config[18] = static_cast<uint8_t>(iOutput);
        ASSERT_TRUE(pScreens->AddJoinScreen(entry));
        Wallux::tagBigScreenInfoData placed;
        placed.MatrixLsh = 9;
        placed.BigScreenID = iScreen;
        placed.BackGroundLsh = 1;
        pScreens->AddBigScreen(placed);
    }
    m_widgets.shown = {cell.id};
    Wallux::IMonitorWidgetSink::SetSink(&m_widgets);

    // A model that is not the camera and matrix tree does not count.
    QObject other;
    ASSERT_TRUE(Models().RegisterModel(Wallux::CWallModelMgr::STREAM_MODEL, &other));
    // A model is registered, but it does not carry the tree interface, so the answer is the same
    // as with no model. It is unregistered before the real tree takes its place.
    EXPECT_FALSE(Builder().RestoreMatrixBigScreens(9, 0));
    Models().UnregisterModel(Wallux::CWallModelMgr::STREAM_MODEL);
    ASSERT_TRUE(Models().RegisterModel(Wallux::CWallModelMgr::STREAM_MODEL, &m_streamModel));
    // With the proper tree in place, the refusal comes from matrix 99 not being there.
    EXPECT_FALSE(Builder().RefreshMatrixBigScreens(99, 0));

    EXPECT_TRUE(Builder().RefreshMatrixBigScreens(9, 0));
    std::vector<MONITORINFO_ID> vecShown;
    ASSERT_TRUE(Monitors().GetMatrixScreens(9, vecShown));
    ASSERT_EQ(1u, vecShown.size());
    // It shows its main board's output, named after both.
    Wallux::CHandle<Wallux::CDecOutput> hOutput;
    ASSERT_TRUE(hBoard->GetOutputByNo(iOutput, hOutput));
    EXPECT_EQ("Screen(1)-" + std::string(Data(hBoard).Name) + " " + hOutput->GetOutputData()->Name,
              NameOf(vecShown.front()));
    EXPECT_EQ(Data(hBoard).LSH, IntOf(vecShown.front(), &Wallux::MonitorInfo_Base::GetDecoderLsh));
    EXPECT_EQ(iOutput, IntOf(vecShown.front(), &Wallux::MonitorInfo_Base::GetOutputNo));
    // Screen 2 appears by its own number and, in the text, counted from one. Screens 0 and 3 are
    // marked as placed and must not be listed.
    EXPECT_EQ(std::vector<std::string>{"9/2 Screen(3)"}, m_streamModel.listed);
    Wallux::tagJoinScreenData entry;
    ASSERT_TRUE(pScreens->FindJoinScreen(3, entry));
    // Unlike the decoder entries that cannot be restored, this one keeps its in-use mark although
    // no screen was made for it.
    EXPECT_TRUE(entry.InUse);
}

// A window on a screen control takes its rectangle from the window selected in the parent's
// widget. The request carries none, so without a selection there is nothing to build from.
TEST_F(ScreenRestore, ScreenControlWindowsStandOnTheSelectedWindowOfTheirParent)
{
    ASSERT_NE(nullptr, Builder().BuildNewBackGround(Background(21, 2, 2)));
    const MONITORINFO_ID control = Builder().CreateMonitorInfo(Screen(5, 2, 2, Cells(21)));
    ASSERT_EQ(5, control.type);
    Wallux::IMonitorWidgetSink::SetSink(&m_widgets);
    tagMonitorCreateData request;
    request.OwnerKey = 21;
    request.MonitorType = 6;
    request.ParentId = control;
    request.Param1 = 7;
    request.Param2 = 8;
    request.Param3 = 9;
    std::strcpy(request.Name, "Tour 1");

    // No window selected in the parent's widget: nothing is made and no number is used up.
    EXPECT_EQ(MONITORINFO_ID(), Builder().CreateMonitorInfo(request));
    m_widgets.selected[control.id] = QRect(5, 6, 100, 50);
    const MONITORINFO_ID window = Builder().BuildMonitor(request);
    // The id right after the control's shows that the refused request above did not take a number.
    EXPECT_EQ((MONITORINFO_ID{control.id + 1, 6}), window);
    EXPECT_EQ("Tour 1", NameOf(window));
    const auto pWindow = Monitors().GetMonitorInfo(window);
    ASSERT_NE(nullptr, pWindow);
    QRect rect;
    MONITORINFO_ID parent;
    ASSERT_TRUE(pWindow->GetRect(&rect) && pWindow->GetParent(&parent));
    // The selected rectangle is taken over as it is, with no scaling, unlike the windows of a
    // matrix screen.
    EXPECT_EQ(QRect(5, 6, 100, 50), rect);
    EXPECT_EQ(control, parent);
    std::array<int32_t, 3> values{};
    ASSERT_TRUE(dynamic_cast<Wallux::SCtrlRoveMointorInfo&>(*pWindow).GetValues(values));
    EXPECT_EQ((std::array<int32_t, 3>{7, 8, 9}), values);
    std::vector<MONITORINFO_ID> vecChildren;
    ASSERT_TRUE(Monitors().GetMonitorInfo(control)->GetChildrenOfType(vecChildren, 6));
    EXPECT_EQ(std::vector<MONITORINFO_ID>{window}, vecChildren);
    // The builder asked the sink for a widget of the new window; this test never put the id there
    // itself.
    EXPECT_EQ(1u, m_widgets.shown.count(window.id));
    // A parent that has no widget gets no window either.
    request.ParentId = Cells(21).front();
    EXPECT_EQ(MONITORINFO_ID(), Builder().CreateMonitorInfo(request));
}

TEST_F(ScreenRestore, TheFrameIsRefreshedOnlyWhileItShowsTheCells)
{
    ASSERT_TRUE(Models().RegisterModel(Wallux::CWallModelMgr::STREAM_MODEL, &m_streamModel));
    int iRefreshes = 0;
    // The lambda writes to a local variable and the signal object is shared by the whole process,
    // so the connection must be cut before the function ends. Do not put an ASSERT between here
    // and the disconnect: it returns early and would leave the connection in place.
    const QMetaObject::Connection connection =
        QObject::connect(&Wallux::CWallFrameSignals::Instance(), &Wallux::CWallFrameSignals::RefreshFrame,
                         [&] { ++iRefreshes; });
    struct Case
    {
        const char* what;
        bool sink;
        int viewMode;
        bool result;
        int refreshes;
    };
    // The decoder has no entries in this test, so the answer depends on the widgets alone. Without
    // a sink or a cell widget it is false; in the screen configuration the restore succeeds but
    // sends no refresh; the wall frame gets exactly one.
    for (const Case& c :
         {Case{"no registry", false, 1, false, 0}, Case{"no cell widget", true, -1, false, 0},
          Case{"screen configuration", true, 0, true, 0}, Case{"wall frame", true, 1, true, 1}})
    {
        SCOPED_TRACE(c.what);
        iRefreshes = 0;
        m_widgets.viewMode = c.viewMode;
        Wallux::IMonitorWidgetSink::SetSink(c.sink ? &m_widgets : nullptr);
        EXPECT_EQ(c.result, Builder().RestoreDecoderBigScreens(m_iLsh, 0));
        EXPECT_EQ(c.refreshes, iRefreshes);
    }
    QObject::disconnect(connection);
}

TEST_F(ScreenRestore, BigScreensGiveTheirRowForSavingUnderTheirOwnersColumn)
{
    const MONITORINFO_ID cell = BoundMonitor(m_hDecoder, 25, 0, 0);
    m_widgets.shown = {cell.id};
    Wallux::IMonitorWidgetSink::SetSink(&m_widgets);
    tagMonitorCreateData request = Screen(7, 1, 1, {cell});
    request.OwnerKey = 1;
    request.Param1 = m_iLsh;
    request.Param2 = 2;
    request.Param3 = 25;
    const MONITORINFO_ID decoderScreen = Builder().CreateMonitorInfo(request);
    ASSERT_EQ(7, decoderScreen.type);
    // The same request and cell are used again for a matrix screen: the kind decides whether
    // Param1 is read as a decoder or a matrix key. Param2 is the screen number for both.
    request.MonitorType = 2;
    request.Param1 = 9;
    request.Param2 = 4;
    const MONITORINFO_ID matrixScreen = Builder().CreateMonitorInfo(request);
    ASSERT_EQ(2, matrixScreen.type);

    struct Case
    {
        MONITORINFO_ID id;
        int matrix, decoder, number;
    };
    for (const Case& c : {Case{decoderScreen, 0, m_iLsh, 2}, Case{matrixScreen, 9, 0, 4}})
    {
        SCOPED_TRACE(c.id.type);
        Wallux::tagBigScreenInfoData row;
        row.LSH = 77;
        std::strcpy(row.BigScreenName, "Kept");
        // Both owner columns start at -5, so the call has to write the two of them: the owner's
        // key into one and 0 into the other. The key 77 and the name are there to show that it
        // leaves those fields alone.
        row.MatrixLsh = row.DecLsh = -5;
        const auto pInfo = Monitors().GetMonitorInfo(c.id);
        // The two screen classes are cast to separately. A cast to a reference throws if the
        // builder made another class, which fails the test instead of reading through a null
        // pointer.
        const bool bRead =
            c.id.type == 2 ? dynamic_cast<Wallux::MainMonitorInfo&>(*pInfo).GetBigScreenRecord(row)
                           : dynamic_cast<Wallux::CDecoderMainMonitorInfo&>(*pInfo).GetBigScreenRecord(row);
        ASSERT_TRUE(bRead);
        EXPECT_EQ(77, row.LSH);
        EXPECT_STREQ("Kept", row.BigScreenName);
        EXPECT_EQ(c.matrix, row.MatrixLsh);
        EXPECT_EQ(c.decoder, row.DecLsh);
        EXPECT_EQ(c.number, row.BigScreenID);
        EXPECT_EQ(1, row.BackGroundLsh);
        EXPECT_EQ(0, row.XPos);
        EXPECT_EQ(0, row.YPos);
    }
    Wallux::tagBigScreenInfoData row;
    // A screen object that was never given a record has no row to offer and answers false.
    EXPECT_FALSE(Wallux::MainMonitorInfo().GetBigScreenRecord(row));
}

// The device's window record read byte by byte, least significant byte first.
TEST(RoveBlock, FieldsAreReadLittleEndianFromTheDeviceRecord)
{
    std::array<uint8_t, 40> bytes{};
    bytes[4] = 1;
    bytes[5] = 7;
    bytes[6] = 2;
    // The values are chosen to expose wrong reading: 0x0102 would turn into 0x0201 with the bytes
    // swapped, and 0xff01 would turn negative if read as a signed word. The space's height comes
    // before its width in the record, at 16 and 18.
    const std::vector<std::pair<size_t, int>> vecWords = {{8, 0x0102}, {10, 300},  {12, 0xff01},
                                                          {14, 0},     {16, 1080}, {18, 1920}};
    for (const auto& [uAt, iValue] : vecWords)
    {
        bytes[uAt] = static_cast<uint8_t>(iValue & 0xff);
        bytes[uAt + 1] = static_cast<uint8_t>(iValue >> 8);
    }
    const Wallux::tagRoveBlock block = Wallux::tagRoveBlock::FromBytes(bytes.data());
    EXPECT_TRUE(block.IsValid());
    EXPECT_EQ(7, block.InputIdx());
    EXPECT_EQ(2, block.LayerIdx());
    EXPECT_EQ((std::vector<int>{0x0102, 300, 0xff01, 0, 1080, 1920}),
              (std::vector<int>{block.X(), block.Y(), block.Width(), block.Height(), block.SpaceHeight(),
                                block.SpaceWidth()}));
    EXPECT_FALSE(Wallux::tagRoveBlock().IsValid());
}

} // namespace

namespace
{

// The second number of statm is the resident size in pages; with pages of 4096 bytes each counts
// as 4 KB. If the file cannot be read the result is 0, and the growth computed from two such
// readings is 0 too.
long ResidentKb()
{
    std::ifstream statm("/proc/self/statm");
    long lPages = 0;
    long lResident = 0;
    statm >> lPages >> lResident;
    return lResident * (sysconf(_SC_PAGESIZE) / 1024);
}

// 4,096 idle cells keep no decode or loop records of their own.
TEST(MonitorMemory, SixteenWallsOf256CellsStaySmall)
{
    if (kTimeLimitFactor != 1)
        GTEST_SKIP() << "a checked build's shadow memory makes resident sizes meaningless";
    // This test has no fixture, so it fetches the singletons itself and must clean up after itself
    // at the end.
    auto& builder = *Vexmira::CSingleton<Wallux::CScreenBuilder>::GetInstance();
    auto& monitors = *Vexmira::CSingleton<Wallux::CMonitorInfoMgr>::GetInstance();
    const int iBefore = monitors.GetMonitorCount();
    const long lBefore = ResidentKb();
    // Sixteen backgrounds of 16 x 16, with keys 500 to 515, give the 4,096 cells counted below.
    for (int i = 0; i < 16; ++i)
    {
        Wallux::tagScreenBackGroundData rec;
        rec.LSH = 500 + i;
        rec.RowNum = 16;
        rec.ColumnNum = 16;
        ASSERT_NE(nullptr, builder.BuildNewBackGround(rec));
    }
    const long lGrowth = ResidentKb() - lBefore;
    EXPECT_EQ(iBefore + 4096, monitors.GetMonitorCount());
    std::cout << "rss_growth_mb=" << static_cast<double>(lGrowth) / 1024.0 << std::endl;
    // The limit of 20 MB spread over 4,096 cells leaves about 5 KB for each.
    EXPECT_LT(lGrowth, 20 * 1024);
    // Later tests count the monitors exactly, so both the backgrounds and their cells have to go.
    Vexmira::CSingleton<Wallux::CScreenBackGroundMgr>::GetInstance()->ReleaseAll();
    monitors.RemoveAll();
}

} // namespace

namespace
{

// Stored rows are outside input: a grid the add dialog would refuse is left out (with a log line), so the
// start neither builds thousands of cells nor counts towards 2^32 of them; a screen control placed where
// its sums leave the int range is left out as well.
TEST_F(ScreenBuilder, StoredGridsOutsideTheAddDialogsLimitsAreLeftOut)
{
    // Empties the table so that the load sees just the rows inserted here and the final monitor
    // count is exact.
    Exec("DELETE FROM TInfo_ScreenBackGround;");
    struct Case
    {
        int iRows;
        int iColumns;
        bool bBuilt;
    };
    // 16 is accepted and 17 refused, even with a single column, so each side is limited by itself.
    // The product 2 x 2147483647 lies just below 2^32 and could not be held in an int; zero and
    // negative sizes are refused as well.
    const std::vector<Case> cases = {{16, 16, true},         {100, 100, false}, {1, 5000, false},
                                     {2, 2147483647, false}, {0, 3, false},     {-1, 4, false},
                                     {17, 1, false},         {1, 1, true}};
    for (size_t i = 0; i < cases.size(); ++i)
        Exec("INSERT INTO TInfo_ScreenBackGround (LSH, BackgroundName, RowNum, ColumnNum) VALUES (" +
             std::to_string(100 + i) + ", 'Wall " + std::to_string(i) + "', " +
             std::to_string(cases[i].iRows) + ", " + std::to_string(cases[i].iColumns) + ");");
    Exec("INSERT INTO TInfo_ScreenCtrl (Name, ServerLSH, CtrlNo, CtrlType, RowNum, ColumnNum, BackLsh, XPos, "
         "YPos) VALUES ('Far', 2, 5, 1, 1, 1, 100, 2147483647, 0), ('Tall', 2, 6, 1, 2147483647, 1, 100, 1, "
         "0), "
         "('Fits', 2, 7, 1, 2, 2, 100, 14, 14);");
    // The load succeeds even though six of the eight rows are left out: a bad row costs its own
    // wall and not the others.
    ASSERT_TRUE(BackGrounds().LoadAll());
    std::vector<Wallux::tagScreenBackGroundData> vecBuilt;
    BackGrounds().GetAllBackGrounds(vecBuilt);
    std::set<int> setBuilt;
    for (const auto& rec : vecBuilt)
        setBuilt.insert(rec.LSH);
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << cases[i].iRows << " x " << cases[i].iColumns);
        EXPECT_EQ(cases[i].bBuilt, setBuilt.count(static_cast<int>(100 + i)) == 1);
        if (!cases[i].bBuilt)
            EXPECT_TRUE(Cells(static_cast<int>(100 + i)).empty());
    }
    // The 16 x 16 wall's cells and the one control that fits; the 1 x 1 wall's cell.
    EXPECT_EQ(Cells(100).size(), 256u + 1u);
    EXPECT_EQ(Monitors().GetMonitorCount(), 256 + 1 + 1);
    std::vector<MONITORINFO_ID> vecControls;
    // "Fits" starts at 14 and is 2 wide, so it ends exactly at the 16th row and column. "Far" and
    // "Tall" add up to 2147483647 + 1, past the int range, where a wrapped sum would look smaller
    // than the grid.
    ASSERT_TRUE(Monitors().FindMonitorsAt(100, 14, 14, vecControls, 5));
    EXPECT_EQ("Fits-2*2", NameOf(vecControls.front()));
}

} // namespace
